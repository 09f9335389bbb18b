// Prints the noodle fold as a signed permutation, one row per step: fed with 1..n, each row
// shows which starting cell lies on each position, negative where it lies flipped.
//
// One step moves cell c to position 2c with its sign and cell n+1-c to position 2c-1 with its
// sign flipped (c = 1..n/2); for odd n the middle cell goes to position n, flipped.
#include <cstdio>
#include <cstdlib>

static const int max_n = 1000;

int a[max_n + 1];  // the cells, 1-based
int b[max_n + 1];  // b[k] = -a[n+1-k]: the right half of the current step, negated, from its end

void fail(const char* why) {
  fprintf(stderr, "fold_permutation_table: %s\n", why);
  exit(1);
}

int main() {
  int n = 0, steps = 0;
  scanf("%d%d", &n, &steps);
  if (n < 0 || n > max_n) fail("n is outside 0..1000");
  if (steps < 0) fail("the step count is negative");
  for (int i = 1; i <= n; i++) scanf("%d", &a[i]);
  int h = n / 2, H = (n + 1) / 2;  // H > h exactly when n is odd
  while (steps--) {
    for (int k = 1; k <= H; k++) b[k] = -a[n + 1 - k];
    if (n & 1) a[n] = b[H];
    // Filled from the top down: a[r/2] is read before any write reaches position r/2.
    for (int r = 2 * h; r >= 2; r -= 2) {
      a[r] = a[r / 2];
      a[r - 1] = b[r / 2];
    }
    for (int i = 1; i <= n; i++) printf("%3d ", a[i]);
    puts("");
  }
  return 0;
}

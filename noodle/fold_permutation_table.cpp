// Prints the noodle fold as a signed permutation, one row per step: fed with 1..n, each row
// shows which starting cell lies on each position, negative where it lies flipped.
//
// One step moves cell c to position 2c with its sign and cell n+1-c to position 2c-1 with its
// sign flipped (c = 1..n/2); for odd n the middle cell goes to position n, flipped.
#include <climits>
#include <cstdio>
#include <cstdlib>

static const int max_n = 1000;

int a[max_n + 1];  // the cells, 1-based
int b[max_n + 1];  // b[k] = -a[n+1-k]: the right half of the current step, negated, from its end

void fail(const char* why) {
  fprintf(stderr, "fold_permutation_table: %s\n", why);
  exit(1);
}

// Reads the next number. A number beyond long long comes back clamped to its ends, which every
// int range check refuses, so the checks see the true value.
long long num() {
  long long v;
  const int r = scanf("%lld", &v);
  if (r == EOF) fail("the input ends early");
  if (r != 1) fail("the input holds something that is not a number");
  return v;
}

int main() {
  const long long n = num(), steps = num();
  if (n < 0 || n > max_n) fail("n is outside 0..1000");
  if (steps < 0) fail("the step count is negative");
  if (steps > INT_MAX) fail("the step count is above 2147483647");
  for (int i = 1; i <= n; i++) {
    const long long v = num();
    // INT_MIN is refused too: its sign cannot be flipped within an int.
    if (v <= INT_MIN || v > INT_MAX) fail("a value is outside -2147483647..2147483647");
    a[i] = v;
  }
  int h = n / 2, H = (n + 1) / 2;  // H > h exactly when n is odd
  for (long long t = 0; t < steps; t++) {
    for (int k = 1; k <= H; k++) b[k] = -a[n + 1 - k];
    if (n & 1) a[n] = b[H];
    // Filled from the top down: a[r/2] is read before any write reaches position r/2.
    for (int r = 2 * h; r >= 2; r -= 2) {
      a[r] = a[r / 2];
      a[r - 1] = b[r / 2];
    }
    for (int i = 1; i <= n; i++) printf("%3d ", a[i]);
    puts("");
    // Rows are cheap and step counts large: stop as soon as a write has failed.
    if (ferror(stdout)) fail("cannot write standard output");
  }
  if (fflush(stdout) != 0 || ferror(stdout)) fail("cannot write standard output");
  return 0;
}

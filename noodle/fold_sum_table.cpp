// Prints the unhalved noodle fold, one row per step: new cells 2c-1 and 2c both take old cell c
// plus old cell n+1-c, in exact 64-bit integers. After t steps each cell holds the sum of the 2^t
// starting values that have landed on it, which is 2^t times its value after t folds. The length
// is even.
#include <cstdio>
#include <cstdlib>

static const int max_n = 1000;

long long a[max_n + 1];  // the cells, 1-based

void fail(const char* why) {
  fprintf(stderr, "fold_sum_table: %s\n", why);
  exit(1);
}

int main() {
  int n = 0, steps = 0;
  scanf("%d%d", &n, &steps);
  if (n < 0 || n > max_n) fail("n is outside 0..1000");
  if (steps < 0) fail("the step count is negative");
  for (int i = 1; i <= n; i++) scanf("%lld", &a[i]);
  int h = n / 2;
  while (steps--) {
    for (int k = 1; k <= h; k++) a[k] += a[n + 1 - k];
    // Spread from the top down: a[r/2] is read before any write reaches position r/2.
    for (int r = n; r >= 2; r -= 2) {
      a[r - 1] = a[r / 2];
      a[r] = a[r - 1];
    }
    for (int i = 1; i <= n; i++) printf("%5lld ", a[i]);
    puts("");
  }
  return 0;
}

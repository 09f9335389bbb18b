// Prints the unhalved noodle fold, one row per step: new cells 2c-1 and 2c both take old cell c
// plus old cell n+1-c, in exact 64-bit integers. After t steps each cell holds the sum of the 2^t
// starting values that have landed on it, which is 2^t times its value after t folds. The length
// is even.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

static const int max_n = 1000;

long long a[max_n + 1];  // the cells, 1-based

void fail(const char* why) {
  fprintf(stderr, "fold_sum_table: %s\n", why);
  exit(1);
}

// Reads the next number. One beyond long long comes back clamped with errno set to ERANGE, so
// what is returned is the true value.
long long num() {
  long long v;
  errno = 0;
  const int r = scanf("%lld", &v);
  if (r == EOF) fail("the input ends early");
  if (r != 1) fail("the input holds something that is not a number");
  if (errno == ERANGE) fail("a number is outside the signed 64-bit range");
  return v;
}

int main() {
  const long long n = num(), steps = num();
  if (n < 0 || n > max_n) fail("n is outside 0..1000");
  if (n % 2) fail("n is odd");
  if (steps < 0) fail("the step count is negative");
  if (steps > INT_MAX) fail("the step count is above 2147483647");
  for (int i = 1; i <= n; i++) a[i] = num();
  int h = n / 2;
  for (long long t = 0; t < steps; t++) {
    // A sum that leaves the 64-bit range ends the run before its row; the rows before stay.
    for (int k = 1; k <= h; k++)
      if (__builtin_add_overflow(a[k], a[n + 1 - k], &a[k]))
        fail("a sum leaves the signed 64-bit range");
    // Spread from the top down: a[r/2] is read before any write reaches position r/2.
    for (int r = n; r >= 2; r -= 2) {
      a[r - 1] = a[r / 2];
      a[r] = a[r - 1];
    }
    for (int i = 1; i <= n; i++) printf("%5lld ", a[i]);
    puts("");
    // Rows are cheap and step counts large: stop as soon as a write has failed.
    if (ferror(stdout)) fail("cannot write standard output");
  }
  if (fflush(stdout) != 0 || ferror(stdout)) fail("cannot write standard output");
  return 0;
}

// Power-table noodle solver: reads the noodle input from standard input and writes one result line
// per test case to standard output. The subtask id on line 1 picks the method for the whole run:
//   1     simulate k_max folds and record the value at x after each (fold table of k_max + 1);
//   2, 3  simulate up to 40 folds (fewer when k_max - 1 is smaller); a fold count above 40 is
//         answered with the value after 40 folds;
//   4..6  powers (M^T)^(2^i) of the transposed fold matrix by repeated squaring, and per query the
//         row vector of the input values times the levels picked by the set bits of k;
//   other ids check every test case and print nothing (no query is drawn, seed stays put).
// Under every id a test case needs an even n in 2..100000000, x in 1..n, k_max in 1..2^63 - 1
// and values in 0..998244352; ids 1 and 4..6 add limits of their own. Anything else is refused.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

const long long mod = 998244353;
const long long inv2 = 499122177;
const int max_n = 100000000;  // the value and scratch vectors: at most 2 x 400 MB
const int max_ans = 506;      // fold table entries: id 1 takes k_max up to 505
const int max_fold = 40;      // ids 2 and 3: larger fold counts take the value after 40 folds

int test, T, n, q, x;
unsigned long long seed;
long long k_max;

// Ends the run on input outside the rules; lines already written stay written (exit flushes).
void fail(const char* why) {
  fprintf(stderr, "noodle: %s\n", why);
  exit(1);
}

// Ends the run when a number cannot be read: the input ends, or the next token is no number.
void fail_read() {
  fail(feof(stdin) ? "the input ends early" : "the input holds a token that is not a number");
}

// Reads one number as a 64-bit integer, so that a number beyond int keeps its true value (beyond
// 64 bits "%lld" gives the nearest end of its range, which lies outside every range asked here);
// refuses it outside lo..hi.
long long get(long long lo, long long hi, const char* why) {
  long long v;
  if (scanf("%lld", &v) != 1) fail_read();
  if (v < lo || v > hi) fail(why);
  return v;
}

// Reads an unsigned 64-bit number and refuses it outside lo..hi. It is read digit by digit:
// "%llu" would take a minus sign as negation modulo 2^64 ("-1" as 2^64 - 1) and clamp a number
// beyond 2^64 - 1 to 2^64 - 1, so neither could be told from a number in range. A number with a
// minus sign, or one that passes 2^64 - 1, is refused.
unsigned long long get_u(unsigned long long lo, unsigned long long hi, const char* why) {
  int c = getchar();
  while (isspace(c)) c = getchar();
  bool fits = c != '-';
  if (c == '+' || c == '-') c = getchar();
  if (!isdigit(c)) fail_read();
  unsigned long long v = 0;
  for (; isdigit(c); c = getchar()) {
    const unsigned d = c - '0';
    fits = fits && v <= (ULLONG_MAX - d) / 10;
    v = v * 10 + d;
  }
  ungetc(c, stdin);
  if (!fits || v < lo || v > hi) fail(why);
  return v;
}

unsigned long long rd(unsigned long long& st) {
  st ^= st << 13;
  st ^= st >> 7;
  st ^= st << 17;
  return st;
}

namespace subtask3 {

const int N = 155;    // cells are indexed 1..154
const int bits = 61;  // bits of k looked at, so k_max is at most 2^61

struct matrix {
  int size;
  long long cells[N][N];
};

// p[i] = (M^T)^(2^i) for the current test case, built for the bits that its fold counts can have.
matrix p[bits];

// r = a b over the cells 1..size (r is neither a nor b). It writes the product straight into its
// place and touches only the cells in use, so a squaring costs size^3 steps and no copy of the
// whole matrix, however small the test case.
void mul(const matrix& a, const matrix& b, matrix& r) {
  int s = r.size = a.size;
  for (int i = 1; i <= s; ++i)
    for (int j = 1; j <= s; ++j) r.cells[i][j] = 0;
  for (int m = 1; m <= s; ++m)
    for (int i = 1; i <= s; ++i)
      for (int j = 1; j <= s; ++j)
        r.cells[i][j] = (a.cells[i][m] * b.cells[m][j] + r.cells[i][j]) % mod;
}

// Value at position pos after k folds: v times (M^T)^k, one level per set bit of k. The levels
// are powers of one matrix and commute, so the bits are taken lowest first.
int getans(long long k, std::vector<int> v, int pos) {
  std::vector<int> w = v;
  for (int bit = 0; bit < bits; ++bit) {
    if (!(k >> bit & 1)) continue;
    for (int j = 1; j <= n; ++j) w[j] = 0;
    for (int l = 1; l <= n; ++l)
      for (int j = 1; j <= n; ++j) w[j] = (v[l] * p[bit].cells[l][j] + w[j]) % mod;
    v = w;
  }
  return w[pos];
}

void solve(std::vector<int> a) {
  // t = M, the fold matrix: rows 2c-1 and 2c average the cells c and n+1-c.
  long long t[n + 5][n + 5];
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) t[i][j] = 0;
  for (int c = 1; c <= n / 2; ++c)
    t[2 * c - 1][c] = t[2 * c][c] = t[2 * c - 1][n + 1 - c] = t[2 * c][n + 1 - c] = inv2;
  p[0].size = n;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) p[0].cells[j][i] = t[i][j];
  // Every fold count is below k_max (at most 2^61), so the levels up to the highest bit of
  // k_max - 1 are all that its queries read.
  int levels = 1;
  while ((k_max - 1) >> levels) ++levels;
  for (int i = 0; i + 1 < levels; ++i) mul(p[i], p[i], p[i + 1]);
  long long acc = 0;
  for (long long i = 1; i <= q; ++i) {
    long long k = rd(seed) % static_cast<unsigned long long>(k_max);
    acc ^= i * static_cast<long long>(getans(k, a, x));
  }
  printf("%lld\n", acc);
}

}  // namespace subtask3

// One fold of value[1..n] through scratch: cells 2c-1 and 2c take the average of c and n+1-c.
void fold(std::vector<int>& value, std::vector<int>& scratch) {
  for (int c = 1; c <= n / 2; ++c) {
    int s = value[c] + value[n + 1 - c];
    scratch[2 * c] = scratch[2 * c - 1] = static_cast<long long>(s) * inv2 % mod;
  }
  for (int j = 1; j <= n; ++j) value[j] = scratch[j];
}

// Fold table of ids 1 to 3: ans[j] is the value at x after j folds, j = 0..folds; with clamp set,
// a fold count above the table answers with its last entry.
void fold_table(std::vector<int>& value, long long folds, bool clamp) {
  long long ans[max_ans];
  std::vector<int> scratch(n + 1);
  ans[0] = value[x];
  for (int j = 1; j <= folds; ++j) {
    fold(value, scratch);
    ans[j] = value[x];
  }
  long long acc = 0;
  for (long long i = 1; i <= q; ++i) {
    unsigned long long k = rd(seed) % static_cast<unsigned long long>(k_max);
    if (clamp && k > static_cast<unsigned long long>(folds)) k = folds;
    acc ^= i * ans[k];
  }
  printf("%lld\n", acc);
}

int main() {
  test = static_cast<int>(get(INT_MIN, INT_MAX, "the subtask id is outside int"));
  T = static_cast<int>(get(0, INT_MAX, "T is outside 0..2147483647"));
  seed = get_u(0, ULLONG_MAX, "the seed is outside 0..18446744073709551615");
  const bool powers = test >= 4 && test <= 6;
  for (long long i = 1; i <= T; ++i) {
    // Each number is checked as soon as it is read: against the rules of every id, then against
    // the fold table's capacity (id 1) or the matrix size and the bits of k that the power table
    // covers (ids 4..6).
    n = static_cast<int>(get(2, max_n, "n is outside 2..100000000"));
    if (n % 2) fail("n is odd");
    if (powers && n >= subtask3::N) fail("n is above 154");
    q = static_cast<int>(get(INT_MIN, INT_MAX, "q is outside int"));
    x = static_cast<int>(get(1, n, "x is outside 1..n"));
    k_max = static_cast<long long>(get_u(1, LLONG_MAX, "k_max is outside 1..9223372036854775807"));
    if (test == 1 && k_max >= max_ans) fail("k_max is above 505");
    if (powers && k_max > 1ll << subtask3::bits) fail("k_max is above 2305843009213693952");
    std::vector<int> value(n + 1);
    for (int j = 1; j <= n; ++j)
      value[j] = static_cast<int>(get(0, mod - 1, "a value is outside 0..998244352"));
    // Fold counts lie below k_max, so no fold past k_max - 1 is ever read; id 1 keeps its one
    // extra fold (the table of k_max + 1), ids 2 and 3 stop at the last fold a query can read.
    if (test == 2 || test == 3)
      fold_table(value, std::min<long long>(max_fold, k_max - 1), true);
    else if (test == 1)
      fold_table(value, k_max, false);
    else if (powers)
      subtask3::solve(value);
  }
  // A write that failed (a full device) must not end as a success.
  if (fflush(stdout) || ferror(stdout)) fail("cannot write standard output");
  return 0;
}

// Power-table noodle solver: reads the noodle input from standard input and writes one result line
// per test case to standard output. The subtask id on line 1 picks the method for the whole run:
//   1     simulate k_max folds and record the value at x after each (fold table of k_max + 1);
//   2, 3  simulate 40 folds; a fold count above 40 is answered with the value after 40 folds;
//   4..6  powers (M^T)^(2^i) of the transposed fold matrix by repeated squaring, and per query the
//         row vector of the input values times the levels picked by the set bits of k;
//   other ids read every test case and print nothing (no query is drawn, seed stays put).
#include <cstdio>
#include <cstdlib>
#include <vector>

const long long mod = 998244353;
const long long inv2 = 499122177;
const int max_n = 100000000;  // the value and scratch vectors: at most 2 x 400 MB
const int max_ans = 506;      // fold table entries: id 1 takes k_max up to 505
const int max_fold = 40;      // folds simulated by ids 2 and 3

int test, T, n, q, x;
unsigned long long seed;
long long k_max;

// Ends the run on input the chosen method cannot hold; lines already written stay written.
void fail(const char* why) {
  fprintf(stderr, "noodle: %s\n", why);
  exit(1);
}

unsigned long long rd(unsigned long long& st) {
  st ^= st << 13;
  st ^= st >> 7;
  st ^= st << 17;
  return st;
}

namespace subtask3 {

const int N = 155;      // cells are indexed 1..154
const int levels = 76;  // levels built per test case: (M^T)^(2^0) .. (M^T)^(2^75)
const int bits = 61;    // bits of k looked at, so k_max is at most 2^61
const int max_p = 85;

struct matrix {
  int size;
  long long cells[N][N];
};

matrix p[max_p];  // p[i] = (M^T)^(2^i) for the current test case, i = 0..75

matrix operator*(matrix a, matrix b) {
  matrix r;
  int s = r.size = a.size;
  for (int i = 1; i <= s; ++i)
    for (int j = 1; j <= s; ++j) r.cells[i][j] = 0;
  for (int m = 1; m <= s; ++m)
    for (int i = 1; i <= s; ++i)
      for (int j = 1; j <= s; ++j)
        r.cells[i][j] = (a.cells[i][m] * b.cells[m][j] + r.cells[i][j]) % mod;
  return r;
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
  for (int i = 0; i + 1 < levels; ++i) p[i + 1] = p[i] * p[i];
  long long acc = 0;
  for (int i = 1; i <= q; ++i) {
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
  for (int i = 1; i <= q; ++i) {
    unsigned long long k = rd(seed) % static_cast<unsigned long long>(k_max);
    if (clamp && k > static_cast<unsigned long long>(folds)) k = folds;
    acc ^= i * ans[k];
  }
  printf("%lld\n", acc);
}

// Refuses a test case that would take the vectors, ans or cells out of bounds or divide by zero.
void check() {
  if (n < 1 || n > max_n) fail("n is outside 1..100000000");
  if (test < 1 || test > 6) return;
  if (x < 1 || x > n) fail("x is outside 1..n");
  if (k_max == 0) fail("k_max is 0");
  if (test == 1 && (k_max < 1 || k_max >= max_ans)) fail("k_max is outside 1..505");
  if (test >= 4) {
    if (n >= subtask3::N) fail("n is above 154");
    if (static_cast<unsigned long long>(k_max) > 1ull << subtask3::bits)
      fail("k_max is outside 1..2305843009213693952");
  }
}

int main() {
  if (scanf("%d%d%llu", &test, &T, &seed) != 3) fail("the input ends before its header");
  for (int i = 1; i <= T; ++i) {
    if (scanf("%d%d%d%lld", &n, &q, &x, &k_max) != 4) fail("the input ends inside a test case");
    check();
    std::vector<int> value(n + 1);
    for (int j = 1; j <= n; ++j)
      if (scanf("%d", &value[j]) != 1) fail("the input ends inside the values");
    if (test == 2 || test == 3)
      fold_table(value, max_fold, true);
    else if (test == 1)
      fold_table(value, k_max, false);
    else if (test >= 4 && test <= 6)
      subtask3::solve(value);
  }
  return 0;
}

// Answer writers: reads "noodle.in", writes "answer.txt". One source, two programs:
//   noodle_table_solver    the table method for every test case, 499 folds recorded;
//   noodle_subtask_solver  (SUBTASK_SOLVER defined) the table method with 21 folds recorded, or
//                          the matrix method, chosen per test case; test cases that neither
//                          method takes get no line and draw no fold counts.
//
// Both fold the cells in place without halving (trans), so that after t folds a[i] holds 2^t
// times the true value; an answer is scaled back by inv2^t.
//
// Table method (sub1): fold L times, record cell pos after every fold, answer a fold count h
// from fold min(h, L). Exact for h <= L, and for every h when n is a power of two, since from
// fold log2(n) on every cell holds the mean of all values.
//
// Matrix method (sub2): from the second fold on, the four cells 4J-3..4J of each block J carry
// one value (the last block only two when n = 2 mod 4), and one fold maps block values linearly
// by a matrix M of lim x lim, lim = (n + 3) / 4. After four folds the block state is kept, and a
// fold count k >= 4 is answered by applying M^(k-4), a product of the squares M^(2^i).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

typedef unsigned long long ull;

const int mod = 998244353;
const ull inv2 = 499122177;
const int max_n = 2000004;
const int N = max_n + 2;

#ifdef SUBTASK_SOLVER
const int L = 21;
#else
const int L = 499;
#endif

int Tid, T, n, m, pos;
ull seed, K;
int a[N];

// Ends the run on input beyond the arrays; lines already written stay in "answer.txt".
void fail(const char* why) {
  fprintf(stderr, "noodle: %s\n", why);
  exit(1);
}

// One unhalved fold of a[1..n] in place (n even): cells 2c-1 and 2c take a[c] + a[n+1-c].
void trans() {
  static int b[N];
  for (int i = 1; i <= n / 2; ++i) b[i] = (a[i] + a[n + 1 - i]) % mod;
  for (int i = 1; i <= n; ++i) a[i] = b[(i + 1) / 2];
}

// inv2^t by square-and-multiply.
ull pinv2(ull t) {
  ull res = 1, base = inv2;
  for (; t; t >>= 1, base = base * base % mod)
    if (t & 1) res = res * base % mod;
  return res;
}

// Draws the test case's m fold counts from seed, takes the value of cell pos after each from
// value(h), and prints the XOR of i times the i-th value.
template <class F>
void answer(F value) {
  ull acc = 0;
  for (int i = 1; i <= m; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    acc ^= ull(i) * value(seed % K);
  }
  std::cout << acc << "\n";
}

namespace sub1 {
int A[L + 1];  // A[t] = unhalved value of cell pos after t folds

void work() {
  A[0] = a[pos];
  for (int t = 1; t <= L; ++t) {
    trans();
    A[t] = a[pos];
  }
  answer([](ull h) {
    ull t = std::min<ull>(h, L);
    return pinv2(t) * A[t] % mod;
  });
}
}  // namespace sub1

#ifdef SUBTASK_SOLVER
// One power of M per bit of a 64-bit fold count.
const int LOG = 64;
int lim;

// Block transition table, rows and columns 1..lim: entry[j][c] = how often block j feeds
// block c in one fold.
struct matrix {
  int entry[128][128];
  matrix() : entry() {}

  // v[1..lim] = v x this.
  void trans(int* v) const {
    static int tmp[128];
    for (int c = 1; c <= lim; ++c) tmp[c] = 0;
    for (int j = 1; j <= lim; ++j)
      for (int c = 1; c <= lim; ++c) tmp[c] = (ull(v[j]) * entry[j][c] + tmp[c]) % mod;
    for (int c = 1; c <= lim; ++c) v[c] = tmp[c];
  }
};

namespace sub2 {
int rec[5];     // rec[t] = unhalved value of cell pos after t folds, t = 0..3
int d[128];     // d[J] = unhalved value of block J after four folds
matrix B[LOG];  // B[i] = M^(2^i)

void work() {
  for (int t = 0; t <= 3; ++t) {
    rec[t] = a[pos];
    trans();
  }
  lim = (n + 3) / 4;
  for (int J = 1; J <= lim; ++J) d[J] = a[4 * J - 3];
  // Block J's new cells come from cells c = 2J-1 and c+1 (block (c+3)/4) and from their mirror
  // cells n+1-c and n-c (block (n-c+4)/4).
  matrix M;
  for (int j = 1; j <= n; j += 4) {
    int J = (j + 3) / 4, c = (j + 1) / 2;
    ++M.entry[(c + 3) / 4][J];
    ++M.entry[(n - c + 4) / 4][J];
  }
  B[0] = M;
  for (int t = 0; t + 1 < LOG; ++t) {
    matrix R;
    for (int i = 1; i <= lim; ++i)
      for (int j = 1; j <= lim; ++j)
        for (int k = 1; k <= lim; ++k)
          R.entry[i][k] = (ull(B[t].entry[i][j]) * B[t].entry[j][k] + R.entry[i][k]) % mod;
    B[t + 1] = R;
  }
  answer([](ull k) {
    if (k <= 3) return pinv2(k) * rec[k] % mod;
    static int g[128];
    std::copy(d, d + 128, g);
    for (int bit = LOG - 1; bit >= 0; --bit)
      if ((k - 4) >> bit & 1) B[bit].trans(g);
    return g[(pos + 3) / 4] * pinv2(k) % mod;
  });
}
}  // namespace sub2
#endif

int main() {
  freopen("noodle.in", "r", stdin);
  freopen("answer.txt", "w", stdout);
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::cout.tie(nullptr);
  if (!(std::cin >> Tid >> T >> seed)) fail("noodle.in ends before its header");
  for (; T > 0; --T) {
    if (!(std::cin >> n >> m >> pos >> K)) fail("noodle.in ends inside a test case");
    if (n > max_n) fail("n is above 2000004");
    if (n % 2 != 0) fail("n is odd");
    if (pos < 1 || pos > n) fail("pos is outside 1..n");
    if (K == 0) fail("K is 0");
    for (int i = 1; i <= n; ++i) std::cin >> a[i];
    if (!std::cin) fail("noodle.in ends inside the values");
#ifdef SUBTASK_SOLVER
    // The table method where it is exact; the matrix method where its tables fit (lim <= 125)
    // and its per-query cost stays small; otherwise no line.
    if (K <= L || __builtin_popcount(n) == 1)
      sub1::work();
    else if (n <= 500 && m <= 500)
      sub2::work();
#else
    sub1::work();
#endif
  }
  return 0;
}

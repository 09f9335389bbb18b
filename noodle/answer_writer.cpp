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
#include <climits>
#include <cstdarg>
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

// Ends the run with one line on standard error. std::cout keeps a buffer of its own, flushed
// here so that the lines already written stay in "answer.txt".
[[noreturn]] void fail(const char* why, ...) {
  std::cout.flush();
  va_list args;
  va_start(args, why);
  fputs("noodle: ", stderr);
  vfprintf(stderr, why, args);
  fputc('\n', stderr);
  va_end(args);
  exit(1);
}

// The next number of "noodle.in", refused unless it lies in lo..hi. The checked stream read
// fails on the end of the file and on a token that is not a number, leaving v at 0, and on a
// number beyond long long, setting v to LLONG_MIN or LLONG_MAX.
long long next(const char* what, long long lo, long long hi) {
  long long v = 0;
  const bool read = static_cast<bool>(std::cin >> v);
  if (!read && v == 0 && std::cin.eof()) fail("noodle.in ends before %s", what);
  if (!read && v == 0) fail("%s in noodle.in is not a number", what);
  if (!read || v < lo || v > hi) fail("%s lies outside %lld..%lld", what, lo, hi);
  return v;
}

// One unhalved fold of a[1..n] in place (n even): cells 2c-1 and 2c take a[c] + a[n+1-c].
void trans() {
  static int b[N];
  for (int i = 1; i <= n / 2; ++i) b[i] = (a[i] + a[n + 1 - i]) % mod;
  for (int i = 1; i <= n; ++i) a[i] = b[(i + 1) / 2];
}

// Draws the test case's m fold counts from seed, takes the value of cell pos after each from
// value(h), and prints the XOR of i times the i-th value.
template <class F>
void answer(F value) {
  // m reaches 2^31 - 1, so the query counter is 64-bit.
  ull acc = 0;
  for (long long i = 1; i <= m; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    acc ^= ull(i) * value(seed % K);
  }
  std::cout << acc << "\n";
}

namespace sub1 {
// A[t] = value of cell pos after t folds: the unhalved value scaled back by inv2^t once, here,
// so that a query is one lookup however many queries there are.
int A[L + 1];

void work() {
  A[0] = a[pos];
  ull scale = 1;
  for (int t = 1; t <= L; ++t) {
    trans();
    scale = scale * inv2 % mod;
    A[t] = scale * a[pos] % mod;
  }
  answer([](ull h) { return A[std::min<ull>(h, L)]; });
}
}  // namespace sub1

#ifdef SUBTASK_SOLVER
// One power of M per bit of a 64-bit fold count.
const int LOG = 64;
int lim;

// Block transition table, rows and columns 1..lim: entry[j][c] = how often block j feeds
// block c in one fold. Only rows and columns 1..lim of a test case are written and read.
struct matrix {
  int entry[128][128];

  // v[1..lim] = v x this.
  void trans(int* v) const {
    static int tmp[128];
    for (int c = 1; c <= lim; ++c) tmp[c] = 0;
    for (int j = 1; j <= lim; ++j)
      for (int c = 1; c <= lim; ++c) tmp[c] = (ull(v[j]) * entry[j][c] + tmp[c]) % mod;
    for (int c = 1; c <= lim; ++c) v[c] = tmp[c];
  }
};

// inv2^t by square-and-multiply, for the matrix method's fold counts of any size.
ull pinv2(ull t) {
  ull res = 1, base = inv2;
  for (; t; t >>= 1, base = base * base % mod)
    if (t & 1) res = res * base % mod;
  return res;
}

namespace sub2 {
int rec[5];     // rec[t] = unhalved value of cell pos after t folds, t = 0..3
int d[128];     // d[J] = unhalved value of block J after four folds
matrix B[LOG];  // B[i] = M^(2^i), i < top
int top;        // bits of K - 5, the largest k - 4 of the test case

void work() {
  for (int t = 0; t <= 3; ++t) {
    rec[t] = a[pos];
    trans();
  }
  lim = (n + 3) / 4;
  for (int J = 1; J <= lim; ++J) d[J] = a[4 * J - 3];
  // M goes straight into B[0]. Block J's new cells come from cells c = 2J-1 and c+1 (block
  // (c+3)/4) and from their mirror cells n+1-c and n-c (block (n-c+4)/4).
  for (int i = 1; i <= lim; ++i) std::fill(B[0].entry[i] + 1, B[0].entry[i] + lim + 1, 0);
  for (int j = 1; j <= n; j += 4) {
    int J = (j + 3) / 4, c = (j + 1) / 2;
    ++B[0].entry[(c + 3) / 4][J];
    ++B[0].entry[(n - c + 4) / 4][J];
  }
  // Squares only as far as the test case's fold counts reach (K > 21 here, so K - 5 > 0).
  top = 64 - __builtin_clzll(K - 5);
  for (int t = 0; t + 1 < top; ++t)
    for (int i = 1; i <= lim; ++i) {
      int* r = B[t + 1].entry[i];
      std::fill(r + 1, r + lim + 1, 0);
      for (int j = 1; j <= lim; ++j) {
        const ull e = B[t].entry[i][j];
        for (int k = 1; k <= lim; ++k) r[k] = (e * B[t].entry[j][k] + r[k]) % mod;
      }
    }
  answer([](ull k) {
    if (k <= 3) return pinv2(k) * rec[k] % mod;
    static int g[128];
    std::copy(d + 1, d + lim + 1, g + 1);
    for (int bit = top - 1; bit >= 0; --bit)
      if ((k - 4) >> bit & 1) B[bit].trans(g);
    return g[(pos + 3) / 4] * pinv2(k) % mod;
  });
}
}  // namespace sub2
#endif

int main() {
  if (!freopen("noodle.in", "r", stdin)) fail("cannot open noodle.in");
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  // The first read is tried on the stream that reads the whole input, so that the bytes of a
  // pipe stay with it; a directory opens on Linux but fails that read. Either way an unreadable
  // input is refused before "answer.txt" is created, so an old one survives.
  if (std::cin.peek(), std::cin.bad()) fail("cannot read noodle.in");
  if (!freopen("answer.txt", "w", stdout)) fail("cannot create answer.txt");
  std::cout.tie(nullptr);
  Tid = next("the subtask id", INT_MIN, INT_MAX);
  T = next("T", 0, INT_MAX);
  // An unsigned read would take "-1" as 2^64 - 1, so a sign is refused before it.
  if ((std::cin >> std::ws).peek() == '-') fail("the seed lies outside 0..18446744073709551615");
  if (!(std::cin >> seed))
    fail(std::cin.eof() ? "noodle.in ends before the seed"
                        : "the seed in noodle.in is not a number in 0..2^64-1");
  for (; T > 0; --T) {
    n = next("n", 2, max_n);
    if (n % 2 != 0) fail("n is odd");
    m = next("m", INT_MIN, INT_MAX);
    pos = next("pos", 1, n);
    K = next("K", 1, LLONG_MAX);
    for (int i = 1; i <= n; ++i) a[i] = next("a value", 0, mod - 1);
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
  // Lines that could not be written (a full device) must not end as success.
  if (!std::cout.flush()) fail("cannot write answer.txt");
  return 0;
}

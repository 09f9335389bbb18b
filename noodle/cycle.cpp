// Cycle noodle solver: reads "noodle.in", writes "noodle.out". Built with TRACE defined, it works
// on the standard streams instead and writes the steps of the period method to standard error.
//
// The subtask id `test` picks one method for the whole input:
//   test <= 2  a table of simulated folds, one entry per fold count below k_max;
//   test == 3  floor(log2 n) simulated folds, larger fold counts answered by the last one
//              (exact when n is a power of two, where every cell is equal from then on);
//   test == 4  a power of the fold matrix for every query;
//   test >= 5  the reduced powers of the unhalved fold matrix M. Every row and column of M
//              holds two ones, so each power M^k is R + m J (J all ones, m its smallest entry)
//              where the remainder R repeats with a short period; a fold count of any size is
//              answered from one stored R, as m follows from the row sum 2^k.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

using std::vector;

static const int N = 2000005;
static const int p = 998244353;
static const int inv2 = 499122177;
// Entries of tables and matrices that one test case may hold (256 MiB of int).
static const long long max_cells = 1 << 26;

#ifdef TRACE
static const bool trace = true;
#else
static const bool trace = false;
#endif

int test, T;
unsigned long long seed;
int a[N], b[N];

// Ends the run on input the solver cannot take; lines already written stay in the output.
void fail(const char* why) {
  std::cout.flush();
  fprintf(stderr, "noodle: %s\n", why);
  exit(1);
}

int add(int a, int b) {
  int s = a + b;
  return s > p - 1 ? s - p : s;
}

int sub(int a, int b) {
  int d = a - b;
  return d < 0 ? d + p : d;
}

int mul(int a, int b) {
  return static_cast<int>(static_cast<unsigned long long>(static_cast<long long>(a) * b) % p);
}

int power(int base, int e) {
  int r = 1;
  while (e != 0) {
    if (e & 1) r = mul(r, base);
    base = mul(base, base);
    e >>= 1;
  }
  return r;
}

unsigned long long rd(unsigned long long& st) {
  st ^= st << 13;
  st ^= st >> 7;
  st ^= st << 17;
  return st;
}

struct matrix {
  int rows, cols;
  vector<vector<int>> cells;

  matrix() : rows(0), cols(0) {}
  matrix(int r, int c) : rows(r), cols(c), cells(r, vector<int>(c, 0)) {}

  // Plain cubic product; the shared index i runs outermost, so the inner loops walk one column
  // of this matrix against one row of o. Each term is reduced at once and stays below 2^60.
  matrix operator*(const matrix& o) {
    matrix r(rows, o.cols);
    for (int i = 0; i < cols; ++i)
      for (int j = 0; j < rows; ++j)
        for (int k = 0; k < o.cols; ++k)
          r.cells[j][k] = static_cast<int>(
              static_cast<unsigned long long>(static_cast<long long>(cells[j][i]) * o.cells[i][k] +
                                              r.cells[j][k]) %
              p);
    return r;
  }
};

bool comp(const matrix& A, const matrix& B) {
  if (A.rows != B.rows || A.cols != B.cols) return false;
  for (int i = 0; i < A.rows; ++i)
    for (int j = 0; j < A.cols; ++j)
      if (A.cells[i][j] != B.cells[i][j]) return false;
  return true;
}

// The n x n fold matrix with entry w: rows 2c and 2c+1 take w in columns c and n-1-c. With
// w = inv2 it maps the values to those after one fold, with w = 1 it is the unhalved fold.
matrix fold_matrix(int n, int w) {
  matrix M(n, n);
  for (int c = 0; c < n / 2; ++c)
    M.cells[2 * c + 1][n - 1 - c] = M.cells[2 * c + 1][c] = M.cells[2 * c][n - 1 - c] =
        M.cells[2 * c][c] = w;
  return M;
}

// Period search on the unhalved fold matrix M. mats[0] = M; mats[t] (t >= 1) = M^(t+1) minus its
// smallest entry. Since J M = 2J, the reduced power for t+1 is the reduced form of the one for t
// times M, so once a reduced power equals an earlier one, mats[mu] is where the sequence starts
// to repeat and lambda its period. The full power L keeps growing by one product per step.
void period(const matrix& M, vector<matrix>& mats, int& mu, int& lambda) {
  const long long nn = static_cast<long long>(M.rows) * M.cols;
  mats.assign(1, M);
  matrix L = M;
  for (int cnt = 1;; ++cnt) {
    // cells() bounds the search beforehand; this guards the memory should a repeat come late.
    if ((cnt + 3) * nn > max_cells) fail("the period search outgrows its memory");
    L = L * M;
    matrix H = L;
    int mn = 1000000000;
    for (const vector<int>& row : H.cells)
      for (int e : row) mn = std::min(mn, e);
    for (vector<int>& row : H.cells)
      for (int& e : row) e -= mn;
    for (int j = 0; j < cnt; ++j)
      if (comp(H, mats[j])) {
        mu = j;
        lambda = cnt - j;
        return;
      }
    mats.push_back(std::move(H));
  }
}

// Table or matrix entries that the method of `test` holds at once for a test case.
long long cells(int n, long long k_max) {
  const long long nn = static_cast<long long>(n) * n;
  if (test <= 2) return k_max;
  if (test == 3) return 0;
  if (test == 4) return 4 * nn;  // M, the running power, its square or product, W
  // For n = 2^v g (g odd) the search stores at most v + (order of 2 modulo g) matrices.
  int v = 0;
  while (!(n >> v & 1)) ++v;
  const int g = n >> v;
  long long len = v + 1;
  for (int w = 2 % g; w > 1; w = w * 2 % g) ++len;
  return (len + 3) * nn;
}

// Unhalved fold of a[0..n-1] in place: pair c = (c, n-1-c) goes to cells 2c and 2c+1.
void fold(int n) {
  for (int c = 0; c < n / 2; ++c) b[c] = add(a[c], a[n - 1 - c]);
  for (int r = 0; r < n; r += 2) {
    a[r + 1] = b[r / 2];
    a[r] = a[r + 1];
  }
}

int main() {
  if (!trace && !freopen("noodle.in", "r", stdin)) fail("cannot open noodle.in");
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  if (!trace) {
    // A directory opens on Linux but fails the first read, which is tried on the stream that
    // reads the whole input (a pipe's bytes stay with it) before "noodle.out" is created, so
    // that an old output survives an unreadable input.
    if (std::cin.peek(), std::cin.bad()) fail("cannot read noodle.in");
    if (!freopen("noodle.out", "w", stdout)) fail("cannot create noodle.out");
  }
  // Every number is read by a checked extraction: a missing number, a token that is not one and
  // a number beyond its type all fail the stream, so every value that passes is the true one.
  // The unsigned read of the seed would take "-1" as 2^64 - 1, so a sign is refused before it.
  if (!(std::cin >> test >> T >> std::ws)) fail("the header ends early or holds a bad number");
  if (std::cin.peek() == '-') fail("the seed is outside 0..18446744073709551615");
  if (!(std::cin >> seed)) fail("the header ends early or holds a bad number");
  if (T < 0) fail("T is negative");
  while (T--) {
    int n, q, x;
    long long k_max;
    if (!(std::cin >> n >> q >> x >> k_max))
      fail("a test case line ends early or holds a bad number");
    // Every method pairs the cells: an odd n would make the fold write cell n and keep the
    // period search from ever repeating.
    if (n < 2 || n > N - 1 || n % 2) fail("n is odd or outside 2..2000004");
    if (x < 1 || x > n) fail("x is outside 1..n");
    if (k_max < 1) fail("k_max is not positive");
    if (cells(n, k_max) > max_cells) fail("the test case needs too large a table or matrices");
    --x;
    for (int i = 0; i < n; ++i) {
      if (!(std::cin >> a[i])) fail("the values end early or hold a bad number");
      if (a[i] < 0 || a[i] >= p) fail("a value is outside 0..998244352");
    }

    vector<int> steps;
    matrix M;
    vector<matrix> mats;
    int mu = 0, lambda = 1;
    if (test <= 3) {
      // steps[j] = value at x after j folds: after j unhalved folds a holds 2^j times it.
      long long s = k_max;
      if (test == 3) {
        int m = 0;
        while (n >> (m + 1)) ++m;
        s = m + 1;
      }
      steps.assign(s, 0);
      steps[0] = a[x];
      int f = 1;
      for (long long j = 1; j < s; ++j) {
        fold(n);
        f = mul(f, inv2);
        steps[j] = mul(a[x], f);
      }
    } else {
      M = fold_matrix(n, test == 4 ? inv2 : 1);
      if (test >= 5) period(M, mats, mu, lambda);
    }
    int inv_n = power(n, p - 2);
    if (trace) std::cerr << "Inv: " << inv_n << '\n';

    // q may be as large as int allows: a 64-bit counter cannot wrap before it passes q.
    long long acc = 0;
    for (long long i = 1; i <= q; ++i) {
      long long k = static_cast<long long>(rd(seed) % static_cast<unsigned long long>(k_max));
      int answer = 0;
      if (test <= 2) {
        answer = steps[k];
      } else if (test == 3) {
        answer = steps[std::min(k, static_cast<long long>(steps.size()) - 1)];
      } else if (test == 4) {
        // W = M^k by square and multiply; the answer is row x of W times the values.
        matrix A = M, W(n, n);
        for (int d = 0; d < n; ++d) W.cells[d][d] = 1;
        for (long long e = k; e != 0; e >>= 1) {
          if (e & 1) W = W * A;
          A = A * A;
        }
        for (int f = 0; f < n; ++f)
          answer = static_cast<int>(static_cast<unsigned long long>(
                                        static_cast<long long>(W.cells[x][f]) * a[f] + answer) %
                                    p);
      } else if (k == 0) {
        answer = a[x];
      } else {
        // M^k = R + c J with R = mats[..] and c = (2^k - row sum of R) / n; the value at x is
        // row x of M^k times the values, divided by 2^k.
        long long t = k - 1;
        vector<int> row = mats[t < mu ? t : (t - mu) % lambda + mu].cells[x];
        int o = power(2, static_cast<int>(k % (p - 1)));
        int io = power(o, p - 2);
        if (trace) std::cerr << o << '\n';
        for (int e : row) o = sub(o, e);
        if (trace) {
          std::cerr << o << '\n';
          for (int e : row) std::cerr << e << ' ';
          std::cerr << '\n';
        }
        int c = mul(o, inv_n);
        if (trace) std::cerr << c << '\n';
        for (int f = 0; f < n; ++f) answer = add(answer, mul(add(c, row[f]), a[f]));
        answer = mul(answer, io);
      }
      acc ^= answer * i;
    }
    std::cout << static_cast<unsigned long long>(acc) << '\n';
  }
  // A write that failed on the way (a full device) leaves the stream bad: lost lines must not
  // end as a success.
  if (!std::cout.flush()) fail(trace ? "cannot write standard output" : "cannot write noodle.out");
  return 0;
}

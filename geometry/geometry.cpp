// Geometry solver: reads "geometry.in", writes "geometry.out".
//
// A test case gives the half-widths of a centrally symmetric hexagon of the triangular lattice;
// the answer is the largest number of lozenges that fit in it and the number of placements
// that reach it, modulo 998244353. Sorted to x <= y <= z with z clipped to x + y, the hexagon's
// half is y rows of unit triangles: x + y - z widening rows that grow from the short side, each
// one cell pair wider than the last, then z - x full-width rows of 2x cell pairs. Row cells
// alternate between down cells D(j), whose upper edge is on the row's upper line, and up cells
// U(j), whose lower edge is on its lower line. A profile s of W = 2x bits says which U(j) are
// covered by a lozenge crossing into the next row, where it covers D(j); such a lozenge is
// counted in the row that holds its upper half.
//
// f[s] is the best lozenge count of the rows built so far among placements whose last row has
// profile s, g[s] the number of placements reaching it. A row step builds the tables f1, g1 of
// the next row by a broken profile: the row's cells are laid one position j at a time, so that
// a partial profile holds bits of the new row below j and of the previous row from j on. Values
// combine by one rule everywhere: a larger value wins; on a tie the counts add. Because that
// rule distributes over adding values and multiplying counts, laying cells one at a time gives
// the same tables as pairing every new profile with every old one, at O(N * W) per row instead
// of O(N * N * W). The other half of the hexagon is the first one turned by half a turn, so the
// mirror join pairs every profile of the centre line with its bit reversal.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace func {
constexpr int mod = 998244353;
}
#include "func/func.h"

namespace program {

const int max_a = 10;                           // the largest smallest half-width that is answered
const int max_stat = 1 << (2 * max_a);          // profiles of the widest row
const long long neg_inf = -0x7f7f7f7f7f7f7f80;  // every byte 0x80: a profile nothing reaches

long long f[max_stat], f1[max_stat];
int g[max_stat], g1[max_stat];

void fail(const char* why) {
  fprintf(stderr, "geometry: %s\n", why);
  exit(1);
}

// Reads the next number. A number beyond long long comes back clamped to its ends, which every
// int range check below refuses, so the range checks see the true value.
long long num(const char* missing) {
  long long v;
  const int r = scanf("%lld", &v);
  if (r == EOF) fail(missing);
  if (r != 1) fail("the input holds something that is not a number");
  return v;
}

// Combines the candidate (v, c) into the running pair (bv, bc).
inline void comb(long long& bv, int& bc, long long v, int c) {
  if (v > bv) {
    bv = v, bc = c;
  } else if (v == bv) {
    bc += c;
    func::modp(bc);
  }
}

// Lays the cells of positions k..W-1 of one row over the partial profiles f1, g1, whose indices
// are the multiples of 1 << k. Before position j, bit j of an index says that D(j) is already
// covered (by a lozenge from the row above, or by one lying on U(j-1) and D(j)); after it, bit j
// says that U(j) crosses into the next row. Position j moves bit j, and may set bit j + 1:
//   D(j) free:   a lozenge on D(j), U(j) (+1), or D(j) stays empty;
//   then U(j):   it crosses (+1, bit j set), a lozenge on U(j), D(j+1) when D(j+1) is free (+1,
//                bit j+1 set), or it stays empty.
// Leaving a free D(j) and U(j) both empty always loses to the lozenge on them, so that move is
// left out. With A, B, C, D the old pairs at (bit j, bit j+1) = 00, 10, 01, 11, where X | Y
// combines two pairs and X+1 adds one lozenge to the value:
//   new 00 = B | A+1,  new 10 = (A | B)+1,  new 01 = D | (A | B | C)+1,  new 11 = (C | D)+1.
void sweep(int W, int k) {
  const int N = 1 << W, t = 1 << k;
  for (int j = k; j < W; ++j) {
    const int b = 1 << j;
    if (j == W - 1) {  // the last position: U(j) has no neighbour to its right
      for (int m = 0; m < b; m += t) {
        long long va = f1[m], vb = f1[m + b];
        int ca = g1[m], cb = g1[m + b];
        comb(f1[m + b], g1[m + b], va, ca), f1[m + b] += 1;
        f1[m] = vb, g1[m] = cb;
        comb(f1[m], g1[m], va + 1, ca);
      }
      continue;
    }
    for (int hi = 0; hi < N; hi += 4 * b)
      for (int m = hi; m < hi + b; m += t) {
        const int mb = m + b, mc = m + 2 * b, md = m + 3 * b;
        long long va = f1[m], vb = f1[mb], vc = f1[mc], vd = f1[md];
        int ca = g1[m], cb = g1[mb], cc = g1[mc], cd = g1[md];
        long long vs = va;  // A + B
        int cs = ca;
        comb(vs, cs, vb, cb);
        f1[m] = vb, g1[m] = cb;
        comb(f1[m], g1[m], va + 1, ca);
        f1[mb] = vs + 1, g1[mb] = cs;
        comb(vs, cs, vc, cc);  // now A + B + C
        f1[mc] = vd, g1[mc] = cd;
        comb(f1[mc], g1[mc], vs + 1, cs);
        comb(vc, cc, vd, cd);
        f1[md] = vc + 1, g1[md] = cc;
      }
  }
}

// The new row's tables become the current ones: only the N profiles in use are copied.
void advance(int W) {
  const int N = 1 << W;
  memcpy(f, f1, sizeof(long long) * N);
  memcpy(g, g1, sizeof(int) * N);
}

// A widening row of level k: U(k), D(k+1), U(k+1), ..., D(W-1), U(W-1). Its profiles s are the
// multiples of 1 << k, the previous ones the multiples of 2 << k; f1 and g1 at other indices
// keep what they held. U(k) has no D(k) beside it, which is laid as a D(k) already covered.
void widening_row(int W, int k) {
  const int N = 1 << W, t = 1 << k;
  for (int p = 0; p < N; p += 2 * t) {
    f1[p] = neg_inf, g1[p] = 0;
    f1[p + t] = f[p], g1[p + t] = g[p];
  }
  sweep(W, k);
  advance(W);
}

// A full-width row: D(0), U(0), ..., D(W-1), U(W-1), over every profile.
void full_row(int W) {
  const int N = 1 << W;
  memcpy(f1, f, sizeof(long long) * N);
  memcpy(g1, g, sizeof(int) * N);
  sweep(W, 0);
  advance(W);
}

void test() {
  long long a[3];
  for (long long& v : a) {
    v = num("the input ends inside a test case");
    if (v < 0) fail("negative number in a test case");
    if (v > INT_MAX) fail("a number of a test case is above 2147483647");
  }
  int x = a[0], y = a[1], z = a[2];
  if (x > y) std::swap(x, y);
  if (y > z) std::swap(y, z);
  if (x > y) std::swap(x, y);
  // The two largest give the largest pairwise sum; with it within int, so is x + y below.
  if (static_cast<long long>(y) + z > INT_MAX)
    fail("two numbers of a test case sum above 2147483647");
  if (x > max_a) return;
  // x = 0 leaves a hexagon without cells: the answer is "0 1", the one empty placement, as the
  // box count gives for it. It is printed at once: no row has a cell to lay.
  if (x == 0) {
    printf("0 1\n");
    return;
  }
  if (x + y < z) z = x + y;
  const int W = 2 * x, N = 1 << W;
  // Before the first row nothing crosses, in exactly one way. Profile 0 stays reached after
  // every row (lay nothing inside it), so every profile of every row is reached from it: the
  // best values are at least 0 and minus infinity never gets into a result. Entries from N on
  // belong to wider rows and are never read.
  std::fill(f, f + N, neg_inf);
  std::fill(g, g + N, 0);
  f[0] = 0, g[0] = 1;
  for (int k = x + y - z - 1; k >= 0; --k) widening_row(W, k);
  for (int i = x; i < z; ++i) full_row(W);
  // Mirror join: the lozenges crossing the centre line are counted in both halves.
  long long best = 0;
  int cnt = 0;
  for (int m = N - 1; m >= 0; --m) {
    int r = 0;
    for (int i = 0, c = m; i < W; ++i, c >>= 1) r = r << 1 | (c & 1);
    comb(best, cnt, f[m] + f[r] - func::popcnt(m),
         static_cast<int>(static_cast<long long>(g[m]) * g[r] % func::mod));
  }
  printf("%lld %d\n", best, cnt);
}

void main() {
  const long long T = num("no test count");
  if (T < 0) fail("negative test count");
  if (T > INT_MAX) fail("the test count is above 2147483647");
  for (long long t = 0; t < T; ++t) test();
}

}  // namespace program

int main() {
  // The input is opened and its first read tried before the output is created: when it is
  // missing or cannot be read (a directory opens on Linux, but its first read fails), an old
  // output stays as it was.
  if (!freopen("geometry.in", "r", stdin)) program::fail("cannot open geometry.in");
  if (ungetc(getchar(), stdin) == EOF && ferror(stdin)) program::fail("cannot read geometry.in");
  if (!freopen("geometry.out", "w", stdout)) program::fail("cannot create geometry.out");
  program::main();
  if (fflush(stdout) != 0 || ferror(stdout)) program::fail("cannot write geometry.out");
  return 0;
}

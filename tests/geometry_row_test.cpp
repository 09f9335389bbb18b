// The solver's row step against the plain form that pairs every new profile with every previous
// one and counts the lozenges inside the row for each pair, over random tables, for every row
// type of every width up to x = 4.
#include <gtest/gtest.h>

#include <random>
#include <vector>

// The solver's own source, its main renamed.
#define main geometry_main
#include "geometry/geometry.cpp"
#undef main

namespace {

using ll = long long;

// (length, count): the lozenges inside one row and the number of ways to lay them.
struct Line {
  int len, cnt;
};
const Line none = {-2, 0};

Line join(Line a, Line b) {
  if (a.len != b.len) return a.len > b.len ? a : b;
  return {a.len, (a.cnt + b.cnt) % func::mod};
}

bool bit(int v, int j) {
  return v >> j & 1;
}

// Largest set of lozenges inside a row whose up cells cross where s is set and whose down cells
// are covered where p is set, with the number of such sets. open: the last cell is not covered
// by a lozenge inside the row; closed: it is. level = -1 for a full-width row.
Line line_count(int W, int level, int s, int p) {
  Line open = {0, 1}, closed = none;
  int j = level + 1;
  if (level < 0) {
    if (!bit(s, 0) && !bit(p, 0)) closed = {1, 1};
    j = 1;
  }
  for (; j < W; ++j) {
    Line nclosed = !bit(s, j - 1) && !bit(p, j) ? Line{open.len + 1, open.cnt} : none;
    Line nopen = join(open, closed);
    closed = !bit(s, j) && !bit(p, j) ? Line{nopen.len + 1, nopen.cnt} : none;
    open = join(nopen, nclosed);
  }
  return join(open, closed);
}

// The tables of the next row from (f, g), every own profile s against every previous one p.
void pair_step(int W, int level, const std::vector<ll>& f, const std::vector<int>& g,
               std::vector<ll>& f1, std::vector<int>& g1) {
  const int N = 1 << W, ts = level < 0 ? 1 : 1 << level, tp = level < 0 ? 1 : 2 << level;
  for (int s = N - ts; s >= 0; s -= ts) {
    ll bv = 0;
    int bc = 0;
    for (int p = N - tp; p >= 0; p -= tp) {
      Line l = line_count(W, level, s, p);
      ll v = f[p] + __builtin_popcount(s) + l.len;
      int c = static_cast<int>(static_cast<ll>(l.cnt) * g[p] % func::mod);
      if (v > bv)
        bv = v, bc = c;
      else if (v == bv)
        bc = (bc + c) % func::mod;
    }
    f1[s] = bv, g1[s] = bc;
  }
}

TEST(LineCount, SmallRows) {
  // Full row of 2 positions, nothing covered: cells D0 U0 D1 U1 hold two lozenges one way.
  EXPECT_EQ(line_count(2, -1, 0, 0).len, 2);
  EXPECT_EQ(line_count(2, -1, 0, 0).cnt, 1);
  // U0 crossing leaves D0 alone and D1 U1: one lozenge, one way.
  EXPECT_EQ(line_count(2, -1, 1, 0).len, 1);
  EXPECT_EQ(line_count(2, -1, 1, 0).cnt, 1);
  // Widening row of level 0 over 2 positions: U0 D1 U1, three free cells: one lozenge, two ways.
  EXPECT_EQ(line_count(2, 0, 0, 0).len, 1);
  EXPECT_EQ(line_count(2, 0, 0, 0).cnt, 2);
}

// Random tables as a row step meets them: f[0] reached, some profiles unreached (minus
// infinity with count 0), small values so that ties are common, counts anywhere below the
// modulus so that sums wrap.
void random_tables(std::mt19937& rng, int N, std::vector<ll>& f, std::vector<int>& g) {
  std::uniform_int_distribution<int> val(0, 4), cnt(0, func::mod - 1);
  for (int p = 0; p < N; ++p) {
    if (p && val(rng) == 0) {
      f[p] = program::neg_inf, g[p] = 0;
    } else {
      f[p] = val(rng), g[p] = cnt(rng) % 3 == 0 ? func::mod - 1 - val(rng) : cnt(rng);
    }
  }
}

TEST(RowStep, EqualsPairwiseForEveryRowType) {
  std::mt19937 rng(20261217);
  const int sentinel_count = 12345;
  for (int x = 1; x <= 4; ++x) {
    const int W = 2 * x, N = 1 << W;
    for (int level = -1; level < W; ++level) {
      for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("x " + std::to_string(x) + " level " + std::to_string(level) + " round " +
                     std::to_string(round));
        std::vector<ll> f(N), want_f(N);
        std::vector<int> g(N), want_g(N);
        random_tables(rng, N, f, g);
        pair_step(W, level, f, g, want_f, want_g);
        std::copy(f.begin(), f.end(), program::f);
        std::copy(g.begin(), g.end(), program::g);
        std::fill(program::g1, program::g1 + N, sentinel_count);
        if (level < 0)
          program::full_row(W);
        else
          program::widening_row(W, level);
        const int ts = level < 0 ? 1 : 1 << level;
        for (int s = 0; s < N; ++s) {
          if (s % ts) {  // not a profile of this row: left as it was
            EXPECT_EQ(program::g1[s], sentinel_count) << "s " << s;
            continue;
          }
          EXPECT_EQ(program::f1[s], want_f[s]) << "s " << s;
          EXPECT_EQ(program::g1[s], want_g[s]) << "s " << s;
          EXPECT_EQ(program::f[s], want_f[s]) << "s " << s;
          EXPECT_EQ(program::g[s], want_g[s]) << "s " << s;
        }
      }
    }
  }
}

}  // namespace

// The cycle solver's residue functions, matrix type and period search, compiled from the
// program's own source with its main renamed.
#define main cycle_solver_main
#include "noodle/cycle.cpp"
#undef main

#include <gtest/gtest.h>

namespace {

TEST(CycleResidues, AddSubMulPower) {
  EXPECT_EQ(add(998244352, 1), 0);
  EXPECT_EQ(add(998244352, 998244352), 998244351);
  EXPECT_EQ(sub(0, 1), 998244352);
  EXPECT_EQ(sub(5, 5), 0);
  EXPECT_EQ(mul(998244352, 998244352), 1);
  EXPECT_EQ(mul(inv2, 2), 1);
  EXPECT_EQ(power(2, 998244351), inv2);
  EXPECT_EQ(power(3, 4), 81);
  EXPECT_EQ(power(7, 0), 1);
  EXPECT_EQ(power(0, 0), 1);
}

TEST(CycleMatrix, CompareAndMultiply) {
  EXPECT_TRUE(comp(matrix(), matrix()));
  EXPECT_FALSE(comp(matrix(2, 3), matrix(3, 2)));

  matrix ones(2, 2);
  ones.cells = {{1, 1}, {1, 1}};
  matrix sq = ones * ones;
  EXPECT_EQ(sq.cells, (vector<vector<int>>{{2, 2}, {2, 2}}));

  matrix A(2, 3), B(3, 1);
  A.cells = {{1, 2, 3}, {4, 5, 6}};
  B.cells = {{7}, {8}, {9}};
  matrix R = A * B;
  EXPECT_EQ(R.rows, 2);
  EXPECT_EQ(R.cols, 1);
  EXPECT_EQ(R.cells, (vector<vector<int>>{{50}, {122}}));

  // The second term adds (p-1)^2 to an entry that already holds p-1: the sum is p.
  matrix C(1, 2), D(2, 1);
  C.cells = {{1, p - 1}};
  D.cells = {{p - 1}, {p - 1}};
  EXPECT_EQ((C * D).cells[0][0], 0);
}

// mu, lambda and the number of stored matrices of the period search, by n.
TEST(CyclePeriod, StartAndLength) {
  const int table[][4] = {{2, 1, 1, 2},    {4, 1, 1, 2},     {6, 1, 2, 3},    {8, 2, 1, 3},
                          {10, 1, 4, 5},   {12, 2, 2, 4},    {16, 3, 1, 4},   {22, 1, 10, 11},
                          {74, 1, 36, 37}, {100, 2, 20, 22}, {150, 1, 20, 21}};
  test = 5;  // the subtask id that cells() sizes the search for
  for (const auto& row : table) {
    vector<matrix> mats;
    int mu = -1, lambda = -1;
    period(fold_matrix(row[0], 1), mats, mu, lambda);
    EXPECT_EQ(mu, row[1]) << "n = " << row[0];
    EXPECT_EQ(lambda, row[2]) << "n = " << row[0];
    EXPECT_EQ(static_cast<int>(mats.size()), row[3]) << "n = " << row[0];
    // The bound that the solver checks before the search holds.
    EXPECT_LE((row[3] + 3) * static_cast<long long>(row[0]) * row[0], cells(row[0], 1));
  }
}

TEST(CyclePeriod, RowsOfNSix) {
  vector<matrix> mats;
  int mu, lambda;
  period(fold_matrix(6, 1), mats, mu, lambda);
  ASSERT_EQ(mats.size(), 3u);
  EXPECT_EQ(mats[0].cells[4], (vector<int>{0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(mats[1].cells[4], (vector<int>{0, 2, 0, 0, 2, 0}));
  EXPECT_EQ(mats[2].cells[4], (vector<int>{2, 0, 2, 2, 0, 2}));
}

}  // namespace

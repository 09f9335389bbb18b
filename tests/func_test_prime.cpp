// The utility library compiled with the modulus of the solvers, 998244353, and its decimal
// input and output.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

namespace func {
constexpr int mod = 998244353;
}
#include "func/func.h"

namespace {

int modp(int a) {
  return func::modp(a), a;
}
int modn(int a) {
  return func::modn(a), a;
}
int modpdiv2(int a) {
  return func::modpdiv2(a), a;
}

TEST(Residue, ModpSubtractsOnce) {
  const int cases[][2] = {
      {998244353, 0}, {998244352, 998244352}, {0, 0}, {1996488705, 998244352}, {-1, -1}};
  for (auto [in, out] : cases) EXPECT_EQ(modp(in), out) << in;
}

TEST(Residue, ModnAddsOnce) {
  const int cases[][2] = {{-1, 998244352}, {-998244353, 0}, {0, 0}, {5, 5}};
  for (auto [in, out] : cases) EXPECT_EQ(modn(in), out) << in;
}

TEST(Residue, Modpdiv2HalvesEverySumOfTwoResidues) {
  const int cases[][2] = {{0, 0},
                          {1, 499122177},
                          {2, 1},
                          {3, 499122178},
                          {998244352, 499122176},
                          {998244353, 0},
                          {998244354, 499122177},
                          {998244355, 1},
                          {1996488704, 998244352},
                          {1996488705, 499122176}};
  for (auto [in, out] : cases) EXPECT_EQ(modpdiv2(in), out) << in;
  // Against the product with the inverse of 2 over a spread of the whole range.
  for (long long a = 0; a < 2LL * func::mod; a += 7919 * 1009 + 1)
    EXPECT_EQ(modpdiv2(static_cast<int>(a)), a % func::mod * 499122177 % func::mod) << a;
}

TEST(Residue, Quickpow) {
  EXPECT_EQ(func::quickpow(3, 4, 1), 81);
  EXPECT_EQ(func::quickpow(2, 998244351, 1), 499122177);
  EXPECT_EQ(func::quickpow(5, 0, 2000000000), 2000000000);  // b = 0: c as given, unreduced
  EXPECT_EQ(func::quickpow(2, 3, -5), -40);                 // truncating remainders keep the sign
  EXPECT_EQ(func::quickpow(998244352, 998244352, 7), 7);    // (-1)^even
}

TEST(Bits, Popcnt) {
  const int cases[][2] = {{0, 0}, {5, 2}, {-1, 32}, {2147483647, 31}};
  for (auto [in, out] : cases) EXPECT_EQ(func::popcnt(in), out) << in;
}

// Points standard input at the given bytes, held in a file that this call makes for itself
// (tests may run in parallel processes) and removes again once standard input has it open.
void feed(const std::string& bytes) {
  std::string path = testing::TempDir() + "func_test_input_XXXXXX";
  const int fd = mkstemp(path.data());
  ASSERT_NE(fd, -1) << path;
  FILE* f = fdopen(fd, "wb");
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  FILE* in = freopen(path.c_str(), "rb", stdin);
  remove(path.c_str());
  ASSERT_NE(in, nullptr);
}

TEST(Input, ReaduintTakesBytesAboveSlashAsDigits) {
  struct {
    std::string bytes;
    int value;
  } cases[] = {{"123 ", 123},
               {"007\n", 7},
               {"-5 ", 5},
               {"1a2 ", 912},
               {"12:3 ", 1303},
               {"99999999999 ", 1215752191},  // wraps modulo 2^32
               {"\n\n  \t+42", 42},
               {"\x80\xff"
                "9 ",
                9}};  // bytes from 0x80 up separate numbers
  for (const auto& c : cases) {
    feed(c.bytes);
    int a = -1;
    EXPECT_TRUE(func::readuint<int>(a));
    EXPECT_EQ(a, c.value) << c.bytes;
  }
}

TEST(Input, ReaduintConsumesTheEndingByteOnly) {
  feed("123 x7 45");
  int a = 0;
  ASSERT_TRUE(func::readuint<int>(a));
  EXPECT_EQ(a, 123);
  EXPECT_EQ(getchar(), 'x');
  ASSERT_TRUE(func::readuint<int>(a));
  EXPECT_EQ(a, 7);
  ASSERT_TRUE(func::readuint<int>(a));  // the last number ends at the end of input
  EXPECT_EQ(a, 45);
}

TEST(Input, ReaduintStopsAtEndOfInput) {
  for (const char* bytes : {"", "  \n-+ \n"}) {
    feed(bytes);
    int a = 17;
    EXPECT_FALSE(func::readuint<int>(a)) << bytes;
    EXPECT_EQ(a, 17);
  }
}

std::string written(int a, bool newline) {
  fflush(stdout);
  testing::internal::CaptureStdout();
  newline ? func::writelnuint<int>(a) : func::writeuint(a);
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

TEST(Output, WriteuintDecimalWithoutPadding) {
  EXPECT_EQ(written(0, false), "0");
  EXPECT_EQ(written(100, false), "100");
  EXPECT_EQ(written(2147483647, false), "2147483647");
  EXPECT_EQ(written(-1294967296, false), "-1294967296");
  EXPECT_EQ(written(-2147483647 - 1, false), "-2147483648");
  EXPECT_EQ(written(7, true), "7\n");
}

}  // namespace

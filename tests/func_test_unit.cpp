// The utility library compiled with the modulus 1, as the echo program compiles it.
#include <gtest/gtest.h>

namespace func {
constexpr int mod = 1;
}
#include "func/func.h"

namespace {

TEST(UnitModulus, ResiduesCollapse) {
  for (int a : {1, 2, 1000}) {
    int b = a;
    func::modp(b);
    EXPECT_EQ(b, a - 1);
  }
  for (int a : {-1, -7}) {
    int b = a;
    func::modn(b);
    EXPECT_EQ(b, a + 1);
  }
  int zero = 0;
  func::modp(zero);
  func::modn(zero);
  EXPECT_EQ(zero, 0);
}

TEST(UnitModulus, QuickpowIsZeroForPositiveExponents) {
  EXPECT_EQ(func::quickpow(3, 4, 1), 0);
  EXPECT_EQ(func::quickpow(12345, 1, 99), 0);
  EXPECT_EQ(func::quickpow(3, 0, 99), 99);
}

}  // namespace

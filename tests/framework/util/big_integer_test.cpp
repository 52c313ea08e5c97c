/*
 * Checks that scaling and interpolating big integers by a decimal factor keeps every digit and
 * drops just the fraction.
 */
#include "framework/util/big_integer_extensions.h"

#include <gtest/gtest.h>

namespace {

using Lumora::BigInteger;
using Lumora::Decimal;
using Lumora::ToDecimal;
namespace ME = Lumora::MathExtensions;

TEST(BigIntegerExtensions, ExactScalingTruncatesTowardZero) {
  // 10 * 0.15 is 1.5 and becomes 1; the negative product becomes -1, where rounding down would
  // give -2.
  EXPECT_EQ(ME::Multiply(10, ToDecimal(0.15)), 1);
  EXPECT_EQ(ME::Multiply(-10, ToDecimal(0.15)), -1);
  EXPECT_EQ(ME::Multiply(10, ToDecimal(-0.15)), -1);
  EXPECT_EQ(ME::Multiply(7, ToDecimal(1e20)), BigInteger("700000000000000000000"));
  EXPECT_EQ(ME::Multiply(3, ToDecimal(1.0 / 3)), 0) << "0.999999999999999";
  const BigInteger huge("123456789012345678901234567890");
  EXPECT_EQ(ME::Multiply(huge, Decimal("0.5")), BigInteger("61728394506172839450617283945"));
  // The largest decimal: every digit of the product is kept.
  EXPECT_EQ(ME::Multiply(huge, Lumora::DecimalMax()),
            BigInteger("9781254543359367270846859965809479057038566663887345743150"));
  EXPECT_EQ(ME::Multiply(BigInteger("10000000000000000000000000000000"), Decimal("1e-28")), 1000);
  EXPECT_EQ(ME::LerpTo(100, 200, Decimal("0.25")), 125);
  // The step is cut before it is added: -100 * 0.255 = -25.5 becomes -25, and 200 - 25 = 175.
  EXPECT_EQ(ME::LerpTo(200, 100, Decimal("0.255")), 175) << "174.5 toward zero";
  EXPECT_EQ(ME::Multiply(0, Decimal("3.5")), 0);
}

}  // namespace

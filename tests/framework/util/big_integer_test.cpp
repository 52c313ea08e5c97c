#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/big_integer_extensions.h"

namespace {

using Lumora::BigInteger;
using Lumora::Decimal;
namespace ME = Lumora::MathExtensions;

TEST(Decimal, DoublesKeepFifteenDigits) {
  struct Case {
    double value;
    const char* text;
    int scale;
  };
  for (const Case& c : {Case{0.15, "0.15", 2}, Case{-2.5, "-2.5", 1}, Case{100, "100", 0},
                        Case{0.1 + 0.2, "0.3", 1}, Case{1.0 / 3, "0.333333333333333", 15},
                        Case{123456789012345678.0, "123456789012346000", 0}, Case{0, "0", 0}}) {
    const Decimal d = Decimal::FromDouble(c.value);
    EXPECT_EQ(d.ToString(), c.text) << c.value;
    EXPECT_EQ(d.Scale(), c.scale) << c.value;
  }
  EXPECT_THROW(Decimal::FromDouble(1e40), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::nan("")), std::overflow_error);
  EXPECT_THROW(Decimal::Parse("1.2.3"), std::invalid_argument);
  EXPECT_EQ(Decimal::Parse("-0.0500").ToString(), "-0.05");

  // The words: a mantissa of 2^64 + 5 at scale 3, negative.
  const auto bits = Decimal::Parse("-18446744073709551.621").GetBits();
  EXPECT_EQ(bits[0], 5);
  EXPECT_EQ(bits[1], 0);
  EXPECT_EQ(bits[2], 1);
  EXPECT_EQ(static_cast<std::uint32_t>(bits[3]), 0x80030000u);
}

TEST(BigIntegerExtensions, ExactScalingTruncatesTowardZero) {
  EXPECT_EQ(ME::Multiply(10, Decimal::FromDouble(0.15)), BigInteger(1));
  EXPECT_EQ(ME::Multiply(-10, Decimal::FromDouble(0.15)), BigInteger(-1));
  EXPECT_EQ(ME::Multiply(10, Decimal::FromDouble(-0.15)), BigInteger(-1));
  const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
  EXPECT_EQ(ME::Multiply(huge, Decimal::Parse("0.5")).ToString(), "61728394506172839450617283945");
  // The largest mantissa, all three words full (the product checked by hand arithmetic).
  EXPECT_EQ(ME::Multiply(huge, Decimal::Parse("79228162514264337593543950335")).ToString(),
            "9781254543359367270846859965809479057038566663887345743150");
  EXPECT_EQ(ME::LerpTo(100, 200, Decimal::Parse("0.25")), BigInteger(125));
  EXPECT_EQ(ME::LerpTo(200, 100, Decimal::Parse("0.255")), BigInteger(175)) << "174.5 toward zero";
  EXPECT_THROW(BigInteger::Parse("12a"), std::invalid_argument);
  EXPECT_THROW(BigInteger(1) / BigInteger(0), std::domain_error);
}

}  // namespace

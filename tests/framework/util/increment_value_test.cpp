// Increment values in three precisions with their clamps and formula text, and expression values
// evaluated with x as a variable.

#include "framework/util/increment_value.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/number_text.h"
#include "framework/util/big_numbers.h"

namespace {

using namespace Lumora;
using T = IncrementValue::Type;
using C = IncrementValue::ClampType;

// Without the last two arguments the value is unclamped and the range plays no part.
IncrementValue Make(T type, float start, float delta, C clamp = C::None, RangeFloat range = {}) {
  IncrementValue v;
  v.type = type;
  v.start = start;
  v.delta = delta;
  v.clampType = clamp;
  v.range = range;
  return v;
}

TEST(IncrementValue, AddMultiplyAndPowerWithClamps) {
  // Add is start + delta * x, so 1 + 2 * 3 = 7. With Max the upper end 5 cuts it, with Min alone
  // the upper end is ignored.
  EXPECT_EQ(Make(T::Add, 1, 2).GetValue(3), 7);
  EXPECT_EQ(Make(T::Add, 1, 2, C::Max, {0, 5}).GetValue(3), 5);
  EXPECT_EQ(Make(T::Add, 1, 2, C::Min, {0, 5}).GetValue(3), 7);
  // Mult is start * delta^x: 2 * 3^2 = 18. Pow on the next line is start^(delta * x): 2^(1.5 * 2)
  // = 8.
  EXPECT_EQ(Make(T::Mult, 2, 3).GetValue(2), 18);
  EXPECT_EQ(Make(T::Pow, 2, 1.5f).GetValue(2), 8);
  // An unknown type gives the start value unchanged.
  EXPECT_EQ(Make(T(7), 4, 1.5f).GetValue(2), 4);
  // Both clamps into the ordered ends, and a value below Min gives Min.
  EXPECT_EQ(Make(T::Add, 500, 1, C::Both, {100, 0}).GetValue(0), 100);
  EXPECT_EQ(Make(T::Add, -5, 1, C::Both, {100, 0}).GetValue(0), 0);
  EXPECT_EQ(Make(T::Add, -5, 1, C(9), {100, 0}).GetValue(0), -5);
  // The factor is 3^30. The product still fits a double exactly but not a float, so computing in
  // float first would show.
  EXPECT_EQ(Make(T::Mult, 2, 3).GetValueDouble(30), 2 * 205891132094649.0);
  EXPECT_EQ(Make(T::Add, 1, 0.1f, C::Max, {0, 2}).GetValueDouble(100), 2.0);
}

TEST(IncrementValue, BigIntegersAreExact) {
  // The fractions must be added before the cut to an integer: 0.5 + 1.5 = 2, whereas cutting start
  // and delta first would give 0.
  EXPECT_EQ(Make(T::Add, 0.5f, 0.5f).GetValueBigInt(3), 2);
  EXPECT_EQ(Make(T::Add, 3, 1).GetValueBigInt(0), 3);
  EXPECT_EQ(Make(T::Mult, 10, 10).GetValueBigInt(4), 100000);
  EXPECT_EQ(Make(T::Mult, 2.5f, 3).GetValueBigInt(2), 22);  // 18 + trunc(0.5 × 9)
  EXPECT_EQ(Make(T::Mult, 3, 10).GetValueBigInt(25), BigInteger("30000000000000000000000000"));
  EXPECT_EQ(Make(T::Pow, 2, 10).GetValueBigInt(10), BigInteger(1) << 100);
  // An unknown type gives 0 here, unlike GetValue, which gives the start.
  EXPECT_EQ(Make(T(5), 2, 10).GetValueBigInt(1), 0);
  // The limit itself is truncated to 500 before it caps 100000.
  EXPECT_EQ(Make(T::Mult, 10, 10, C::Max, {0, 500.9f}).GetValueBigInt(4), 500);
  // A negative exponent has no integer result and throws instead of rounding to 0.
  EXPECT_THROW(Make(T::Pow, 2, -1).GetValueBigInt(1), std::out_of_range);
  // 10^40 is out of range and has to throw, not wrap around.
  EXPECT_THROW(Make(T::Mult, 1, 10).GetValueBigInt(40), Engine::OverflowError);
}

TEST(IncrementValue, FormulaText) {
  EXPECT_EQ(Make(T::Add, 10, 2.5f, C::Both, {0, 100}).GetFormula(),
            "f(x) = 10 + 2.5*x  , 0 <= f(x) <= 100");
  EXPECT_EQ(Make(T::Add, 1, -3).GetFormula(), "f(x) = 1 - 3*x ");
  // The plus sign is for deltas above zero, so zero is written with a minus. A negative delta
  // shows its magnitude after the sign.
  EXPECT_EQ(Make(T::Add, 1, 0).GetFormula(), "f(x) = 1 - 0*x ");
  EXPECT_EQ(Make(T::Mult, 2, 1.5f, C::Min, {3, 9}).GetFormula(), "f(x) = 2 * 1.5^x  , 3 <= f(x)");
  EXPECT_EQ(Make(T::Pow, 2, 3, C::Max, {3, 9}).GetFormula(), "f(x) = 2 ^ (3*x)  , f(x) <= 9");
  // Unknown types leave the operator part blank, and an unknown clamp still appends f(x) without
  // bounds.
  EXPECT_EQ(Make(T(4), 2, 3, C(8)).GetFormula(), "f(x) = 2    , f(x)");
}

TEST(ExpressionValue, EvaluatesWithXBoundAsAVariable) {
  EXPECT_EQ(ExpressionValue::GetValue("2*x+1", 3), 7);
  // Empty text, broken syntax and an unknown variable all give 0 instead of throwing.
  EXPECT_EQ(ExpressionValue::GetValue("", 3), 0);
  EXPECT_EQ(ExpressionValue::GetValue("2*+", 3), 0);
  EXPECT_EQ(ExpressionValue::GetValue("y+1", 3), 0);
  // Letters x inside function names stay untouched.
  EXPECT_EQ(ExpressionValue::GetValue("max(x, 10)", 3), 10);
  EXPECT_NEAR(ExpressionValue::GetValue("exp(x)", 1), 2.7182817f, 1e-6f);
  ExpressionValue v;
  v.expression = "x^2";
  // Squaring the bound value gives 2.25. Pasting -1.5 into the text could apply the minus after
  // the power and give -2.25.
  EXPECT_EQ(v.GetValue(-1.5f), 2.25f);
}

}  // namespace

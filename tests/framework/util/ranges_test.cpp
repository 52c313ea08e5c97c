// Comparison operators and numeric ranges: operators that are not one flag never hold, NaN
// compares unequal, ranges interpolate between unordered ends and round half to even.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/base/random.h"
#include "framework/util/big_numbers.h"
#include "framework/util/comparison_operator.h"
#include "framework/util/ranges.h"

namespace {

using namespace Lumora;
using Op = ComparisonOperator;

// A combined value such as Equal | Greater is not read as "either may hold": 5 > 3 is true, yet
// the result is false, and so it is for an operator with no flag set.
TEST(ComparisonOperator, EvaluatesOneOperatorAndNothingElse) {
  using ComparisionOperatorUtils::IsTrue;
  EXPECT_FALSE(IsTrue(Op::Equal | Op::Greater, 5, 3));
  EXPECT_FALSE(IsTrue(Op(0), 1, 1));
  EXPECT_TRUE(IsTrue(Op::GEqual, 2, 2));
  // NaN follows the usual floating-point rules here, so NotEqual holds against 1.0 and LEqual
  // fails even for NaN against itself.
  EXPECT_TRUE(IsTrue(Op::NotEqual, double(NAN), 1.0));
  EXPECT_FALSE(IsTrue(Op::LEqual, NAN, NAN));
  EXPECT_TRUE(IsTrue<std::uint8_t>(Op::Less, 3, 200));
  EXPECT_TRUE(IsTrue<std::int64_t>(Op::Greater, 1LL << 40, 1));
  // Decimal adds tenths exactly; in binary doubles 0.1 + 0.2 differs from 0.3 and this equality
  // would fail.
  EXPECT_TRUE(IsTrue(Op::Equal, Decimal("0.1") + Decimal("0.2"), Decimal("0.3")));
  EXPECT_EQ(ComparisionOperatorUtils::OperatorString(Op(12)), "_?_");
  EXPECT_EQ(ComparisionOperatorUtils::OperatorString(Op::NotEqual), "!=");
  EXPECT_EQ(ComparisionOperatorUtils::OperatorString(Op::LEqual), "<=");
  EXPECT_EQ(std::size(ComparisionOperatorUtils::AllOperators), 6u);

  // A default comparison must answer false, so its operator has to be assigned before the operands
  // matter.
  NumericComparison c;
  EXPECT_FALSE(c.IsTrue());
  c.a = 2;
  c.comp = Op::Greater;
  EXPECT_TRUE(c.IsTrue());
}

// Lerp and InverseLerp run from the first end to the second, while Min, Max and Clamp sort the
// ends. Unclamped, Lerp(2) is 5 + (2 - 5) x 2 = -1, and InverseLerp(8) is (8 - 5) / (2 - 5) = -1.
TEST(RangeFloat, UnorderedEndsClampAndInterpolate) {
  const RangeFloat r(5, 2);
  EXPECT_EQ(r.Min(), 2);
  EXPECT_EQ(r.Max(), 5);
  EXPECT_EQ(r.Lerp(0), 5);
  EXPECT_EQ(r.Lerp(1), 2);
  EXPECT_EQ(r.Lerp(2), 2);
  EXPECT_EQ(r.Lerp(2, true), -1);
  EXPECT_EQ(r.Clamp(7), 5);
  EXPECT_EQ(r.InverseLerp(3.5f), 0.5f);
  EXPECT_EQ(r.InverseLerp(0), 1);
  EXPECT_EQ(r.InverseLerp(8, true), -1);
  // With no span to divide by, the float range answers 0 for a value outside it too.
  EXPECT_EQ(RangeFloat(3, 3).InverseLerp(10), 0);
  EXPECT_EQ(r.Avg(), 3.5f);
  EXPECT_EQ(RangeFloat(1.5f, 3).ToString(), "1.50 - 3.00");
  EXPECT_EQ(RangeFloat(1.5f, 3).ToString(0), "2 - 3");
  for (int i = 0; i < 50; ++i) {
    const float v = r.Rnd();
    EXPECT_TRUE(v >= 2 && v <= 5);
  }
}

TEST(RangeInteger, RoundsHalfToEvenAndDrawsBothEnds) {
  // The exact results are 2.5 and 7.5, and both ties go to the even neighbour, 2 and 8.
  EXPECT_EQ(RangeInteger(0, 10).Lerp(0.25f), 2);
  EXPECT_EQ(RangeInteger(0, 10).Lerp(0.75f), 8);
  EXPECT_EQ(RangeInteger(10, 0).Lerp(0.5f), 5);
  EXPECT_EQ(RangeInteger(10, 0).Lerp(0), 10);
  EXPECT_EQ(RangeInteger(10, 0).InverseLerp(5), 0.5f);
  EXPECT_EQ(RangeInteger(4, 4).InverseLerp(5), 0);
  // A range over nearly all integers still interpolates instead of overflowing its span.
  const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  // The span here is 2^32 - 1, which does not fit an int, so the subtraction must happen in a
  // wider type.
  EXPECT_FLOAT_EQ(RangeInteger(bottom, top).Lerp(1), float(top));
  EXPECT_FLOAT_EQ(RangeInteger(bottom, top).InverseLerp(0), 0.5f);
  EXPECT_EQ(RangeInteger(10, 0).Clamp(-3), 0);
  EXPECT_EQ(RangeInteger(2, 7).ToString(), "2 - 7");
  // The fixed seed makes the draws repeatable, so the check that both ends turn up within 100
  // draws cannot fail by chance now and then.
  Engine::Random::InitState(3);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(RangeInteger(3, 3).Rnd(), 3);
    seen.insert(RangeInteger(2, 1).Rnd());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  EXPECT_EQ(RangeInteger(top - 1, top).Rnd(), top - 1);
}

TEST(RangeDouble, ClampedAndUnclampedForms) {
  const RangeDouble r(10, 20);
  EXPECT_EQ(r.Lerp(1.5), 20);
  EXPECT_EQ(r.Lerp(1.5, true), 25);
  EXPECT_EQ(r.InverseLerp(25), 1);
  EXPECT_EQ(r.InverseLerp(25, true), 1.5);
  EXPECT_EQ(r.Clamp(3), 10);
  // A NaN first end must show in Min rather than be silently replaced by the other end.
  EXPECT_TRUE(std::isnan(RangeDouble(NAN, 1).Min()));
  EXPECT_EQ(RangeDouble(0.125, 2).ToString(1), "0.1 - 2.0");
  const double v = r.Rnd();
  EXPECT_TRUE(v >= 10 && v <= 20);
}

TEST(RangeDouble, InverseLerpOfMeetingEndsFollowsTheFrameworkMath) {
  // Unlike the float range, a double range whose ends meet answers as the math helpers do.
  const RangeDouble point(2, 2);
  // The span is 0, so the sign of the offset decides: above the point the quotient is infinite and
  // clamps to 1, below it clamps to 0. At the point 0 / 0 is NaN, which the clamped form passes
  // on.
  EXPECT_EQ(point.InverseLerp(3), 1.0);
  EXPECT_EQ(point.InverseLerp(1), 0.0);
  EXPECT_TRUE(std::isnan(point.InverseLerp(2)));
  EXPECT_EQ(point.InverseLerp(3, true), INFINITY);
  EXPECT_EQ(point.Clamp(5), 2.0);
}

}  // namespace

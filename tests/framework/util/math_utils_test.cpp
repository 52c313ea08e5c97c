/*
 * Checks the scalar, grid, enum and distribution helpers, mostly at the edges where their rules
 * differ: empty ranges, whole multiples, halves, NaN, negative counts and empty input. The
 * wrapping and mirroring functions come in forms for a range from 0 and for a range from a to b,
 * and each form is tested by itself. Grid helpers count an index row by row, as y * width + x.
 * Callback walks append to a string, so that both the visited cells and their order are compared.
 * The enum test first describes its enum to the reflection system, which the stepping functions
 * rely on.
 */
#include "framework/util/math_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "framework/util/math_utils_generic.h"

namespace {

namespace MU = Lumora::MathUtils;
using Engine::RectInt;
using Engine::Vector2Int;
using Lumora::ToIntType;

TEST(MathUtils, ClampAndInterpolation) {
  // 4 is also below the minimum of 5, so testing the minimum first would give 5.
  EXPECT_EQ(MU::Clamp(4, 5, 3), 3) << "the max test comes first";
  EXPECT_EQ(MU::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(MU::Lerp(2, 4, 1.5), 4);
  EXPECT_TRUE(std::isnan(MU::Lerp(2, 4, std::nan(""))));
  EXPECT_EQ(MU::LerpUnclamped(2, 4, 1.5), 5);
  // With equal ends the results match a clamped floating-point division: 1 / 0 is infinite and
  // becomes 1, -1 / 0 becomes 0, and 0 / 0 stays NaN. The unclamped form below keeps the infinity.
  EXPECT_EQ(MU::InverseLerp(2, 2, 3), 1);
  EXPECT_EQ(MU::InverseLerp(2, 2, 1), 0);
  EXPECT_TRUE(std::isnan(MU::InverseLerp(2, 2, 2)));
  EXPECT_EQ(MU::InverseLerp(0, 4, 9), 1);
  EXPECT_EQ(MU::InverseLerpUnclamped(0.0, 4.0, 9.0), 2.25);
  EXPECT_EQ(MU::InverseLerpUnclamped(2.0f, 2.0f, 3.0f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(MU::NanInfOr(std::nanf(""), 7), 7);
  EXPECT_EQ(MU::NanInfOr(-INFINITY, 7), 7);
  EXPECT_EQ(MU::NanInfOr(2, 7), 2);
  // The last argument counts the stops, ends included: three stops from 0 to 10 are 0, 5 and 10.
  // Then 3.7 / 5 = 0.74 rounds to stop 1.
  EXPECT_FLOAT_EQ(MU::StepSnap(0, 10, 3.7f, 3), 5);
  EXPECT_FLOAT_EQ(MU::StepSnap(0, 10, 2.5f, 3), 0) << "half to even";
  EXPECT_FLOAT_EQ(MU::StepSnap(0, 10, 7.5f, 3), 10);
  // With equal ends the steps have no width, and the shared end comes back.
  EXPECT_FLOAT_EQ(MU::StepSnap(3, 3, 9, 2), 3);
}

TEST(MathUtils, WrappingAndMirroring) {
  // The C++ remainder keeps the sign, -5 % 4 = -1, so a negative one needs the count added to
  // reach 3, while -4 must stay 0. A count of zero or less gives 0.
  for (auto [value, count, expected] : std::vector<std::tuple<int, int, int>>{
           {-5, 4, 3}, {-1, 4, 3}, {9, 4, 1}, {-4, 4, 0}, {7, 0, 0}, {-8, -2, 0}}) {
    EXPECT_EQ(MU::Repeat(value, count), expected) << value << " in " << count;
  }
  EXPECT_FLOAT_EQ(MU::PingPong(1.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(MU::PingPong(2.0f, 1), 0.0f);
  EXPECT_FLOAT_EQ(MU::PingPong(-0.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(MU::PingPong(5.0f, 0), 0.0f);

  // Whole multiples land on different ends: below the range on the upper one, above it on the
  // lower one. The result can therefore equal the upper end.
  EXPECT_EQ(MU::Repeat(-2.0, 0.0, 1.0), 1.0);
  EXPECT_EQ(MU::Repeat(2.0, 0.0, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(MU::Repeat(-0.25, 0.0, 1.0), 0.75);
  EXPECT_EQ(MU::Repeat(5.0, 3.0, 3.0), 3.0);
  EXPECT_DOUBLE_EQ(MU::PingPong(3.0, 0.0, 2.0), 1.0);
  EXPECT_DOUBLE_EQ(MU::PingPong(-0.5, 0.0, 2.0), 0.5);
  EXPECT_EQ(MU::PingPong(5.0, 3.0, 3.0), 3.0);
}

// Near the int limits the whole spans no longer fit an int; the value still lands in [0, max].
// A value that no int count of spans reaches is a caller's error.
TEST(MathUtils, FloatPingPongNearTheIntLimits) {
  constexpr int big = std::numeric_limits<int>::max();
  struct Case {
    float value;
    int max;
    float expected;
  };
  // Two spans of the largest int come to about 4294967296, which no int holds. From there 3e9
  // mirrors back to 1294967296, and 1e9 lies in the first span and is unchanged.
  const Case cases[] = {
      {3e9f, big, 1294967296.0f},  // two spans up: back from 2 * max
      {-3e9f, big, 1294967296.0f},
      {2.5e9f, big, 1794967296.0f},
      {1e9f, big, 1e9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const float p = MU::PingPong(c.value, c.max);
    EXPECT_FLOAT_EQ(p, c.expected);
    // A product that wrapped round in int would typically show as a negative result.
    EXPECT_GE(p, 0.0f);
  }
  EXPECT_THROW(MU::PingPong(1e30f, 1), std::out_of_range);
  EXPECT_THROW(MU::PingPong(std::numeric_limits<float>::quiet_NaN(), 3), std::out_of_range);
}

// The mirror is a continuous triangle wave: no jump at whole spans, above or below a.
TEST(MathUtils, DoublePingPongIsContinuous) {
  EXPECT_NEAR(MU::PingPong(-1.99, 0.0, 2.0), 1.99, 1e-12);
  EXPECT_DOUBLE_EQ(MU::PingPong(-2.0, 0.0, 2.0), 2.0);
  EXPECT_DOUBLE_EQ(MU::PingPong(-4.0, 0.0, 2.0), 0.0);
  // 4 is one past the upper end 3, so it reflects to 2.
  EXPECT_DOUBLE_EQ(MU::PingPong(4.0, 1.0, 3.0), 2.0);
  double previous = MU::PingPong(-9.0, 1.0, 3.0);
  // The wave has a slope of 1 or -1, so neighbours differ by at most the step of 0.001. The limit
  // of 0.0011 leaves room for rounding, while a jump at a turning point would exceed it.
  for (double d = -9.0; d <= 9.0; d += 0.001) {
    const double p = MU::PingPong(d, 1.0, 3.0);
    ASSERT_GE(p, 1.0 - 1e-12);
    ASSERT_LE(p, 3.0 + 1e-12);
    ASSERT_NEAR(p, previous, 0.0011) << d;
    previous = p;
  }
}

TEST(MathUtils, PowersShapesAndStatistics) {
  EXPECT_EQ(MU::PositiveIntPow(3, 4), 81);
  EXPECT_EQ(MU::PositiveIntPow(2.0, 0), 1.0);
  // A negative exponent gives 1, like an exponent of zero, and not a fraction.
  EXPECT_EQ(MU::PositiveIntPow(5, -1), 1);
  EXPECT_EQ(MU::PositiveIntPow(1.5f, 2), 2.25f);
  EXPECT_EQ(MU::PositiveIntPow(2, 32), 0) << "wraps";
  EXPECT_FLOAT_EQ(MU::GetNormalizedBellHeight(2, 0.5f), 2);
  EXPECT_FLOAT_EQ(MU::GetNormalizedBellHeight(2, 1), 0);
  // The position is not clamped: beyond 1 the curve goes on below zero.
  EXPECT_LT(MU::GetNormalizedBellHeight(2, 1.5f), 0);

  float mean = 0, variance = 0, stdDev = 0;
  MU::CalculateBasicStatistics(std::vector<float>{2, 4, 4, 4, 5, 5, 7, 9}, mean, variance, stdDev);
  EXPECT_FLOAT_EQ(mean, 5);
  // The squared deviations add up to 32 and are divided by all 8 values, not by 7, so this is the
  // population variance.
  EXPECT_FLOAT_EQ(variance, 4);
  EXPECT_FLOAT_EQ(stdDev, 2);
  EXPECT_THROW(MU::CalculateBasicStatistics(std::vector<float>{}, mean, variance, stdDev),
               std::invalid_argument);
}

TEST(MathUtils, LayoutCounts) {
  int count = 0;
  float size = 0;
  // The fourth argument is the wanted count. Five items would be 20 long, under the minimum of 30,
  // so the count drops to 3 and false reports the change.
  EXPECT_FALSE(MU::CalculateIdealCount(100, 30, 40, 5, count, size));
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(size, 100.0f / 3);
  EXPECT_TRUE(MU::CalculateIdealCount(100, 30, 40, 2, count, size));
  // 100 / 40 = 2.5 comes out as 2 for the lowest count, so 2 is accepted although its items are 50
  // long. A wanted count of 1 is raised to 2.
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(MU::CalculateIdealCount(100, 30, 40, 1, count, size));
  EXPECT_EQ(count, 2);

  // A square grid for 10 cells needs 4 by 4, because 3 by 3 holds only 9.
  EXPECT_EQ(MU::CalculateIdealCount(10, 1, 1), Vector2Int(4, 4));
  EXPECT_EQ(MU::CalculateIdealCount(1, 1, 2), Vector2Int(1, 1));
  // A minimum ratio above the maximum, or one as small as 0.001 below, yields 1 by 1, which does
  // not hold the 10 cells asked for.
  EXPECT_EQ(MU::CalculateIdealCount(10, 2, 1), Vector2Int(1, 1));
  EXPECT_EQ(MU::CalculateIdealCount(10, 0.001f, 2), Vector2Int(1, 1));
  const Vector2Int wide = MU::CalculateIdealCount(12, 2.5f, 3.5f);
  // The rules are checked here and not one exact answer. A grid of 6 by 2 would meet them, with 12
  // cells and a ratio of 3.
  EXPECT_GE(wide.x * wide.y, 12);
  EXPECT_GE(float(wide.x) / float(wide.y), 2.5f);
  EXPECT_LE(float(wide.x) / float(wide.y), 3.5f);
}

TEST(MathUtils, GridIndicesAndWalks) {
  // Division and remainder truncate towards zero, so -1 stays in row 0 at column -1.
  EXPECT_EQ(MU::IndexToCoords(-1, 4), Vector2Int(-1, 0));
  EXPECT_EQ(MU::IndexToCoords(9, 4), Vector2Int(1, 2));
  EXPECT_THROW(MU::IndexToCoords(3, 0), std::invalid_argument);
  EXPECT_EQ(MU::CoordsToIndex(1, 2, 4), 9);
  EXPECT_EQ(MU::CoordsToIndex(Vector2Int(1, 2), 4), 9);
  EXPECT_EQ(MU::ScaleCoords({3, 1}, {4, 4}, {4, 4}, ToIntType::Floor), Vector2Int(3, 1));
  EXPECT_EQ(MU::ScaleCoords({3, 1}, {4, 4}, {2, 8}, ToIntType::Floor), Vector2Int(1, 2));
  // 3 * 2 / 4 = 1.5 rounds up to 2, which equals the new width, so callers that index with a Ceil
  // result have to allow for that.
  EXPECT_EQ(MU::ScaleCoords({3, 1}, {4, 4}, {2, 2}, ToIntType::Ceil), Vector2Int(2, 1));
  // Both values are 0.5, and the half goes to the even 0.
  EXPECT_EQ(MU::ScaleCoords({1, 1}, {4, 4}, {2, 2}, ToIntType::Round), Vector2Int(0, 0));
  EXPECT_EQ(MU::ScaleIndex(7, {4, 4}, {8, 8}, ToIntType::Floor), 22);  // (3, 1) -> (6, 2)

  std::string trace;
  const RectInt area(1, 2, 2, 2);
  MU::Recoords1D1D(5, area, [&](int from, int to) {
    trace += std::to_string(from) + ">" + std::to_string(to) + " ";
  });
  // Source cell (1, 3) in a grid 5 wide is 3 * 5 + 1 = 16. Targets are numbered inside the area
  // with its own width of 2, so that cell is (0, 1), or 2.
  EXPECT_EQ(trace, "11>0 16>2 12>1 17>3 ") << "x outer, y inner";
  trace.clear();
  MU::Recoords1D2D(5, area,
                   [&](int from, int x, int y) { trace += std::to_string(from + x + y) + " "; });
  // Target x and y are relative to the area: the second entry is 16 + 0 + 1 = 17.
  EXPECT_EQ(trace, "11 17 13 19 ");
  trace.clear();
  MU::Recoords2D2D(RectInt(3, 3, -1, 1),
                   [&](int sx, int sy, int, int) { trace += std::to_string(sx * 10 + sy); });
  EXPECT_EQ(trace, "") << "a negative size visits nothing";
  MU::Recoords2D1D(RectInt(1, 1, 1, 2), [&](int sx, int sy, int to) {
    trace += std::to_string(sx) + std::to_string(sy) + std::to_string(to);
  });
  EXPECT_EQ(trace, "110121");
  // An empty callback is accepted even for an area with cells; the check is that nothing is
  // thrown.
  MU::Recoords2D1D(area, {});
}

enum class Size { Small = 1, Medium = 2, Large = 5, Unlisted = 9 };

TEST(MathUtils, OrderAndEnumerationSteps) {
  // The static makes the description run once per process, even if the test is repeated. The
  // entries are out of order on purpose of the checks below: stepping follows the values 1, 2, 5
  // and not the order of entry.
  static const bool described = [] {
    Engine::TypeBuilder<Size>()
        .Entry("Large", Size::Large)
        .Entry("Small", Size::Small)
        .Entry("Medium", Size::Medium);
    return true;
  }();
  ASSERT_TRUE(described);
  int a = 5, b = 2;
  MU::Order(a, b);
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(2, 5));

  Size next{};
  EXPECT_TRUE(MU::GetNextEnum(Size::Small, false, next));
  EXPECT_EQ(next, Size::Medium);
  // Without wrapping, a step past the end returns false and leaves the output at the last entry.
  EXPECT_FALSE(MU::GetNextEnum(Size::Large, false, next));
  EXPECT_EQ(next, Size::Large);
  EXPECT_TRUE(MU::GetNextEnum(Size::Large, true, next));
  EXPECT_EQ(next, Size::Small);
  EXPECT_TRUE(MU::GetPrevEnum(Size::Small, true, next));
  EXPECT_EQ(next, Size::Large);
  // Unlisted has a value in the enum but no described entry, so there is no place to step from.
  EXPECT_FALSE(MU::ShiftEnum(Size::Unlisted, 1, true, next));
  Size value = Size::Small;
  MU::ShiftEnum(value, 2, false);
  EXPECT_EQ(value, Size::Large);
  MU::ShiftEnum(value, 1, false);
  EXPECT_EQ(value, Size::Large);
  int notEnum = 3;
  EXPECT_FALSE(MU::ShiftEnum(3, 1, true, notEnum));
}

TEST(MathUtils, Distributions) {
  const Engine::OrderedDictionary<char, float> having{{'A', 1}, {'B', 3}, {'C', 10}};
  const auto given = MU::EquityDistribute(5.0f, having);
  // The amount lifts the poorest first to a common level: A rises from 1 and B from 3 to 4.5,
  // using 3.5 + 1.5 = 5. C already has 10 and gets nothing.
  EXPECT_FLOAT_EQ(*given.Find('A'), 3.5f);
  EXPECT_FLOAT_EQ(*given.Find('B'), 1.5f);
  EXPECT_FLOAT_EQ(*given.Find('C'), 0.0f);
  EXPECT_EQ(MU::EquityDistribute(0.0f, having).Count(), 0u);
  const auto one = MU::EquityDistribute(4.0f, Engine::OrderedDictionary<char, float>{{'A', 2}});
  EXPECT_FLOAT_EQ(*one.Find('A'), 4.0f);

  const std::vector<char> ts{'A', 'B', 'C'};
  const std::function<int(const char&)> maxima = [](const char& c) { return c == 'A' ? 1 : 3; };
  const auto dealt = MU::OrderedDistribute(ts, 5, maxima);
  // Items are dealt one at a time in list order, skipping whoever is full: A, B, C, then B and C
  // again, since A may hold only 1.
  EXPECT_EQ(*dealt.Find('A'), 1);
  EXPECT_EQ(*dealt.Find('B'), 2);
  EXPECT_EQ(*dealt.Find('C'), 2);
  const auto capped = MU::OrderedDistribute(ts, 50, maxima);
  EXPECT_EQ(*capped.Find('A') + *capped.Find('B') + *capped.Find('C'), 7) << "the rest undealt";
  // Without a maximum function nobody is full, so the fourth item goes back to A.
  EXPECT_EQ(*MU::OrderedDistribute(ts, 4, std::function<int(const char&)>{}).Find('A'), 2);
  EXPECT_THROW(MU::OrderedDistribute(std::vector<char>{'A', 'A'}, 1, maxima),
               std::invalid_argument);
}

}  // namespace

/*
 * Checks how an axis range is divided into values, each mapped to a pixel position inside a
 * rectangle, and what a fresh graph holds by default. The division tests cover the three ways of
 * choosing a step and the ranges for which stepping could otherwise go on without end.
 */
#include "framework/graphics/graph.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;
using namespace Lumora::Graphing;
using Type = Axis::Divide::Type;

std::vector<double> Values(const OrderedDictionary<double, float>& d) {
  std::vector<double> v;
  for (const auto& [value, pixel] : d) v.push_back(value);
  return v;
}

Axis::Divide Of(Type type, double value = 5, int count = 5) {
  Axis::Divide d;
  d.type = type;
  d.value = value;
  d.count = count;
  return d;
}

TEST(Graph, DivisionsFollowTheirRule) {
  const Rect wide(0, 0, 500, 100);
  auto pixel = Axis::Divide().DoDivide(0, 10, wide, true);
  EXPECT_EQ(Values(pixel).size(), 11u);
  EXPECT_FLOAT_EQ(pixel.At(10.0), 500);
  // The default step is 50 pixels wide: 500 pixels give steps of exactly 1, while 480 give 10 * 50
  // / 480 = 1.04167, whose tenth step passes the end of the range.
  auto narrow = Values(Axis::Divide().DoDivide(0, 10, Rect(0, 0, 480, 100), true));
  EXPECT_NEAR(narrow.back(), 10.4167, 1e-3);

  // A count of 5 means five inner divisions, so six steps. A fixed value steps from the start and
  // adds the end once, even when a step lands on it; zero or a negative value leaves just the two
  // ends.
  struct Case {
    Axis::Divide divide;
    std::vector<double> expected;
  } cases[] = {
      {Of(Type::Count), {0, 10 / 6.0, 20 / 6.0, 5, 40 / 6.0, 50 / 6.0, 10}},
      {Of(Type::Value, 3), {0, 3, 6, 9, 10}},
      {Of(Type::Value, 5), {0, 5, 10}},
      {Of(Type::Value, 0), {0, 10}},
      {Of(Type::Value, -2), {0, 10}},
  };
  for (const Case& c : cases) {
    auto got = Values(c.divide.DoDivide(0, 10, wide, true));
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); i++) EXPECT_NEAR(got[i], c.expected[i], 1e-9);
  }
}

TEST(Graph, VerticalPixelsGrowUpwardsAndDegenerateRangesEnd) {
  auto d = Of(Type::Value, 5).DoDivide(0, 10, Rect(0, 20, 50, 100), false);
  EXPECT_FLOAT_EQ(d.At(0.0), 120);
  EXPECT_FLOAT_EQ(d.At(10.0), 20);
  auto same = Axis::Divide().DoDivide(3, 3, Rect(0, 0, 100, 100), true);
  ASSERT_EQ(same.Count(), 1u);
  // A range of zero length has no scale, so its single value gets a position that is not a number.
  EXPECT_TRUE(std::isnan(same.At(3.0)));
  // A range without end, or one whose step is lost against its values, still stops.
  EXPECT_LE(Of(Type::Value, 1).DoDivide(0, INFINITY, Rect(0, 0, 100, 100), true).Count(), 2u);
  // Near 1e12 neighbouring doubles lie about 1e-4 apart, so adding 1e-9 changes nothing and the
  // loop could never reach the end.
  EXPECT_LE(Of(Type::Value, 1e-9).DoDivide(1e12, 2e12, Rect(0, 0, 100, 100), true).Count(), 2u);
}

TEST(Graph, DefaultsAndTextStyles) {
  Graph g;
  EXPECT_EQ(g.xAxis.label, "X");
  EXPECT_EQ(g.yAxis.label, "Y");
  EXPECT_EQ(g.style.axes.divide.size, 9);
  EXPECT_EQ(g.style.label.color, Color(1, 1, 1, 1));
  TextStyle t = GraphTextStyle(13, FontStyle::BoldAndItalic, Color(1, 0, 0, 1)).GUIStyle();
  EXPECT_TRUE(t.bold);
  EXPECT_TRUE(t.italic);
  EXPECT_EQ(t.size, 13);
  EXPECT_FALSE(g.Data());
}

}  // namespace

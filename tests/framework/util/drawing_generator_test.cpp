// The hatched rectangle: outline first, then hatch lines in order of their shift, clipped to the
// rectangle, with the offset wrapped into the spacing.

#include "framework/util/drawing_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::Vector2;
using Segments = std::vector<std::pair<Vector2, Vector2>>;

Segments Lines(Vector2 from, Vector2 to, float spacing, float offset) {
  return Lumora::DrawingGenerator::GenerateCrossedRectLines(from, to, spacing, offset).ToVector();
}

const Segments kOutline = {{{0, 0}, {0, 2}}, {{0, 2}, {4, 2}}, {{4, 2}, {4, 0}}, {{4, 0}, {0, 0}}};

TEST(DrawingGenerator, OutlineThenHatchLinesFromTopLeftToBottomRight) {
  Segments expected = kOutline;
  const Segments hatch = {{{0, 2}, {0, 2}}, {{1, 2}, {0, 1}}, {{2, 2}, {0, 0}}, {{3, 2}, {1, 0}},
                          {{4, 2}, {2, 0}}, {{4, 1}, {3, 0}}, {{4, 0}, {4, 0}}};
  expected.insert(expected.end(), hatch.begin(), hatch.end());
  const auto lines = Lumora::DrawingGenerator::GenerateCrossedRectLines({0, 0}, {4, 2}, 1, 0);
  EXPECT_EQ(lines.ToVector(), expected);
  EXPECT_EQ(lines.ToVector(), expected);  // each walk starts again
}

TEST(DrawingGenerator, OffsetsWrapIntoTheSpacing) {
  const Segments half = Lines({0, 0}, {4, 2}, 1, 0.5f);
  ASSERT_EQ(half.size(), 4u + 6u);  // dx 0.5 to 5.5; -0.5 and 6.5 miss the rectangle
  EXPECT_EQ(half[4], (std::pair<Vector2, Vector2>({0.5f, 2}, {0, 1.5f})));
  EXPECT_EQ(half.back(), (std::pair<Vector2, Vector2>({4, 0.5f}, {3.5f, 0})));
  EXPECT_EQ(Lines({0, 0}, {4, 2}, 1, 3.5f), half);
  EXPECT_EQ(Lines({0, 0}, {4, 2}, 1, -0.25f), Lines({0, 0}, {4, 2}, 1, 0.75f));

  // A spacing wider than the rectangle only narrows the offset's wrap.
  EXPECT_EQ(Lines({0, 0}, {2, 2}, 10, 3).size(), 4u);
  const Segments single = Lines({0, 0}, {2, 2}, 10, 0);
  ASSERT_EQ(single.size(), 5u);
  EXPECT_EQ(single[4], (std::pair<Vector2, Vector2>({0, 2}, {0, 2})));
}

TEST(DrawingGenerator, NoSpacingGivesOnlyTheOutline) {
  EXPECT_EQ(Lines({0, 0}, {4, 2}, 0, 0), kOutline);
  EXPECT_EQ(Lines({0, 0}, {4, 2}, NAN, 0), kOutline);
  EXPECT_EQ(Lines({1, 1}, {1, 3}, 1, 0).size(), 4u);
}

TEST(DrawingGenerator, HatchingEndsWhenItCannotMoveOnOrHasNoEnd) {
  // Far from the origin a tiny spacing is lost to rounding: one line, then the walk ends.
  EXPECT_LE(Lines({1e8f, 0}, {1e8f + 4, 2}, 1e-3f, 0).size(), 5u);
  EXPECT_LE(Lines({0, 0}, {4, 2}, -1, 0).size(), 5u);
  EXPECT_EQ(Lines({0, 0}, {INFINITY, 2}, 1, 0).size(), 4u);
}

}  // namespace

// Line rasterisation: the plain and the anti-aliased cell orders of a table of segments.

#include "framework/util/bresenham.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector2Int;
using Cells = std::vector<Vector2Int>;

// Whole lists are compared, so the order of the cells counts as well as which cells are touched.
TEST(Bresenham, PlainAndAntiAliasedCells) {
  struct Case {
    Vector2Int from, to;
    Cells plain, aa;
  };
  // On the way to (4, 1) the line is at height 0.5 over x = 2, and the plain order already takes
  // the upper cell there. The anti-aliased order lists both rows for x = 1 to 3. Points and lines
  // along an axis gain no extra cells, and a diagonal gains the cells beside its steps.
  const Case cases[] = {
      {{2, 2}, {2, 2}, {{2, 2}}, {{2, 2}}},
      {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {{0, 0},
       {4, 1},
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}},
       {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 1}}},
      {{0, 0},
       {3, 3},
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}},
      {{0, 0},
       {-3, 2},
       {{0, 0}, {-1, 1}, {-2, 1}, {-3, 2}},
       {{0, 0}, {-1, 0}, {-1, 1}, {-2, 1}, {-2, 2}, {-3, 2}}},
  };
  for (const Case& c : cases) {
    const auto plain = Lumora::Bresenham::SegmentCoordinates(c.from, c.to);
    EXPECT_EQ(plain.ToVector(), c.plain) << c.from << " to " << c.to;
    EXPECT_EQ(plain.ToVector(), c.plain);  // a second read starts again
    EXPECT_EQ(Lumora::Bresenham::SegmentCoordinatesAA(c.from, c.to).ToVector(), c.aa)
        << c.from << " to " << c.to;
  }
}

}  // namespace

/*
 * Checks the 2D polygon helpers with small shapes worked out by hand, and with GEOS as an
 * independent judge for random rings and swept rectangles. Polygons are plain point lists whose
 * last point joins back to the first, while polylines stay open. Clockwise is meant with y
 * pointing up, so (0, 0), (0, 1), (1, 1), (1, 0) runs clockwise. The tests share no state, and the
 * random rings come from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/base/lazy_sequence.h"
#include "framework/util/math_2d_utils.h"
#include "geos_reference.h"

namespace {

namespace M2 = Lumora::Math2DUtils;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;
using Points = std::vector<Vector2>;

// Order counts: the same outline started at another corner is a mismatch. Sizes are compared
// first, so the loop can index both lists with i.
testing::AssertionResult NearPoints(const Points& got, const Points& expected) {
  if (got.size() != expected.size()) return testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Written as a negated less-than because a NaN coordinate compares false and is then reported
    // as a failure.
    if (!(std::fabs(got[i].x - expected[i].x) < 1e-5f &&
          std::fabs(got[i].y - expected[i].y) < 1e-5f)) {
      return testing::AssertionFailure()
             << "point " << i << ": " << got[i] << " vs " << expected[i];
    }
  }
  return testing::AssertionSuccess();
}

TEST(Math2DPolygons, BoundsAndAverages) {
  EXPECT_EQ(M2::GetVectorsRect(Points{}), Rect());
  // x runs from -2 to 1 and y from 3 to 7, hence a width of 3 and a height of 4.
  EXPECT_EQ(M2::GetVectorsRect(Points{{1, 5}, {-2, 3}, {0, 7}}), Rect(-2, 3, 3, 4));
  EXPECT_EQ(M2::GetVectorsRect(Engine::LazySequence<Vector2>::From(Points{{1, 1}})),
            Rect(1, 1, 0, 0));
  EXPECT_EQ(M2::GetVectorsRect(Vector2(1, 5), Vector2(-2, 3), Vector2(0, 7)), Rect(-2, 3, 3, 4));
  EXPECT_EQ(M2::GetVectorsRect(std::vector<Vector2Int>{{2, 2}, {4, -1}}), Rect(2, -1, 2, 3));
  EXPECT_EQ(M2::GetVectorsRect(std::vector<Vector2Int>{}), Rect());
  EXPECT_EQ(M2::AverageVectors({{0, 0}, {2, 4}}), Vector2(1, 2));
  EXPECT_EQ(M2::AverageVectors({}), Vector2(0, 0));
}

TEST(Math2DPolygons, WindingAgreesWithGeos) {
  const Points square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_TRUE(M2::IsPolyClockwise(square));
  EXPECT_FALSE(M2::IsPolyClockwise(Points(square.rbegin(), square.rend())));
  // Two points enclose no area either, yet give false, unlike the three collinear points below.
  EXPECT_FALSE(M2::IsPolyClockwise({{0, 0}, {1, 1}}));
  EXPECT_TRUE(M2::IsPolyClockwise({{0, 0}, {1, 1}, {2, 2}})) << "no area counts as clockwise";

  // Random star-shaped (simple) rings in either direction.
  GeosReference::Context geos;
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 300; ++i) {
    Points ring(3 + i % 8);
    const int n = static_cast<int>(ring.size());
    for (int k = 0; k < n; ++k) {
      // Each angle stays in the first 80% of its own slice of the circle, so the angles strictly
      // increase and the edges cannot cross.
      const float angle = 6.2831853f * (k + 0.8f * unit(rng)) / n;
      const float radius = 1 + 9 * unit(rng);
      ring[k] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    // Odd rounds turn the ring round, so both answers are exercised.
    if (i % 2) std::reverse(ring.begin(), ring.end());
    ASSERT_EQ(M2::IsPolyClockwise(ring), !geos.IsCounterClockwise(ring)) << i;
  }
}

TEST(Math2DPolygons, OutwardsAndThickOutlines) {
  const Points square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Points out = M2::GetPolyOutwards(square);
  // These are offsets and not positions: corner (0, 0) gets (-1, -1), one unit outwards for each
  // of its two edges, so the length is the square root of 2 and not 1.
  EXPECT_TRUE(NearPoints(out, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}));
  // Either winding points outwards.
  const Points reversed{{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  // The result follows the order of the input points, here starting at (1, 0).
  EXPECT_TRUE(NearPoints(M2::GetPolyOutwards(reversed), {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}));

  // The width counts to each side of the line. The outline goes along the right side first and
  // returns along the left, and the ends are not lengthened.
  EXPECT_TRUE(
      NearPoints(M2::ExpandPolyline({{0, 0}, {2, 0}}, 1), {{0, -1}, {2, -1}, {2, 1}, {0, 1}}));
  const Points bend = M2::ExpandPolyline({{0, 0}, {2, 0}, {2, 2}}, 0.5f);
  ASSERT_EQ(bend.size(), 6u);
  // With n points, point k has its two sides at k and 2n - 1 - k, so the middle one of three sits
  // at 1 and 4.
  EXPECT_TRUE(NearPoints({bend[1], bend[4]}, {{2.5f, -0.5f}, {1.5f, 0.5f}})) << "the mitred corner";
  EXPECT_EQ(M2::ExpandPolyline({{3, 3}}, 1), (Points{{3, 3}}));
}

TEST(Math2DPolygons, RemoveSmallSelfCrossings) {
  // A bow tie at the top right: edges (3 -> 4) and (1 -> 2) cross.
  const Points crossed{{0, 0}, {0, 4}, {4, 3}, {3, 4}, {4, 0}};
  const Points cleaned = M2::RemovePolygonIntersections(crossed);
  EXPECT_LT(cleaned.size(), crossed.size());
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    for (std::size_t j = i + 2; j < cleaned.size(); ++j) {
      // Neighbouring edges share a corner and would be reported as meeting. Starting j at i + 2
      // skips most of them, and this skips the first and last edge, which are neighbours across
      // the wrap.
      if (i == 0 && j == cleaned.size() - 1) continue;
      std::optional<Vector2> x;
      bool overlap = false;
      M2::SegmentsIntersect(cleaned[i], cleaned[i + 1], cleaned[j],
                            cleaned[(j + 1) % cleaned.size()], x, overlap);
      EXPECT_FALSE(x) << "edges " << i << " and " << j << " still cross";
    }
  }
  const Points square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  EXPECT_EQ(M2::RemovePolygonIntersections(square), square);
  EXPECT_EQ(M2::RemovePolygonIntersections({{0, 0}, {1, 1}, {1, 0}}).size(), 3u);
  // A ring folded on itself many times never drops below a triangle.
  Points zigzag;
  for (int i = 0; i < 12; ++i) zigzag.push_back({float(i % 2 ? 4 : -4), float(i)});
  EXPECT_GE(M2::RemovePolygonIntersections(zigzag).size(), 3u);
}

TEST(Math2DPolygons, SweptRectangleAgreesWithGeos) {
  EXPECT_EQ(M2::RectOffsetIntoPolygon(Rect(0, 0, 1, 1), {-2, 0}),
            M2::RectOffsetIntoPolygon(Rect(-2, 0, 1, 1), {2, 0}));
  // A move along one axis leaves four corners, and the outline starts at the lowest x and y of the
  // whole sweep.
  EXPECT_EQ(M2::RectOffsetIntoPolygon(Rect(0, 0, 1, 1), {-2, 0}),
            (Points{{-2, 0}, {-2, 1}, {1, 1}, {1, 0}}));
  EXPECT_EQ(M2::RectOffsetIntoPolygon(Rect(0, 0, 1, 1), {0, 0}),
            (Points{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));

  // Every direction: a clockwise outline whose area is the hull of the two rectangles.
  GeosReference::Context geos;
  const Rect r(1, 2, 3, 2);
  for (float ox : {-2.0f, 0.0f, 1.5f}) {
    for (float oy : {-3.0f, 0.0f, 2.5f}) {
      const Points swept = M2::RectOffsetIntoPolygon(r, {ox, oy});
      const Rect moved(r.x + ox, r.y + oy, r.width, r.height);
      auto corners = [](Rect q) {
        return Points{
            {q.xMin(), q.yMin()}, {q.xMin(), q.yMax()}, {q.xMax(), q.yMax()}, {q.xMax(), q.yMin()}};
      };
      EXPECT_TRUE(M2::IsPolyClockwise(swept)) << ox << ", " << oy;
      // For example, the offset (1.5, 2.5) sweeps 3 * 2 + 1.5 * 2 + 2.5 * 3 = 16.5.
      EXPECT_NEAR(geos.Area(geos.Polygon(swept)),
                  geos.HullArea(geos.Polygon(corners(r)), geos.Polygon(corners(moved))), 1e-4)
          << ox << ", " << oy;
    }
  }
}

}  // namespace

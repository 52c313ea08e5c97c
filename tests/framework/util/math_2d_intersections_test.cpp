/*
 * Checks the plane geometry helpers first on small cases with answers worked out by hand, then on
 * seeded random shapes. The fixed cases pin the conventions at the borders: parallel and vertical
 * lines, segments of no length, points on edges, polygons of fewer than three points. In two of
 * the random tests GEOS gives the expected answer, and cases where rounding or an edge convention
 * could tip the result are left out of the comparison. The third builds its segments around a
 * known crossing, so it needs no reference. Fixed seeds keep the random sequence the same from run
 * to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "framework/util/math_2d_utils.h"
#include "geos_reference.h"

namespace {

namespace M2 = Lumora::Math2DUtils;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;

// Collects the two out parameters of an intersection call, so that a result can be compared in one
// expression.
struct Crossing {
  std::optional<Vector2> point;
  bool overlap = false;
};

Crossing Segments(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  Crossing x;
  M2::SegmentsIntersect(a, b, c, d, x.point, x.overlap);
  return x;
}

TEST(Math2DIntersections, LinesAndTheirOverlapFlag) {
  std::optional<Vector2> x;
  // Starts as true so that the first call has to clear it; a function that left it alone would
  // fail.
  bool overlap = true;
  // Lines are given as a point and a direction, so these two run side by side, one unit apart in
  // y.
  M2::LinesIntersect({0, 0}, {1, 1}, {0, 1}, {1, 1}, x, overlap);
  EXPECT_FALSE(x);
  EXPECT_FALSE(overlap);
  M2::LinesIntersect({0, 0}, {1, 1}, {2, 2}, {3, 3}, x, overlap);
  EXPECT_FALSE(x);
  EXPECT_TRUE(overlap);
  // The first line is vertical and has no finite slope. The second is level at y = 2, so they meet
  // at (0, 2).
  M2::LinesIntersect({0, 0}, {0, 1}, {-1, 2}, {1, 0}, x, overlap);
  ASSERT_TRUE(x);
  EXPECT_EQ(*x, Vector2(0, 2));
  M2::LinesIntersect({0, 5}, {0, 1}, {0, 1}, {0, -3}, x, overlap);
  EXPECT_TRUE(overlap) << "one vertical line";

  const Crossing apart = Segments({0, 0}, {1, 0}, {2, 0}, {3, 0});
  EXPECT_FALSE(apart.point);
  // The flag says that both lie on one line, not that the segments touch: these have a gap from 1
  // to 2.
  EXPECT_TRUE(apart.overlap);
  // The lines meet at (1.5, 1.5), past the end of both segments.
  EXPECT_FALSE(Segments({0, 0}, {1, 1}, {3, 0}, {2, 1}).point) << "the lines cross outside";

  M2::LineSegmentIntersect({-5, -5}, {1, 1}, {0, 2}, {2, 0}, x, overlap);
  ASSERT_TRUE(x);
  EXPECT_EQ(*x, Vector2(1, 1));
  // The segment lies on x + y = 4 and would meet the line at (2, 2), but its x ends at 1.
  M2::LineSegmentIntersect({-5, -5}, {1, 1}, {0, 4}, {1, 3}, x, overlap);
  EXPECT_FALSE(x);

  // The two corners may come in any order. They span 0 to 2 by 0 to 1, and the border y = 1 still
  // counts as inside.
  EXPECT_TRUE(M2::IsPointInSegmentRect({1, 1}, {2, 0}, {0, 1}));
  EXPECT_FALSE(M2::IsPointInSegmentRect({1, 1.5f}, {2, 0}, {0, 1}));
  const auto crossings =
      M2::SegmentPolyIntersect({-1, 0.5f}, {3, 0.5f}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}).ToVector();
  // The crossings come in the order of the polygon's edges, left side first. The level top and
  // bottom edges are parallel to the segment and add nothing.
  EXPECT_EQ(crossings, (std::vector<Vector2>{{0, 0.5f}, {1, 0.5f}}));
  EXPECT_EQ(M2::SegmentPolyIntersect({0, 0}, {1, 1}, {{0, 0}}).Count(), 0u);
}

TEST(Math2DIntersections, ParallelTests) {
  // Opposite directions count as parallel, and vertical ones have to work without a slope.
  EXPECT_TRUE(M2::AreParallel(Vector2(0, 2), Vector2(0, -1)));
  EXPECT_TRUE(M2::AreParallel(Vector2(2, 4), Vector2(1, 2)));
  EXPECT_FALSE(M2::AreParallel(Vector2(0, 1), Vector2(1, 0)));
  struct Case {
    Vector2Int a, b;
    bool parallel;
  };
  for (const Case& c :
       {Case{{3, 1}, {1, 0}, false}, Case{{2, 4}, {1, 2}, true}, Case{{0, 3}, {0, -2}, true},
        Case{{0, 0}, {0, 5}, false}, Case{{0, 0}, {0, 0}, true}, Case{{2, -4}, {-1, 2}, true},
        Case{{0, 1}, {1, 1}, false}, Case{{3, 1}, {6, 3}, false}}) {
    // Integer division would give slope 0 for {3, 1}, {1, 0} and {6, 3} alike, so the cases that
    // expect false need an exact comparison. A zero vector is parallel to another zero vector but
    // not to {0, 5}.
    EXPECT_EQ(M2::AreParallel(c.a, c.b), c.parallel) << c.a << " " << c.b;
  }
}

TEST(Math2DIntersections, PointTests) {
  // The point lies on the edge from (0, 0) to (1, 0). It counts as inside for this
  // counterclockwise order but not for the clockwise one below, so edge points depend on the
  // winding. Interior points do not.
  EXPECT_TRUE(M2::IsPointInTriangle({0.5f, 0}, {0, 0}, {1, 0}, {0, 1}));
  EXPECT_FALSE(M2::IsPointInTriangle({0.5f, 0}, {0, 0}, {0, 1}, {1, 0}));
  EXPECT_TRUE(M2::IsPointInTriangle({0.2f, 0.2f}, {0, 0}, {0, 1}, {1, 0}));
  EXPECT_TRUE(M2::IsPointOnSegment({1, 1}, {0, 0}, {2, 2}));
  EXPECT_FALSE(M2::IsPointOnSegment({1, 1.1f}, {0, 0}, {2, 2}));
  // On the line but beyond the end.
  EXPECT_FALSE(M2::IsPointOnSegment({3, 3}, {0, 0}, {2, 2}));
  // Axis-parallel segments are tested on their varying coordinate.
  EXPECT_TRUE(M2::IsPointOnSegment({1, 0}, {0, 0}, {2, 0}));
  // The ends run downwards here, so the range check must not assume that the first end is the
  // smaller.
  EXPECT_TRUE(M2::IsPointOnSegment({3, -1}, {3, 2}, {3, -4}));
  EXPECT_FALSE(M2::IsPointOnSegment({1, 0.01f}, {0, 0}, {2, 0}));
  EXPECT_FALSE(M2::IsPointOnSegment({2.5f, 0}, {0, 0}, {2, 0}));
  EXPECT_TRUE(M2::IsPointOnSegment({1, 1}, {1, 1}, {1, 1}));

  const std::vector<Vector2> square{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  EXPECT_TRUE(M2::IsPointInPoly({1, 1}, square, true));
  EXPECT_FALSE(M2::IsPointInPoly({1, 2}, square, true)) << "the top edge is outside the bounds";
  // Fewer than three points are still handled: none contains nothing, one is compared as a point,
  // and two act as a segment.
  EXPECT_FALSE(M2::IsPointInPoly({1, 1}, {}, false));
  EXPECT_TRUE(M2::IsPointInPoly({1, 1}, {{1, 1}}, false));
  EXPECT_TRUE(M2::IsPointInPoly({1, 0}, {{0, 0}, {2, 0}}, false));
}

TEST(Math2DIntersections, DistancesAndClosestPoints) {
  // The projection falls at (0, 3), past the end, and is pulled back to (0, 2).
  EXPECT_EQ(M2::ClosestPointOnSegment({5, 3}, {0, 0}, {0, 2}), Vector2(0, 2));
  EXPECT_EQ(M2::ClosestPointOnSegment({1, 1}, {0, 0}, {0, 2}), Vector2(0, 1));
  EXPECT_EQ(M2::ClosestPointOnSegment({1, 1}, {3, 3}, {3, 3}), Vector2(3, 3));
  // A line with a zero direction shrinks to its base point; the projection must not divide by the
  // zero length.
  EXPECT_EQ(M2::ClosestPointOnLine({1, 5}, {0, 0}, {0, 0}), Vector2(0, 0));
  EXPECT_FLOAT_EQ(M2::PointToLineSquared({3, 4}, {0, 0}, {1, 0}), 16);
  EXPECT_FLOAT_EQ(M2::PointToRectSquared({1, 1}, Rect(0, 0, 2, 2)), 0);
  // The point is 3 to the right and 1 below: 9 + 1 = 10.
  EXPECT_FLOAT_EQ(M2::PointToRectSquared({5, -1}, Rect(0, 0, 2, 2)), 10);
  // Collinear segments measure their gap; overlapping ones touch.
  EXPECT_FLOAT_EQ(M2::SegmentToSegmentSquared({0, 0}, {1, 0}, {3, 0}, {4, 0}), 4);
  EXPECT_FLOAT_EQ(M2::SegmentToSegmentSquared({0, 0}, {2, 0}, {1, 0}, {4, 0}), 0);
  // The first segment is a single point. The nearest point on the other is (3, 0), not one of its
  // ends, so the square is 9 and not 25.
  EXPECT_FLOAT_EQ(M2::SegmentToSegmentSquared({0, 0}, {0, 0}, {3, 4}, {3, -4}), 9);
}

// Whole numbers are exact in a float, and the small grid makes shared ends and collinear segments
// likely enough to be met.
Vector2 RandomPoint(std::mt19937& rng, int span) {
  std::uniform_int_distribution<int> d(-span, span);
  return Vector2(float(d(rng)), float(d(rng)));
}

// Seeded random segments on a whole-number grid against GEOS: every crossing that GEOS finds
// away from the segments' ends is found near the same place, and nothing is found where GEOS
// sees none.
TEST(Math2DIntersections, SegmentCrossingsAgreeWithGeos) {
  GeosReference::Context geos;
  std::mt19937 rng(1234);
  int crossings = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vector2 a = RandomPoint(rng, 20), b = RandomPoint(rng, 20);
    const Vector2 c = RandomPoint(rng, 20), d = RandomPoint(rng, 20);
    if (a == b || c == d) continue;
    const auto s1 = geos.Line(a, b), s2 = geos.Line(c, d);
    const auto expected = geos.Crossing(s1, s2);
    const Crossing got = Segments(a, b, c, d);
    // At an end, rounding may decide either way, so such crossings are neither required nor
    // forbidden. Exact comparison works because the ends are whole numbers.
    const bool atEnd =
        expected && (*expected == a || *expected == b || *expected == c || *expected == d);
    if (expected && !atEnd) {
      ++crossings;
      ASSERT_TRUE(got.point) << a << b << c << d;
      ASSERT_NEAR(got.point->x, expected->x, 1e-3) << a << b << c << d;
      ASSERT_NEAR(got.point->y, expected->y, 1e-3) << a << b << c << d;
    } else if (!geos.Intersects(s1, s2)) {
      ASSERT_FALSE(got.point) << a << b << c << d;
    }
    // The squared distance agrees whatever the case, collinear segments included.
    const double gap = geos.Distance(s1, s2);
    // The allowed error grows with the squared gap, since a float carries a relative error; the 1
    // keeps some room when the gap is 0.
    ASSERT_NEAR(M2::SegmentToSegmentSquared(a, b, c, d), gap * gap, 1e-3 * (1 + gap * gap))
        << a << b << c << d;
    const double toPoint = geos.Distance(geos.Point(c), s1);
    ASSERT_NEAR(M2::PointToSegmentSquared(c, a, b), toPoint * toPoint, 1e-3 * (1 + toPoint))
        << c << a << b;
  }
  // Guards against a run in which hardly any pair crosses and the checks above would pass without
  // testing much.
  EXPECT_GT(crossings, 500);
}

// A segment that crosses a horizontal one is always found, whatever the rounding of its slope.
TEST(Math2DIntersections, HorizontalSegmentsKeepTheirCrossings) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> coord(-50, 50);
  for (int i = 0; i < 5000; ++i) {
    const float y = coord(rng);
    const Vector2 h1(coord(rng), y), h2(coord(rng), y);
    // The middle of the horizontal segment, so the crossing stays away from its ends.
    const float x = std::min(h1.x, h2.x) + std::fabs(h2.x - h1.x) * 0.5f;
    // At least 0.1 below the horizontal and at most 5 to either side, so the crossing segment is
    // never level itself. Its other end mirrors this one through the midpoint.
    const Vector2 a(x - coord(rng) * 0.1f, y - std::fabs(coord(rng)) - 0.1f);
    const Vector2 b(2 * x - a.x, 2 * y - a.y);  // through (x, y)
    // Both argument orders, because the level segment may take a different path as the first or
    // the second one.
    for (const Crossing& got : {Segments(a, b, h1, h2), Segments(h1, h2, a, b)}) {
      ASSERT_TRUE(got.point) << a << b << h1 << h2;
      // Exact on purpose: the point has to carry the horizontal segment's own y, not one
      // recomputed from the other's slope.
      EXPECT_EQ(got.point->y, y);
    }
    std::optional<Vector2> line;
    bool overlap = false;
    // This function takes a direction, not a second point, hence the difference.
    M2::LineSegmentIntersect(a, b - a, h1, h2, line, overlap);
    ASSERT_TRUE(line) << a << b << h1 << h2;
  }
}

// Points in random star-shaped polygons and triangles against GEOS, away from the edges.
TEST(Math2DIntersections, PointInPolygonAgreesWithGeos) {
  GeosReference::Context geos;
  std::mt19937 rng(77);
  std::uniform_real_distribution<float> unit(0, 1), coord(-12, 12);
  for (int shape = 0; shape < 200; ++shape) {
    std::vector<Vector2> poly;
    // Runs through 3 to 11 corners, so every ninth shape is a triangle.
    const int n = 3 + shape % 9;
    for (int k = 0; k < n; ++k) {
      // Each corner uses at most 0.8 of its own slice of the circle. The angles therefore keep
      // rising and the outline does not cross itself, however the radii between 2 and 10 fall.
      const float angle = 6.2831853f * (k + 0.8f * unit(rng)) / n;
      const float radius = 2 + 8 * unit(rng);
      poly.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const auto polygon = geos.Polygon(poly);
    for (int k = 0; k < 50; ++k) {
      const Vector2 p(coord(rng), coord(rng));
      const auto point = geos.Point(p);
      bool nearEdge = false;
      for (int e = 0; e < n && !nearEdge; ++e) {
        // Points this close to an edge are skipped, as there the answer depends on rounding and on
        // the edge convention.
        nearEdge = geos.Distance(point, geos.Line(poly[e], poly[(e + 1) % n])) < 1e-3;
      }
      if (nearEdge) continue;
      const bool inside = geos.Contains(polygon, point);
      ASSERT_EQ(M2::IsPointInPoly(p, poly, false), inside) << p;
      // Away from the edges the bounds check must not change the answer, so both settings are
      // compared with the same reference.
      ASSERT_EQ(M2::IsPointInPoly(p, poly, true), inside) << p;
      if (n == 3) {
        // The corners are also passed in reverse below, since interior points have to be found
        // with either winding.
        ASSERT_EQ(M2::IsPointInTriangle(p, poly[0], poly[1], poly[2]), inside) << p;
        ASSERT_EQ(M2::IsPointInTriangle(p, poly[2], poly[1], poly[0]), inside) << p;
      }
    }
  }
}

}  // namespace

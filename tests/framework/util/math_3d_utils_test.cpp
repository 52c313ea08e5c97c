/*
 * Checks the 3D geometry helpers: projections, closest points of segments, ground triangles,
 * splines, bounding boxes and averages. Most expected values are small enough to work out by hand.
 * The segment code is also run on 300 generated cases against a slow numeric search that shares
 * none of its formulas. Degenerate input, such as segments of no length, parallel pairs and empty
 * lists, has defined results that are pinned here. The random tests set their seeds first, so a
 * failing case can be repeated.
 */
#include "framework/util/math_3d_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/base/quaternion.h"
#include "engine/base/random.h"
#include "framework/util/box_extensions.h"

namespace {

namespace M3 = Lumora::Math3DUtils;
using Engine::Bounds;
using Engine::BoundsInt;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector3Int;

// The tolerance applies to each axis separately and includes its limit. A NaN fails, since it
// compares false.
testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.z - b.z) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << a << " vs " << b;
}

TEST(Math3DUtils, ProjectionsOntoLinesAndSegments) {
  // A vector pointing against the direction projects to zero and not to a negative multiple.
  EXPECT_TRUE(Near(M3::ProjectForward({0, 0, -1}, {0, 0, 1}), Vector3::zero));
  // The length of the direction has no influence: (2, 0, 0) gives the same answer as (1, 0, 0)
  // would.
  EXPECT_TRUE(Near(M3::ProjectForward({1, 1, 0}, {2, 0, 0}), {1, 0, 0}));
  EXPECT_EQ(M3::ProjectPointOnLine({1, 5, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(1, 0, 0));
  // The third argument is a direction and not a second point. With a zero direction the line
  // shrinks to its origin, which is returned.
  EXPECT_EQ(M3::ProjectPointOnLine({1, 5, 0}, {3, 3, 3}, {0, 0, 0}), Vector3(3, 3, 3));
  // The vector runs from the point to the line: (1, 0, 0) - (1, 5, 0).
  EXPECT_EQ(M3::PointToLine({1, 5, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(0, -5, 0));

  Vector3 proj;
  float factor = 0;
  EXPECT_TRUE(M3::ProjectPointOnSegment({1, 5, 0}, {0, 0, 0}, {2, 0, 0}, proj, factor));
  EXPECT_EQ(proj, Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(factor, 0.5f);
  // Past the end the call returns false but still reports the unclamped factor, 3 / 2 = 1.5.
  // ClosestPointOnSegment below clamps it to 1 and returns the end point.
  EXPECT_FALSE(M3::ProjectPointOnSegment({3, 0, 0}, {0, 0, 0}, {2, 0, 0}, proj, factor));
  EXPECT_FLOAT_EQ(factor, 1.5f);
  EXPECT_EQ(M3::ClosestPointOnSegment({3, 0, 0}, {0, 0, 0}, {2, 0, 0}, factor), Vector3(2, 0, 0));
  EXPECT_FLOAT_EQ(factor, 1);
  // Segments of no length, or nearly none, are their start point.
  for (Vector3 end : {Vector3(1, 1, 1), Vector3(1, 1, 1.000001f)}) {
    EXPECT_TRUE(M3::ProjectPointOnSegment({5, 0, 0}, {1, 1, 1}, end, proj, factor));
    EXPECT_EQ(proj, Vector3(1, 1, 1));
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(M3::ClosestPointOnSegment({5, 0, 0}, {1, 1, 1}, end, factor), Vector3(1, 1, 1));
  }
}

TEST(Math3DUtils, SegmentPairs) {
  // Starting at -1, outside the valid range, proves that the zeros expected below were written by
  // the call.
  float r1 = -1, r2 = -1;
  EXPECT_FLOAT_EQ(M3::SegmentsShortestPath({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, r1, r2), 1);
  // Parallel segments that run side by side have many nearest pairs, and this tie goes to the
  // start points.
  EXPECT_EQ(r1, 0);
  EXPECT_EQ(r2, 0);
  EXPECT_FLOAT_EQ(M3::SegmentsShortestPath({0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, r1, r2), 1);
  EXPECT_FLOAT_EQ(r1, 0.5f);
  EXPECT_FLOAT_EQ(r2, 0.5f);
  // A second segment of no length: the nearest point of the first.
  EXPECT_FLOAT_EQ(M3::SegmentsShortestPath({0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {3, 2, 0}, r1, r2), 4);
  EXPECT_FLOAT_EQ(r1, 0.75f);
  EXPECT_EQ(r2, 0);
  // Two points: the difference (2, 1, -1) gives 4 + 1 + 1 = 6.
  EXPECT_FLOAT_EQ(M3::SegmentsShortestPath({1, 1, 1}, {1, 1, 1}, {3, 2, 0}, {3, 2, 0}, r1, r2), 6);

  Vector3 x;
  // The segments pass one unit apart and still count as intersecting. The answer is midway between
  // the nearest points (1, 0, 0) and (1, 0, 1).
  EXPECT_TRUE(M3::SegmentsApproxIntersect({0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, x));
  EXPECT_EQ(x, Vector3(1, 0, 0.5f));
  EXPECT_FALSE(M3::SegmentsApproxIntersect({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, x));
  // A failed call sets the point to zero, so the earlier (1, 0, 0.5) does not survive.
  EXPECT_EQ(x, Vector3::zero);
  // The lines would cross at x = 3, but the first segment ends at x = 2.
  EXPECT_FALSE(M3::SegmentsApproxIntersect({0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {3, 1, 0}, x));
}

// The closest points of two segments against a brute-force search: the squared distance is
// convex in the two parameters, so nested ternary searches find its minimum.
TEST(Math3DUtils, ShortestPathAgreesWithBruteForce) {
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> coord(-5, 5);
  std::uniform_int_distribution<int> whole(-5, 5);
  auto point = [&] { return Vector3(coord(rng), coord(rng), coord(rng)); };
  // Small whole numbers are exact in a float, so a direction built from them by doubling stays
  // exactly parallel.
  auto grid = [&] { return Vector3(float(whole(rng)), float(whole(rng)), float(whole(rng))); };
  for (int i = 0; i < 300; ++i) {
    // Some segments of no length, and some exactly parallel pairs on whole numbers.
    const bool parallel = i % 5 == 0;
    const Vector3 a = parallel ? grid() : point();
    const Vector3 b = i % 10 == 1 ? a : parallel ? grid() : point();
    const Vector3 c = parallel ? grid() : point();
    const Vector3 d = i % 7 == 0 ? c : parallel ? c + (b - a) * 2.0f : point();
    auto at = [&](double s, double t) {
      const Vector3 p = a + (b - a) * float(s), q = c + (d - c) * float(t);
      return double((p - q).sqrMagnitude());
    };
    // The lowest squared distance from the point at s to the second segment. Taking the minimum
    // over t keeps the function convex in s, which the outer search depends on.
    auto best = [&](double s) {
      double lo = 0, hi = 1;
      for (int k = 0; k < 100; ++k) {
        // Each round drops a third of the interval, the one next to the worse probe. After 100
        // rounds the interval is far narrower than float precision.
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        (at(s, m1) < at(s, m2) ? hi : lo) = at(s, m1) < at(s, m2) ? m2 : m1;
      }
      return at(s, (lo + hi) / 2);
    };
    double lo = 0, hi = 1;
    for (int k = 0; k < 100; ++k) {
      const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (best(m1) < best(m2)) {
        hi = m2;
      } else {
        lo = m1;
      }
    }
    const double expected = best((lo + hi) / 2);
    float r1 = 0, r2 = 0;
    const float got = M3::SegmentsShortestPath(a, b, c, d, r1, r2);
    // The slack is absolute near zero and relative for larger values, which covers the float
    // rounding inside at().
    ASSERT_NEAR(got, expected, 1e-3 * (1 + expected)) << i;
    // The returned parameters are judged by the distance they give and not by their own values,
    // because parallel pairs have many equally good answers.
    ASSERT_NEAR(got, at(r1, r2), 1e-3 * (1 + expected)) << i;
    ASSERT_TRUE(r1 >= 0 && r1 <= 1 && r2 >= 0 && r2 <= 1) << i;

    float factor = 0;
    const Vector3 q = M3::ClosestPointOnSegment(c, a, b, factor);
    double nearest = 1e30;
    for (int k = 0; k <= 20000; ++k) {
      // A segment here is at most about 17.4 long, so the samples lie less than 0.001 apart and
      // miss the true minimum by far less than the tolerance.
      nearest = std::min(nearest, double((a + (b - a) * (k / 20000.0f) - c).sqrMagnitude()));
    }
    ASSERT_NEAR((q - c).sqrMagnitude(), nearest, 2e-3 * (1 + nearest)) << i;
  }
}

TEST(Math3DUtils, GroundTrianglesAndSplines) {
  // Only x and z count, so a height of 99 changes nothing.
  EXPECT_TRUE(M3::IsPointInTriangle({0.2f, 99, 0.2f}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(M3::IsPointInTriangle({0.8f, 0, 0.8f}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
  Engine::Random::InitState(11);
  const Vector3 a(0, 1, 0), b(4, 1, 0), c(0, 1, 2);
  int left = 0;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 p = M3::RandomPointInTriangle(a, b, c);
    ASSERT_TRUE(M3::IsPointInTriangle(p, a, b, c)) << p;
    ASSERT_FLOAT_EQ(p.y, 1);
    left += p.x < 2 ? 1 : 0;
  }
  // The part right of x = 2 is the same triangle at half size, so it has a quarter of the area. Of
  // 2000 points about 1500 fall to the left, with a standard deviation near 19, which makes 100 a
  // wide margin.
  EXPECT_NEAR(left, 1500, 100) << "three quarters of the area lies left of x = 2";

  const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 1), p3(4, 0, 1);
  EXPECT_TRUE(Near(M3::GetCatmullRomPosition(0, p0, p1, p2, p3), p1));
  EXPECT_TRUE(Near(M3::GetCatmullRomPosition(1, p0, p1, p2, p3), p2));
  // Half way the weights are -1, 9, 9 and -1 sixteenths: for x, (0 + 9 + 27 - 4) / 16 = 2.
  EXPECT_TRUE(Near(M3::GetCatmullRomPosition(0.5f, p0, p1, p2, p3), {2, 2.25f, 0.5f}));
}

TEST(Math3DUtils, BoxesAroundPointsAndBoxes) {
  const Bounds one = M3::GetBounds(std::vector<Vector3>{{1, 2, 3}});
  EXPECT_EQ(one.center, Vector3(1, 2, 3));
  EXPECT_EQ(one.extents, Vector3::zero);
  const Bounds some = M3::GetBounds(std::vector<Vector3>{{1, 2, 3}, {-1, 4, 3}, {0, 0, 5}});
  EXPECT_EQ(some.min(), Vector3(-1, 0, 3));
  EXPECT_EQ(some.max(), Vector3(1, 4, 5));
  EXPECT_EQ(M3::GetBounds(std::vector<Vector3>{}).extents, Vector3::zero);
  EXPECT_EQ(M3::GetBounds(std::vector<Vector3Int>{{1, 2, 3}, {-1, 4, 3}}),
            BoundsInt({-1, 2, 3}, {2, 2, 0}));
  EXPECT_EQ(M3::GetBounds(std::vector<Vector3Int>{}), BoundsInt());

  // The second box spans x from 2 to 4 and y from -2 to 2, as Bounds takes a centre and a full
  // size.
  const Bounds u = M3::UnionBounds({Bounds({0, 0, 0}, {2, 2, 2}), Bounds({3, 0, 0}, {2, 4, 2})});
  EXPECT_EQ(u.min(), Vector3(-1, -2, -1));
  EXPECT_EQ(u.max(), Vector3(4, 2, 1));
  EXPECT_EQ(M3::UnionBounds(std::vector<Bounds>{}).center, Vector3::zero);
  EXPECT_EQ(M3::UnionBounds({Bounds({5, 5, 5}, {2, 2, 2}), Bounds()}).min(), Vector3(0, 0, 0))
      << "a zero box counts as the origin";

  const Matrix4x4 turn =
      Matrix4x4::TRS({0, 0, 0}, Engine::Quaternion::Euler(0, 0, 90), Vector3::one);
  // Matrices apply in the order given: the centre moves to (2, 0, 0) and then turns to (0, 2, 0).
  // The other order would end at (1, 1, 0).
  const Bounds moved = M3::ApproxTransformBounds(Bounds({1, 0, 0}, {2, 2, 2}),
                                                 Matrix4x4::Translate({1, 0, 0}), turn);
  EXPECT_TRUE(Near(moved.center, {0, 2, 0}));
  EXPECT_TRUE(Near(moved.extents, {1, 1, 1}));
  EXPECT_EQ(M3::AverageVectors({{0, 0, 0}, {2, 4, 6}}), Vector3(1, 2, 3));
  EXPECT_EQ(M3::AverageVectors(std::vector<Vector3>{}), Vector3::zero);
  // The sequence forms read a lazy pass, such as a box's corners.
  const auto corners = Lumora::MathExtensions::GetCorners(Bounds({1, 1, 1}, {2, 2, 2}));
  // The box spans 0 to 2 on each axis, so its half size and the average of its corners are both
  // (1, 1, 1).
  EXPECT_EQ(M3::GetBounds(corners).extents, Vector3(1, 1, 1));
  EXPECT_EQ(M3::AverageVectors(corners), Vector3(1, 1, 1));
}

}  // namespace

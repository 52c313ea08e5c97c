/*
 * Checks the edge rules and arithmetic of rectangles, boxes, planes and rays, in float and integer
 * forms. Most cases put a point or shape exactly on a border, because that is where the types
 * differ: rectangles and integer boxes leave out their max edge, while float boxes include every
 * face. Several tests apply a chain of setters to one object, so each expected value builds on the
 * line before and the statements can't be reordered. Rays meet boxes and planes through a distance
 * that is written on a miss too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/bounds.h"
#include "engine/base/plane.h"
#include "engine/base/ray.h"
#include "engine/base/rect.h"
#include "math_near.h"

namespace {

using namespace Engine;
using MathTest::Near;

TEST(Rect, ContainsItsMinEdgesButNotItsMaxEdges) {
  const Rect r(0, 0, 2, 2);
  const struct {
    Vector2 p;
    bool in;
  } cases[] = {{{0, 0}, true},  {{1.999f, 1.999f}, true}, {{2, 1}, false},
               {{1, 2}, false}, {{-0.001f, 1}, false},    {{1, 1}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.in) << c.p;

  // A negative size spans the same area only when inverse rectangles are allowed.
  const Rect flipped(2, 2, -2, -2);
  // The origin is at (2, 2) and the size is negative, so the rectangle spans 0 to 2. Unless
  // inverse rectangles are allowed, nothing inside it counts. The z of the Vector3 form is
  // ignored.
  EXPECT_FALSE(flipped.Contains(Vector2(1, 1)));
  EXPECT_TRUE(flipped.Contains(Vector3(1, 1, 5), true));
  EXPECT_TRUE(flipped.Contains(Vector3(2, 2, 0), true));  // its min edge is now at 2
  EXPECT_FALSE(flipped.Contains(Vector3(0, 0, 0), true));
}

TEST(Rect, OverlapIsOpen) {
  const Rect a(0, 0, 2, 2);
  EXPECT_TRUE(a.Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_FALSE(a.Overlaps(Rect(2, 0, 2, 2)));  // shares an edge only
  // Its y runs from -3 to 0 and so only touches a at 0.
  EXPECT_FALSE(a.Overlaps(Rect(0, -3, 2, 3)));
  EXPECT_TRUE(a.Overlaps(a));
  // This one spans 1 to 3 and shares area with a, but only the call that allows inverse rectangles
  // sees it.
  EXPECT_FALSE(a.Overlaps(Rect(3, 3, -2, -2)));
  EXPECT_TRUE(a.Overlaps(Rect(3, 3, -2, -2), true));
}

TEST(Rect, SettersKeepTheOppositeEdge) {
  Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_TRUE(r.center().Equals({3, 5}));
  // The max edge at 5 stays, so the width grows from 4 to 5.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  // The max corner (5, 10) stays, which leaves a size of 4 by 9.
  r.SetMin({1, 1});
  EXPECT_EQ(r, Rect(1, 1, 4, 9));
  // Moving the centre keeps the size, while SetSize below keeps the position and so shifts the
  // centre.
  r.SetCenter({0, 0});
  EXPECT_EQ(r, Rect(-2, -4.5f, 4, 9));
  r.SetSize({1, 1});
  EXPECT_EQ(r, Rect(-2, -4.5f, 1, 1));
  // The arguments are two corners, x and y of the min and then of the max, not a size.
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_TRUE(Rect(1, 2, 3, 4).max().Equals({4, 6}));
}

TEST(Rect, NormalisedCoordinatesClampAndSurviveZeroSize) {
  const Rect r(10, 20, 100, 50);
  // 10 + 0.5 * 100 = 60 and 20 + 0.2 * 50 = 30. The next line clamps -1 to 0 and 2 to 1 before the
  // same sum.
  EXPECT_TRUE(Rect::NormalizedToPoint(r, {0.5f, 0.2f}).Equals({60, 30}));
  EXPECT_TRUE(Rect::NormalizedToPoint(r, {-1, 2}).Equals({10, 70}));
  EXPECT_TRUE(Rect::PointToNormalized(r, {35, 45}).Equals({0.25f, 0.5f}));
  EXPECT_TRUE(Rect::PointToNormalized(r, {0, 100}).Equals({0, 1}));
  // With zero width x would divide by zero, so it gives 0; y still works out as (10 - 5) / 10 =
  // 0.5.
  EXPECT_TRUE(Rect::PointToNormalized(Rect(5, 5, 0, 10), {7, 10}).Equals({0, 0.5f}));
}

TEST(RectInt, MinAndMaxFollowTheSignOfTheSize) {
  // A negative width extends left of x: 5 - 3 = 2 is the min and x itself the max.
  RectInt r(5, 5, -3, 2);
  EXPECT_EQ(r.xMin(), 2);
  EXPECT_EQ(r.xMax(), 5);
  EXPECT_EQ(r.min(), Vector2Int(2, 5));
  r.SetXMin(0);  // keeps xMax, moves x
  EXPECT_EQ(r, RectInt(0, 5, 5, 2));
  r.SetXMax(3);  // width = value - x
  EXPECT_EQ(r, RectInt(0, 5, 3, 2));
  r.SetMinMax({1, 1}, {4, 3});
  EXPECT_EQ(r, RectInt(1, 1, 3, 2));
  EXPECT_TRUE(r.center().Equals({2.5f, 2}));
}

TEST(RectInt, ContainsIsHalfOpenAndOverlapIsStrict) {
  const RectInt r(0, 0, 2, 3);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_TRUE(r.Contains({1, 2}));
  EXPECT_FALSE(r.Contains({2, 0}));
  EXPECT_FALSE(r.Contains({0, 3}));
  // Integer rectangles accept a negative size without a flag, and the included edge is the smaller
  // one, unlike the float rectangle's.
  EXPECT_TRUE(RectInt(2, 3, -2, -3).Contains({0, 0}));
  EXPECT_TRUE(r.Overlaps(RectInt(1, 1, 5, 5)));
  EXPECT_FALSE(r.Overlaps(RectInt(2, 0, 2, 2)));

  // x runs fastest, then y. The comparison is of ordered vectors, so the order is part of what is
  // promised.
  const std::vector<Vector2Int> cells = RectInt(1, 1, 2, 2).allPositionsWithin();
  const std::vector<Vector2Int> expected = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  EXPECT_EQ(cells, expected);
  EXPECT_TRUE(RectInt(0, 0, 0, 5).allPositionsWithin().empty());

  RectInt big(-2, -2, 10, 3);
  // x spans -2 to 8 and is cut to 0 to 4; y spans -2 to 1 and is cut to 0 to 1.
  big.ClampToBounds(RectInt(0, 0, 4, 4));
  EXPECT_EQ(big, RectInt(0, 0, 4, 1));
  RectInt outside(-5, 1, 2, 2);
  // x spans -5 to -3, wholly left of the limits. Both ends clamp to 0, so the width becomes 0 and
  // not negative.
  outside.ClampToBounds(RectInt(0, 0, 4, 4));
  EXPECT_EQ(outside, RectInt(0, 1, 0, 2));
}

TEST(Bounds, EndsSizeAndGrowing) {
  // The arguments are centre and full size; extents hold half the size.
  Bounds b({1, 2, 3}, {2, 4, 6});
  EXPECT_TRUE(b.extents.Equals({1, 2, 3}));
  EXPECT_TRUE(b.min().Equals({0, 0, 0}));
  EXPECT_TRUE(b.max().Equals({2, 4, 6}));
  b.Encapsulate(Vector3(-1, 1, 7));
  EXPECT_TRUE(b.min().Equals({-1, 0, 0}));
  EXPECT_TRUE(b.max().Equals({2, 4, 7}));
  // This box spans 9.5 to 10.5 in y, so only the max y grows.
  b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
  EXPECT_TRUE(b.max().Equals({2, 10.5f, 7}));
  // The amount is added to the whole size, so each face moves by half of it, here 1.
  b.Expand(2);
  EXPECT_TRUE(b.min().Equals({-2, -1, -1.5f}));
  b.SetMin({0, 0, 0});  // keeps max
  EXPECT_TRUE(b.max().Equals({3, 11.5f, 8}));
  EXPECT_TRUE(b.size().Equals({3, 11.5f, 8}));
  b.SetMinMax({1, 1, 1}, {3, 3, 3});
  EXPECT_TRUE(b.center.Equals({2, 2, 2}));
  EXPECT_TRUE(b.extents.Equals({1, 1, 1}));
}

TEST(Bounds, ContainmentClosestPointAndIntersection) {
  const Bounds b(Vector3::zero, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces included
  EXPECT_TRUE(b.Contains({0, -1, 0.5f}));
  EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
  EXPECT_TRUE(b.ClosestPoint({0.5f, 0, 0}).Equals({0.5f, 0, 0}));
  EXPECT_TRUE(b.ClosestPoint({3, -5, 0.5f}).Equals({1, -1, 0.5f}));
  // The nearest point is (1, -1, 0), so the squared distance is 4 + 4 = 8. Inside the box it is 0.
  EXPECT_EQ(b.SqrDistance({3, -3, 0}), 8.0f);
  EXPECT_EQ(b.SqrDistance({0.2f, 0, 0}), 0.0f);
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
  const Bounds b({0, 0, 5}, {2, 2, 2});
  const struct {
    Ray ray;
    bool hit;
    float distance;
  } cases[] = {
      {Ray(Vector3::zero, Vector3::forward), true, 4},
      {Ray({0, 0, 10}, Vector3::back), true, 4},
      {Ray({0, 0, 5}, Vector3::right), true, 0},      // starts inside
      {Ray(Vector3::zero, Vector3::back), false, 0},  // box behind
      {Ray({0, 2, 0}, Vector3::forward), false, 0},   // parallel, outside the slab
      {Ray({0, 1, 0}, Vector3::forward), true, 4},    // parallel, along a face
      {Ray({-3, 0, 2}, {3, 0, 3}), true, std::sqrt(8.0f)},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that a miss also writes the distance, as 0. The last row enters after
    // moving 2 in x and 2 in z, which is the square root of 8 along the ray.
    float distance = -1;
    EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit) << c.ray;
    EXPECT_NEAR(distance, c.distance, 1e-5f) << c.ray;
    EXPECT_EQ(b.IntersectRay(c.ray), c.hit);
  }
}

TEST(BoundsInt, EndsFollowTheSignOfTheSize) {
  BoundsInt b({5, 0, 0}, {-2, 3, 1});
  EXPECT_EQ(b.min(), Vector3Int(3, 0, 0));
  EXPECT_EQ(b.max(), Vector3Int(5, 3, 1));
  EXPECT_TRUE(b.center().Equals({4, 1.5f, 0.5f}));
  b.SetMin({0, 0, 0});  // keeps max
  EXPECT_EQ(b, BoundsInt({0, 0, 0}, {5, 3, 1}));
  b.SetMax({2, 2, 2});
  EXPECT_EQ(b.size, Vector3Int(2, 2, 2));
  EXPECT_TRUE(b.Contains({0, 1, 1}));
  EXPECT_FALSE(b.Contains({2, 1, 1}));
  // Position comes first, then size. Cells run along x, then y, then z.
  const std::vector<Vector3Int> cells = BoundsInt(0, 0, 0, 2, 1, 2).allPositionsWithin();
  const std::vector<Vector3Int> expected = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
  EXPECT_EQ(cells, expected);
  BoundsInt big(-1, -1, 3, 10, 3, 10);
  // x is cut from -1..9 to 0..4, y from -1..2 to 0..2 and z from 3..13 to 3..4.
  big.ClampToBounds(BoundsInt(0, 0, 0, 4, 4, 4));
  EXPECT_EQ(big, BoundsInt(0, 0, 3, 4, 2, 1));
  BoundsInt outside(9, 9, 9, 2, 2, 2);
  outside.ClampToBounds(BoundsInt(0, 0, 0, 4, 4, 4));
  EXPECT_EQ(outside.size, Vector3Int::zero);
}

TEST(Plane, SidesDistancesAndClosestPoints) {
  const Plane p(Vector3(0, 2, 0), Vector3(0, 3, 0));  // y = 3, facing up
  EXPECT_TRUE(p.normal.Equals(Vector3::up));
  // The distance is minus the dot product of the unit normal and a point on the plane, so y = 3
  // facing up gives -3. It would be wrong if the normal kept its length of 2.
  EXPECT_EQ(p.distance, -3.0f);
  EXPECT_EQ(p.GetDistanceToPoint({5, 5, 5}), 2.0f);
  EXPECT_EQ(p.GetDistanceToPoint({0, 1, 0}), -2.0f);
  EXPECT_TRUE(p.GetSide({0, 4, 0}));
  EXPECT_FALSE(p.GetSide({0, 3, 0}));
  EXPECT_TRUE(p.SameSide({0, 0, 0}, {9, 3, 9}));  // on the plane counts as the back
  EXPECT_FALSE(p.SameSide({0, 0, 0}, {0, 9, 0}));
  EXPECT_TRUE(p.ClosestPointOnPlane({1, 10, 2}).Equals({1, 3, 2}));
  EXPECT_TRUE(p.flipped().normal.Equals(Vector3::down));
  // Flipping negates both normal and distance: the plane stays where it is and signed distances
  // change sign.
  EXPECT_EQ(p.flipped().GetDistanceToPoint({0, 1, 0}), 2.0f);
  EXPECT_EQ(Plane::Translate(p, {0, 1, 0}).GetDistanceToPoint({0, 4, 0}), 0.0f);

  // Three points that run clockwise seen from above make an upward plane.
  const Plane q(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
  EXPECT_TRUE(Near(q.normal, Vector3::up));
  EXPECT_NEAR(q.distance, -1.0f, 1e-6f);
  EXPECT_TRUE(Plane(Vector3(0, 0, 5), 2.0f).normal.Equals(Vector3::forward));
}

TEST(Plane, RaycastReportsAheadBehindAndParallel) {
  const Plane p(Vector3::up, Vector3::zero);
  float enter = -1;
  EXPECT_TRUE(p.Raycast(Ray({0, 5, 0}, {0, -2, 0}), enter));
  // The ray normalises its direction, so the result is in world units: 5, not the 2.5 that a
  // direction of length 2 would give. Next, (4, -3) drops 0.6 per unit, and 3 / 0.6 = 5.
  EXPECT_EQ(enter, 5.0f);
  EXPECT_TRUE(p.Raycast(Ray({0, 3, 0}, {4, -3, 0}), enter));
  EXPECT_NEAR(enter, 5.0f, 1e-5f);
  // A plane behind gives false with a negative distance, and a parallel ray false with 0, so the
  // caller can tell them apart.
  EXPECT_FALSE(p.Raycast(Ray({0, 5, 0}, Vector3::up), enter));
  EXPECT_EQ(enter, -5.0f);
  EXPECT_FALSE(p.Raycast(Ray({0, 5, 0}, Vector3::right), enter));
  EXPECT_EQ(enter, 0.0f);
}

TEST(Ray, DirectionIsKeptNormalised) {
  Ray r({1, 0, 0}, {0, 0, 10});
  EXPECT_TRUE(r.direction().Equals(Vector3::forward));
  EXPECT_TRUE(r.GetPoint(3).Equals({1, 0, 3}));
  r.SetDirection({0, -4, 0});
  EXPECT_TRUE(r.direction().Equals(Vector3::down));
  // Zero can't be normalised; it stays zero instead of turning into NaN.
  r.SetDirection(Vector3::zero);
  EXPECT_TRUE(r.direction().Equals(Vector3::zero));
}

}  // namespace

/*
 * Checks helpers for integer and float boxes: growing, interpolation, corners, edges, planes, a
 * ray cast from inside and the enclosing box under a transform. Corners come in a fixed order with
 * z changing fastest, then y, then x, so corner i has the bits of i as x, y, z. The edge check
 * uses that numbering to name the ends of an edge. Most boxes are built from their two extreme
 * points.
 */
#include "framework/util/box_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace {

namespace ME = Lumora::MathExtensions;
using Engine::Bounds;
using Engine::BoundsInt;
using Engine::Vector3;
using Engine::Vector3Int;

// The Bounds constructor takes a centre and a size, so boxes given by their extremes go through
// SetMinMax.
Bounds MinMax(Vector3 lo, Vector3 hi) {
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

TEST(BoxExtensions, IntegerBoxes) {
  BoundsInt b({0, 0, 0}, {2, 2, 2});
  ME::Encapsulate(b, {5, 1, -1});
  // BoundsInt holds a position and a size. The point's x = 5 becomes the upper limit itself, so
  // the size is 5 and not 6; z now runs from -1 to 2, a size of 3.
  EXPECT_EQ(b, BoundsInt({0, 0, -1}, {5, 2, 3}));
  EXPECT_EQ(ME::Grown(BoundsInt({0, 0, 0}, {1, 1, 1}), 1), BoundsInt({-1, -1, -1}, {3, 3, 3}));
  const auto corners = ME::GetCorners(BoundsInt({0, 0, 0}, {1, 2, 3})).ToVector();
  EXPECT_EQ(corners.size(), 8u);
  EXPECT_EQ(corners[1], Vector3Int(0, 0, 3));
  EXPECT_EQ(corners[2], Vector3Int(0, 2, 0));
  EXPECT_EQ(corners[4], Vector3Int(1, 0, 0));
}

TEST(BoxExtensions, InterpolationAndLayout) {
  const Bounds b = MinMax({0, 0, 0}, {2, 4, 8});
  EXPECT_EQ(ME::Grown(b, 1).extents, Vector3(2, 3, 5));
  EXPECT_EQ(ME::Offset(b, {1, 1, 1}).center, Vector3(2, 3, 5));
  // The factors are clamped to 0..1 on each axis: 2 counts as 1 and gives y = 4, -1 counts as 0.
  // Unclamped they give 2 * 4 = 8 and -1 * 8 = -8.
  EXPECT_EQ(ME::InnerLerp(b, 0.5f, 2, -1), Vector3(1, 4, 0));
  EXPECT_EQ(ME::InnerLerpUnclamped(b, 0.5f, 2, -1), Vector3(1, 8, -8));
  EXPECT_EQ(ME::InnerInverseLerp(b, {1, 8, -8}, true), Vector3(0.5f, 1, 0));
  EXPECT_EQ(ME::InnerInverseLerp(b, {1, 8, -8}, false), Vector3(0.5f, 2, -1));
  // The box has no width along x, so the result there is 0 instead of a division by zero.
  EXPECT_EQ(ME::InnerInverseLerp(MinMax({1, 1, 1}, {1, 2, 2}), {3, 1, 1}, true).x, 0);
  // The x factors run from 0.5 down to 0, so the part goes from x = 1 to x = 0 and its x extent is
  // (0 - 1) / 2 = -0.5.
  const Bounds part = ME::Extract(b, {0.5f, 0, 0}, {0, 1, 0.5f}, true);
  EXPECT_EQ(part.center, Vector3(0.5f, 2, 2));
  EXPECT_EQ(part.extents, Vector3(-0.5f, 2, 2)) << "no reordering";
  EXPECT_EQ(ME::AsRect(b), Engine::Rect(0, 0, 2, 4));
  // The top-down rectangle takes its height from z, 8, where AsRect takes y, 4.
  EXPECT_EQ(ME::AsRectTopDown(b), Engine::Rect(0, 0, 2, 8));
  EXPECT_EQ(ME::Clamp(b, {-1, 5, 3}), Vector3(0, 4, 3));
  EXPECT_TRUE(ME::Contains(b, b));
  EXPECT_FALSE(ME::Contains(b, MinMax({1, 1, 1}, {3, 1, 1})));
  // The nearest face is x = 2, at 2 - 1.5 = 0.5.
  EXPECT_FLOAT_EQ(ME::InsideDistance(b, {1.5f, 2, 4}), 0.5f);
  EXPECT_EQ(ME::ClosestPointToOutside(b, {9, 9, 9}), Vector3(9, 9, 9));
  Engine::Random::InitState(5);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(b.Contains(ME::RandomPosition(b)));
}

TEST(BoxExtensions, CornersEdgesAndPlanes) {
  const Bounds unit = MinMax({0, 0, 0}, {1, 1, 1});
  const auto corners = ME::GetCorners(unit).ToVector();
  const std::vector<Vector3> expected{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                      {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
  EXPECT_EQ(corners, expected);

  // Every edge joins two corners that differ on exactly one axis, and all 12 are distinct.
  std::set<std::pair<int, int>> edges;
  // Reads a corner of the unit box as a number from 0 to 7, which works because its coordinates
  // are 0 or 1.
  auto index = [&](Vector3 v) { return int(v.x) * 4 + int(v.y) * 2 + int(v.z); };
  for (const auto& [a, b] : ME::GetEdges(unit)) {
    EXPECT_FLOAT_EQ((a - b).sqrMagnitude(), 1);
    // Ordering the two ends makes an edge listed in both directions count once. std::minmax
    // returns references to the two temporaries, and the set copies their values within the same
    // expression.
    edges.insert(std::minmax(index(a), index(b)));
  }
  EXPECT_EQ(edges.size(), 12u);

  // Two edge passes read in turn each see their own box.
  const Bounds far = MinMax({10, 10, 10}, {11, 11, 11});
  auto near = ME::GetEdges(unit), away = ME::GetEdges(far);
  // Stepping both iterators in turn would reveal a buffer shared between the two passes.
  auto a = near.begin(), b = away.begin();
  for (int i = 0; i < 12; ++i, ++a, ++b) {
    EXPECT_LE(a->first.x, 1);
    EXPECT_GE(b->first.x, 10);
  }

  const auto planes = ME::GetPlanes(unit, false).ToVector();
  ASSERT_EQ(planes.size(), 6u);
  EXPECT_EQ(planes[0].normal, Vector3(-1, 0, 0));
  EXPECT_EQ(planes[1].normal, Vector3(0, 0, -1));
  EXPECT_EQ(planes[5].normal, Vector3(0, 1, 0));
  // With false the normals point outward, so the centre lies behind every plane; with true they
  // point inward and the sign flips.
  for (const auto& p : planes) EXPECT_LT(p.GetDistanceToPoint({0.5f, 0.5f, 0.5f}), 0);
  for (const auto& p : ME::GetPlanes(unit, true)) {
    EXPECT_GT(p.GetDistanceToPoint({0.5f, 0.5f, 0.5f}), 0);
  }
}

TEST(BoxExtensions, RayFromInside) {
  const Bounds b(Vector3::zero, {2, 2, 2});
  float dist = -1;
  EXPECT_TRUE(ME::IntersectRayFromInside(b, Engine::Ray({0, 0, 0}, {1, 0, 0}), dist));
  EXPECT_FLOAT_EQ(dist, 1);
  // The start lies outside the box, which spans -1 to 1, so the call fails and resets the distance
  // to 0.
  EXPECT_FALSE(ME::IntersectRayFromInside(b, Engine::Ray({2, 0, 0}, {1, 0, 0}), dist));
  EXPECT_EQ(dist, 0);
  EXPECT_TRUE(ME::IntersectRayFromInside(b, Engine::Ray({0.5f, 0, 0}, {-1, 1, 0}), dist));
  EXPECT_NEAR(dist, std::sqrt(2.0f), 1e-5);  // the top face, before the left one
  // A ray without direction that starts on a corner still succeeds, at distance 0.
  EXPECT_TRUE(ME::IntersectRayFromInside(b, Engine::Ray({1, 1, 1}, {0, 0, 0}), dist));
  EXPECT_EQ(dist, 0);
}

TEST(BoxExtensions, EnvelopedThroughATransform) {
  Engine::Scenes::ResetAll();
  Engine::Transform& t = Engine::SceneObject::Create("box").GetTransform();
  t.SetPosition({10, 0, 0});
  t.SetRotation(Engine::Quaternion::Euler(0, 0, 90));
  t.SetLocalScale({2, 1, 1});
  const Bounds local = MinMax({0, 0, 0}, {1, 1, 1});
  const Bounds world = ME::ToEnvelopedWorld(local, t);
  // Scaling makes x run from 0 to 2. The turn by 90 degrees sends (x, y) to (-y, x), so x spans -1
  // to 0 and y spans 0 to 2; moving by 10 gives 9 to 10.
  EXPECT_NEAR(world.min().x, 9, 1e-5);
  EXPECT_NEAR(world.max().x, 10, 1e-5);
  EXPECT_NEAR(world.max().y, 2, 1e-5);
  // A quarter turn keeps the box aligned with the axes, so enclosing it adds no slack and the way
  // back restores the original.
  const Bounds back = ME::ToEnvelopedLocal(world, t);
  EXPECT_NEAR(back.min().x, 0, 1e-5);
  EXPECT_NEAR(back.max().y, 1, 1e-5);
  Engine::Scenes::ResetAll();
}

}  // namespace

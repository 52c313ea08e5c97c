// Geometry value types: barycentric weights, line and quadratic solving, padding, oriented boxes
// moved between spaces, and the plain vector copies.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/util/barycentric.h"
#include "framework/util/box_transformation.h"
#include "framework/util/line_equation.h"
#include "framework/util/padding.h"
#include "framework/util/quadratic_equation.h"
#include "framework/util/serializable_vector.h"

namespace {

using namespace Lumora;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

// The weights u, v and w belong to the first, second and third corner, so a point placed on a
// corner gives 1 for that corner and 0 for the others.
TEST(Barycentric, CornersCentroidAndOutside) {
  const Vector3 a(0, 0, 0), b(4, 0, 0), c(0, 4, 0);
  EXPECT_EQ(Barycentric(a, b, c, a).BaryVec(), Vector3(1, 0, 0));
  EXPECT_EQ(Barycentric(a, b, c, b).BaryVec(), Vector3(0, 1, 0));
  EXPECT_EQ(Barycentric(a, b, c, c).BaryVec(), Vector3(0, 0, 1));
  const Barycentric centroid(a, b, c, (a + b + c) / 3.0f);
  EXPECT_NEAR(centroid.u, 1 / 3.0f, 1e-6f);
  EXPECT_NEAR(centroid.w, 1 / 3.0f, 1e-6f);
  EXPECT_TRUE(centroid.IsInside());
  // Relative to this triangle the point has v = w = 5/4, which leaves u = 1 - 2.5 = -1.5. A
  // negative weight marks a point outside.
  const Barycentric outside(Vector2(0, 0), Vector2(4, 0), Vector2(0, 4), Vector2(5, 5));
  EXPECT_LT(outside.u, 0);
  EXPECT_FALSE(outside.IsInside());
  EXPECT_FALSE(Barycentric(a, a, a, b).IsInside());  // degenerate: non-finite weights
  const Barycentric mid(0.5f, 0.5f, 0);
  // Half of (0, 0) plus half of (2, 4). The third corner has weight 0, so its (9, 9) leaves no
  // trace.
  EXPECT_EQ(mid.Interpolate(Vector2(0, 0), Vector2(2, 4), Vector2(9, 9)), Vector2(1, 2));
  // Alpha is blended like the other channels: half of 0 plus half of 1.
  EXPECT_EQ(
      mid.Interpolate(Engine::Color(1, 0, 0, 0), Engine::Color(0, 1, 0, 1), Engine::Color::white),
      Engine::Color(0.5f, 0.5f, 0, 0.5f));
  const Barycentric rgb(Engine::Color(0, 0, 0), Engine::Color(1, 0, 0), Engine::Color(0, 1, 0),
                        Engine::Color(1, 0, 0, 0.2f));
  EXPECT_EQ(rgb.BaryVec(), Vector3(0, 1, 0));  // alpha takes no part
}

TEST(LineEquation, EvaluatesAtTheFirstReachableCoordinate) {
  const LineEquation line(Vector3(0, 0, 0), Vector3(1, 1, 0));
  // Asked for y = 2, the line has to go two steps along (1, 1, 0), which also brings x to 2.
  EXPECT_EQ(line.EvaluateAt({}, 2.0f, {}), Vector3(2, 2, 0));
  // The line never leaves z = 0, so z = 3 cannot be reached and the result is empty.
  EXPECT_FALSE(line.EvaluateAt({}, {}, 3.0f).has_value());
  EXPECT_FALSE(line.EvaluateAt().has_value());
  // The coordinates are tried in the order x, y, z, and the first usable one wins. The conflicting
  // y = 2 is ignored, not reported.
  EXPECT_EQ(line.EvaluateAt(5.0f, 2.0f, {}), Vector3(5, 5, 0));
  EXPECT_EQ(line.Evaluate(-1), Vector3(-1, -1, 0));
  EXPECT_EQ(line.ToString().rfind("l : ", 0), 0u);
}

TEST(QuadraticEquation, RootsAndCoefficientSolvers) {
  // For x^2 - 4 the roots are 2 and -2. The flag on the next line selects the second one.
  EXPECT_EQ(QuadraticEquation(1, 0, -4).FindX(), 2);
  EXPECT_EQ(QuadraticEquation(1, 0, -4).FindX(true), -2);
  // The discriminant is 0 - 16, so there is no real root, and NaN says so.
  EXPECT_TRUE(std::isnan(QuadraticEquation(1, 0, 4).FindX()));
  // With a = 0 the usual formula would divide by zero; the linear equation 2x - 4 = 0 is solved
  // instead.
  EXPECT_EQ(QuadraticEquation(0, 2, -4).FindX(), 2);
  EXPECT_TRUE(std::isnan(QuadraticEquation(0, 0, 1).FindX()));
  // Arguments are a, b and the root x: c = -(1 * 9 + 2 * 3) = -15. The next line puts the root
  // back in.
  EXPECT_EQ(QuadraticEquation::FindC(1, 2, 3), -15);
  EXPECT_EQ(QuadraticEquation(1, 2, -15).Evaluate(3), 0);
  EXPECT_EQ(QuadraticEquation(QuadraticEquation::FindA(2, -8, 2), 2, -8).Evaluate(2), 0);
  EXPECT_EQ(QuadraticEquation(1, QuadraticEquation::FindB(1, -6, 2), -6).Evaluate(2), 0);
  // At x = 0 the wanted coefficient drops out of the equation. Plain division would give an
  // infinity here, so NaN has to be returned on purpose.
  EXPECT_TRUE(std::isnan(QuadraticEquation::FindA(1, 1, 0)));
  EXPECT_TRUE(std::isnan(QuadraticEquation::FindB(1, 1, 0)));
  EXPECT_EQ(QuadraticEquation::FindX(1, 0, -9), 3);
  EXPECT_EQ(QuadraticEquation(1, 2.5f, -3).ToString(), "f(x) = 1x^2 + 2.5x + -3");
}

TEST(Padding, InsetOutsetAndBetweenTwoRects) {
  const Padding p(2, 3);
  // The first argument pads top and bottom, the second left and right. The origin moves to (3, 2)
  // and the size shrinks by 6 and 4.
  EXPECT_EQ(p.InsetRect(Rect(0, 0, 10, 10)), Rect(3, 2, 4, 6));
  EXPECT_EQ(p.OutsetRect(Rect(0, 0, 10, 10)), Rect(-3, -2, 16, 14));
  EXPECT_EQ(p.Vert(), 4);
  EXPECT_EQ(p.Horz(), 6);
  const Rect inner(2, 3, 5, 4), outer(0, 0, 10, 10);
  // Padding built from two rects is the gap between them, so insetting the outer one has to give
  // back the inner.
  EXPECT_EQ(Padding(inner, outer).InsetRect(outer), inner);
  // The order is top, bottom, left, right. The width becomes 5 - 3 - 4 = -2 and is left negative,
  // not clamped to 0.
  EXPECT_EQ(Padding(1, 2, 3, 4).InsetRect(Rect(0, 0, 5, 5)), Rect(3, 2, -2, 2));
  EXPECT_EQ(Padding().InsetRect(Rect(1, 1, 1, 1)), Rect(1, 1, 1, 1));
}

TEST(BoxTransformation, RoundTripsBetweenSpaces) {
  // Scenes are shared between tests. The reset at the start matters as well as the one at the end,
  // since a failed ASSERT returns before reaching the latter.
  Engine::Scenes::ResetAll();
  Engine::Transform& t = Engine::SceneObject::Create("box").GetTransform();
  t.SetPosition({1, 2, 3});
  t.SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  t.SetLocalScale({2, 2, 2});
  const BoxTransformation local({1, 0, 0}, {1, 2, 3}, Engine::Quaternion::identity);
  const BoxTransformation world = local.ToWorld(t);
  // The centre (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about y to (0, 0, -2), then
  // moved by (1, 2, 3) to (1, 2, 1). Another order of these steps gives another point.
  EXPECT_TRUE((world.center - Vector3(1, 2, 1)).magnitude() < 1e-5f);
  // The size is measured along the box's own axes, so it takes the scale of 2 but not the
  // rotation.
  EXPECT_EQ(world.size, Vector3(2, 4, 6));
  const BoxTransformation back = world.ToLocal(t);
  EXPECT_TRUE((back.center - local.center).magnitude() < 1e-5f);
  EXPECT_TRUE((back.size - local.size).magnitude() < 1e-5f);
  EXPECT_NEAR(Engine::Quaternion::Angle(back.orient, local.orient), 0, 1e-3f);

  const auto corners =
      BoxTransformation({0, 0, 0}, {2, 4, 6}, Engine::Quaternion::identity).GetCorners().ToVector();
  ASSERT_EQ(corners.size(), 8u);
  // Corners lie half a size from the centre. The index counts in binary with z changing fastest,
  // then y, then x, so index 1 flips z and index 2 flips y.
  EXPECT_EQ(corners[0], Vector3(-1, -2, -3));
  EXPECT_EQ(corners[1], Vector3(-1, -2, 3));
  EXPECT_EQ(corners[2], Vector3(-1, 2, -3));
  EXPECT_EQ(corners[7], Vector3(1, 2, 3));
  Engine::Scenes::ResetAll();
}

TEST(SerializableVector, ConvertsBothWays) {
  // Copy initialisation compiles only while the conversion from Vector3 stays implicit.
  const SerializableVector3 s = Vector3(1, 2, 3);
  EXPECT_EQ(s.z, 3);
  EXPECT_EQ(Vector3(s), Vector3(1, 2, 3));
  const SerializableVector2 t = Vector2(4, 5);
  EXPECT_EQ(t.GetVector(), Vector2(4, 5));
}

}  // namespace

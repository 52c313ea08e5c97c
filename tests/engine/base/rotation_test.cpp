/*
 * Pins down the conventions of the quaternion and 4x4 matrix types by checking known inputs
 * against hand-worked results. The rotation cases come first and fix handedness, turn order and
 * the handling of degenerate input; the matrix cases then build on rotations to check composition,
 * inversion, storage order and projection. Results that go through rounding are compared with Near
 * and a tolerance, while values that must come out unchanged use Equals. The cases share no state,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "math_near.h"

namespace {

using namespace Engine;
using MathTest::Near;

// The turns are about fixed axes, so the product is Y * X * Z with the rightmost factor acting
// first. Swapping two factors still passes the single-axis rows, which is why the two-axis rows
// are needed.
TEST(Quaternion, EulerIsLeftHandedAndAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, in, out;
  };
  const Case cases[] = {
      {{90, 0, 0}, Vector3::forward, Vector3::down},   // positive x pitches down
      {{0, 90, 0}, Vector3::forward, Vector3::right},  // positive y turns right
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{-90, 0, 0}, Vector3::up, Vector3::back},
      // Each of these tells the order apart from the others.
      {{90, 90, 0}, Vector3::right, Vector3::back},     // x then y; y then x would give up
      {{0, 90, 90}, Vector3::right, Vector3::up},       // z then y; y then z would give back
      {{90, 0, 90}, Vector3::right, Vector3::forward},  // z then x; x then z would give up
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler;
  }
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up)));
  // Equals tells q from -q, so these two lines also require the identity to come out with a
  // positive w.
  EXPECT_TRUE(Quaternion::Euler(0, 0, 0).Equals(Quaternion::identity));
  EXPECT_TRUE(Quaternion().Equals(Quaternion::identity));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {80, 200, 300},  {350, 0, 10},
                           {0, 0, 0},    {300, 45, 120},  {0, 180, 0},
                           {45, 0, 0},   {89.9f, 30, 20}, {270.2f, 100, 5}};
  // A round trip can return the same numbers only if they are already in the reported form: x in
  // [0, 90) or (270, 360), y and z in [0, 360). An x of 100 would not survive, since (100, 0, 0)
  // is the same rotation as (80, 180, 180). The entries 89.9 and 270.2 sit just short of the
  // poles, where the sine of the pitch hardly changes and rounding weighs most.
  for (const Vector3& e : cases) {
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_TRUE(Near(back, e, 2e-3f)) << e << " came back as " << back;
  }
  // Angles are reported in [0, 360).
  EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).eulerAngles(), {350, 340, 330}, 2e-3f));
  // Straight up or down the y and z turns merge: the rotation survives, z is reported as 0.
  const Vector3 gimbal[] = {{90, 30, 20}, {270, 10, 50}, {-90, 0, 0}};
  // Angles can't be compared here, only the rotations they build. At x = 90 only y - z matters, so
  // (90, 30, 20) equals (90, 10, 0); at x = 270 only y + z matters, so (270, 10, 50) equals (270,
  // 60, 0).
  for (const Vector3& e : gimbal) {
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_TRUE(Near(Quaternion::Euler(back), Quaternion::Euler(e), 1e-2f)) << e << " " << back;
    EXPECT_EQ(back.z, 0.0f);
  }
}

TEST(Quaternion, AngleAxisAndToAngleAxis) {
  // A zero axis names no direction, so the result is no turn at all, whatever the angle.
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero).Equals(Quaternion::identity));
  // The axis has length 5 and must be normalised first, or the result would not be a pure
  // rotation.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::forward, Vector3::right));
  float angle;
  Vector3 axis;
  // The angle comes back non-negative and the axis carries the sign: -120 about right is 120 about
  // left.
  Quaternion::AngleAxis(-120, Vector3::right).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::left));
  // Only the angle is checked, because every axis describes a turn of zero equally well.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, LookRotationFacesForwardWithUpUpwards) {
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  // Up must not be parallel to the view for it to settle the roll. Looking down with forward as up
  // is a plain pitch of 90, which carries the up axis onto forward.
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::down, Vector3::forward), Quaternion::Euler(90, 0, 0)));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero).Equals(Quaternion::identity));

  // The last two rows look along the up vector or against it. The cross product of the two is then
  // zero, so some other side axis has to be picked, and the result must still be a proper rotation
  // that faces forward.
  const struct {
    Vector3 forward, up;
  } cases[] = {{{1, 2, 3}, Vector3::up},
               {{-4, 0.5f, -1}, {0.3f, 1, 0}},
               {{0, -1, 1}, Vector3::up},
               {Vector3::up, Vector3::up},
               {{0, -3, 0}, Vector3::up}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized())) << c.forward;
    const Vector3 up = q * Vector3::up;
    EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
    // The up axis leans toward the requested up unless that is along forward.
    if (Vector3::Cross(c.forward, c.up).sqrMagnitude() > 1e-6f) {
      // Skipped for the parallel rows: the rotated up is perpendicular to forward, so its dot
      // product with the requested up would be about zero there.
      EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << c.forward;
    }
  }
}

// Lengths don't count, only directions, as the row from (0, 0, 2) to (0, 0, 5) shows. Opposite
// directions have no unique axis because their cross product is zero, so those rows need a
// fallback axis perpendicular to the start.
TEST(Quaternion, FromToRotationTurnsOneDirectionIntoTheOther) {
  const struct {
    Vector3 from, to;
  } cases[] = {{Vector3::right, Vector3::up},   {{1, 2, 3}, {-3, 0.5f, 2}},
               {Vector3::right, Vector3::left}, {Vector3::up, Vector3::down},
               {{0, 0, 2}, {0, 0, 5}},          {{1, 1, 0}, {-1, -1, 0}}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " " << c.to;
    // The turn must be exactly as large as the angle between the vectors. A rotation with an extra
    // twist about the target would pass the check above but fail this one.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero, Vector3::up).Equals(Quaternion::identity));
}

TEST(Quaternion, ProductInverseAndEquality) {
  const Quaternion a = Quaternion::Euler(10, 70, -30), b = Quaternion::Euler(-50, 5, 80);
  const Vector3 v(1, -2, 3);
  // In a product the right factor acts first, so b turns v before a does.
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * a, Quaternion::identity));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-4f));
  // The inverse divides the conjugate by the squared length, here 2 / 4 = 0.5. Returning the bare
  // conjugate would be right for unit quaternions only.
  EXPECT_TRUE(Quaternion::Inverse(Quaternion(0, 0, 0, 2)).Equals(Quaternion(0, 0, 0, 0.5f)));
  const Quaternion minusA(-a.x, -a.y, -a.z, -a.w);
  EXPECT_TRUE(a == minusA);  // the same rotation
  EXPECT_FALSE(a.Equals(minusA));
  EXPECT_FALSE(a == b);
  // The angle ignores the sign as well; without that, a and -a would seem a full turn apart.
  EXPECT_EQ(Quaternion::Angle(a, minusA), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 90, 0)), 60,
              1e-3f);
  // Normalising zero gives the identity instead of dividing by a zero length.
  EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized().Equals(Quaternion::identity));
  EXPECT_THROW(a[4], std::out_of_range);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
  const Quaternion y0 = Quaternion::identity, y90 = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(Near(Quaternion::Slerp(y0, y90, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(Near(Quaternion::Slerp(y0, y90, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Slerp clamps the fraction to [0, 1], so 3 stops at the end. The unclamped form below carries
  // on: 2 * 90 = 180.
  EXPECT_TRUE(Near(Quaternion::Slerp(y0, y90, 3.0f), y90));
  EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(y0, y90, 2.0f), Quaternion::Euler(0, 180, 0)));
  // From 10 to 350 the short way is 20 degrees through 0; the long way would put the midpoint at
  // 180. The two quaternions can have a negative dot product, in which case one has to be negated
  // before blending.
  EXPECT_TRUE(
      Near(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
           Quaternion::identity));
  EXPECT_TRUE(
      Near(Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
           Quaternion::identity));
  // Only the midpoint is compared, since there a normalised Lerp agrees with Slerp by symmetry. At
  // 0.25 it would give about 21.6 degrees instead of 22.5.
  EXPECT_TRUE(Near(Quaternion::Lerp(y0, y90, 0.5f), Quaternion::Euler(0, 45, 0)));

  EXPECT_TRUE(Near(Quaternion::RotateTowards(y0, y90, 30), Quaternion::Euler(0, 30, 0)));
  // The step is a maximum in degrees and never overshoots the target. The next line covers a start
  // already at the target, where the remaining angle to divide by is zero.
  EXPECT_TRUE(Near(Quaternion::RotateTowards(y0, y90, 200), y90));
  EXPECT_TRUE(Near(Quaternion::RotateTowards(y90, y90, 5), y90));
}

TEST(Matrix, TrsComposesScaleThenRotationThenTranslation) {
  const Vector3 p(1, 2, 3), s(2, 3, 0.5f);
  const Quaternion r = Quaternion::Euler(30, -60, 10);
  const Matrix4x4 m = Matrix4x4::TRS(p, r, s);
  const Vector3 v(-1, 0.5f, 4);
  // Unequal scales and a slanted rotation make the order visible: scaling after the turn would
  // stretch along other axes.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(v), p + r * Vector3::Scale(s, v), 1e-4f));
  EXPECT_TRUE(Near(m.MultiplyPoint(v), m.MultiplyPoint3x4(v), 1e-4f));
  // Directions take scale and rotation but no translation.
  EXPECT_TRUE(Near(m.MultiplyVector(v), r * Vector3::Scale(s, v), 1e-4f));
  EXPECT_TRUE(m == Matrix4x4::Translate(p) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s));
  // A Vector3 turned into a Vector4 has w = 0, so the 1 that a transformed point keeps is added by
  // hand.
  EXPECT_TRUE(Near(m * Vector4(v.x, v.y, v.z, 1),
                   Vector4(m.MultiplyPoint3x4(v)) + Vector4(0, 0, 0, 1), 1e-4f));

  // And comes apart again.
  EXPECT_TRUE(m.GetPosition().Equals(p));
  EXPECT_TRUE(Near(m.rotation(), r));
  EXPECT_TRUE(Near(m.lossyScale(), s, 1e-5f));
  // A rotation has determinant 1 and translation adds nothing, so the product of the scales is
  // left: 2 * 3 * 0.5 = 3.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
  EXPECT_TRUE(m.ValidTRS());
  // No rotation can mirror, so the minus sign has to be recovered in the scale. Here it belongs on
  // x, and the rotation must come back unchanged.
  const Matrix4x4 mirrored = Matrix4x4::TRS(p, r, {-2, 3, 0.5f});
  EXPECT_TRUE(Near(mirrored.lossyScale(), {-2, 3, 0.5f}, 1e-5f));
  EXPECT_TRUE(Near(mirrored.rotation(), r));
  EXPECT_FALSE(Matrix4x4::zero.ValidTRS());
}

TEST(Matrix, InverseUndoesAndSingularGivesZero) {
  const Matrix4x4 m = Matrix4x4::TRS({4, -1, 2}, Quaternion::Euler(15, 25, 35), {1, 2, 4});
  EXPECT_TRUE(m.inverse() * m == Matrix4x4::identity);
  EXPECT_TRUE(m * m.inverse() == Matrix4x4::identity);
  const Vector3 v(3, 3, -7);
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v, 1e-4f));
  // A zero scale on y flattens space and can't be undone. The answer is the zero matrix, not an
  // exception or infinities, so callers can test for it.
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse().Equals(Matrix4x4::zero));
  EXPECT_TRUE(Matrix4x4::identity.inverse().isIdentity());
  EXPECT_TRUE((m.transpose().transpose()).Equals(m));
  EXPECT_TRUE(Near(m.transpose().GetRow(3), m.GetColumn(3)));
}

TEST(Matrix, LayoutIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_FALSE(m.isIdentity());
  // An element sits at row + 4 * column, so the translation in column 3 fills 12 to 14. The
  // two-index form takes the row first: (1, 3) is 1 + 4 * 3 = 13.
  EXPECT_EQ(m.Data()[12], 7.0f);
  EXPECT_EQ(m.Data()[13], 8.0f);
  EXPECT_EQ(m.Data()[14], 9.0f);
  EXPECT_EQ(m[13], 8.0f);
  EXPECT_EQ(m(1, 3), 8.0f);
  m.SetColumn(0, {1, 2, 3, 4});
  EXPECT_EQ(m.m30, 4.0f);
  EXPECT_EQ(m.Data()[3], 4.0f);
  // Row 2 crosses the column set above and overwrites its third element; m21 is row 2, column 1.
  m.SetRow(2, {5, 6, 7, 8});
  EXPECT_EQ(m.m21, 6.0f);
  EXPECT_TRUE(m.GetRow(2).Equals({5, 6, 7, 8}));
  EXPECT_THROW(m[16], std::out_of_range);
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
  EXPECT_TRUE(Matrix4x4().isIdentity());
  // The four vectors are columns, so the translation is the last argument, not the last entry of
  // each.
  EXPECT_TRUE(
      Matrix4x4(Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), Vector4(7, 8, 9, 1))
          .Equals(Matrix4x4::Translate({7, 8, 9})));
}

TEST(Matrix, ProjectionsMapTheViewVolumeToClipSpace) {
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 101);
  // The view looks down -z; the near plane goes to -1 and the far plane to +1.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}, 1e-5f));
  // MultiplyPoint divides by w, which is what brings the far plane to 1; without the division the
  // value would be about 101.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -101}), {0, 0, 1}, 1e-4f));
  EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}, 1e-5f));  // fov 90, aspect 2
  // At depth 10 the view is 10 high and 20 wide on each side of the axis, so -20 becomes -1 and 5
  // becomes 0.5. Depth must not depend on x or y, hence the comparison with a point on the axis.
  EXPECT_TRUE(
      Near(p.MultiplyPoint({-20, 5, -10}), {-1, 0.5f, p.MultiplyPoint({0, 0, -10}).z}, 1e-5f));

  // Near and far are positive distances although the points in front have negative z.
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, -0.5f}), {1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, 2, -10}), {-1, 1, 1}));
  // Edges at 1 with the near plane at 1 make a half angle of 45 degrees, thus a field of view of
  // 90.
  const Matrix4x4 f = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 101);
  EXPECT_TRUE(f == Matrix4x4::Perspective(90, 1, 1, 101));
}

TEST(Matrix, LookAtPlacesAnObjectFacingItsTarget) {
  const Vector3 from(1, 2, 3), to(4, 2, 7);
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
  EXPECT_TRUE(m.GetPosition().Equals(from));
  // The offset (3, 0, 4) has length 5, so the target is 5 along the object's own z axis. Forward
  // is (0.6, 0, 0.8), which gives the right axis (0.8, 0, -0.6) checked below.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 5}), to, 1e-4f));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::right), Vector3(0.8f, 0, -0.6f)));
  // Inverted and with z flipped it is the camera's view matrix: the target lies down -z.
  const Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * m.inverse();
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(to), {0, 0, -5}, 1e-4f));
}

}  // namespace

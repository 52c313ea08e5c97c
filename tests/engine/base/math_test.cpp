/*
 * Checks the scalar helpers of Mathf and the float and integer vector types against values worked
 * out by hand, many of them in tables of cases. Exact comparison, through EXPECT_EQ or Equals, is
 * used where the precise result matters, and Near or EXPECT_NEAR where float rounding is expected.
 * The vectors' own == has a tolerance, which is why it isn't used to prove exact results. The
 * SmoothDamp tests feed position and velocity from one call into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "engine/base/mathf.h"
#include "engine/base/vector.h"
#include "math_near.h"

namespace {

using namespace Engine;
using MathTest::Near;
namespace M = Engine::Mathf;

TEST(Mathf, RoundHalfEvenGoesToTheEvenNeighbourOnTiesOnly) {
  struct Case {
    double in, out;
  };
  // Only true ties go to the even neighbour: 2.5 gives 2, but 2.5000001 gives 3. At 1e15 a double
  // can still hold the half, so that is a real tie. The last value is odd and so large that
  // doubles have no fractions there: adding 0.5 and flooring would push it up to the next even
  // number.
  const Case cases[] = {{0.5, 0},   {1.5, 2},           {2.5, 2},
                        {3.5, 4},   {-0.5, 0},          {-1.5, -2},
                        {-2.5, -2}, {2.4999999, 2},     {2.5000001, 3},
                        {-7.2, -7}, {1e15 + 0.5, 1e15}, {4503599627370497.0, 4503599627370497.0}};
  for (const Case& c : cases) EXPECT_EQ(M::RoundHalfEven(c.in), c.out) << c.in;
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(M::RoundHalfEven(std::nan(""))));
  EXPECT_EQ(M::RoundHalfEven(-std::numeric_limits<double>::infinity()),
            -std::numeric_limits<double>::infinity());

  // The float forms share it.
  EXPECT_EQ(M::Round(2.5f), 2.0f);
  EXPECT_EQ(M::RoundToInt(-2.5f), -2);
  EXPECT_EQ(M::RoundToInt(3.5f), 4);
  EXPECT_EQ(M::FloorToInt(-0.5f), -1);
  EXPECT_EQ(M::CeilToInt(-0.5f), 0);
}

TEST(Mathf, ToIntCheckedTruncatesAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(M::ToIntChecked(3.9), 3);
  EXPECT_EQ(M::ToIntChecked(-3.9), -3);
  EXPECT_EQ(M::ToIntChecked(2147483647.0), 2147483647);
  // The range applies to the truncated value, so a fraction past the largest int still fits. In
  // the same way -0.5 fits an unsigned type as 0.
  EXPECT_EQ(M::ToIntChecked(2147483647.9), 2147483647);
  EXPECT_EQ(M::ToIntChecked(-2147483648.0), std::numeric_limits<int>::min());
  EXPECT_EQ(M::ToIntChecked<std::int64_t>(1e12), 1000000000000LL);
  EXPECT_EQ(M::ToIntChecked<std::uint8_t>(255.5), 255);
  EXPECT_EQ(M::ToIntChecked<std::uint8_t>(-0.5), 0);
  // Starts with the first whole numbers beyond each end of int. Converting such a double directly
  // would be undefined, so the range has to be checked before the cast.
  const double bad[] = {2147483648.0, -2147483649.0, std::nan(""),
                        std::numeric_limits<double>::infinity(), 1e300};
  for (double v : bad) EXPECT_THROW(M::ToIntChecked(v), std::out_of_range) << v;
  EXPECT_THROW(M::ToIntChecked<std::uint8_t>(256.0), std::out_of_range);
  EXPECT_THROW(M::ToIntChecked<std::uint32_t>(-1.0), std::out_of_range);
  // The float rounding helpers guard the same way.
  EXPECT_THROW(M::FloorToInt(3e9f), std::out_of_range);
  EXPECT_THROW(M::RoundToInt(std::nanf("")), std::out_of_range);
}

TEST(Mathf, ClampLerpAndInverseLerp) {
  EXPECT_EQ(M::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(M::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(M::Clamp(1.0f, 2.0f, 0.0f), 2.0f);  // lower bound tested first
  EXPECT_EQ(M::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(M::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  // Lerp limits t to 0..1 and stops at 4, while LerpUnclamped goes on to 2 + 2 * 2 = 6.
  EXPECT_EQ(M::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_EQ(M::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_EQ(M::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(M::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(M::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  // Equal ends give 0 instead of a division by zero.
  EXPECT_EQ(M::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_EQ(M::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // The curve is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(M::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
  EXPECT_EQ(M::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(M::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
  // A negative step moves away from the target, from 5 to 6 with the target at 0.
  EXPECT_EQ(M::MoveTowards(5.0f, 0.0f, -1.0f), 6.0f);
  // Zero counts as positive, so Sign never yields 0 for it.
  EXPECT_EQ(M::Sign(0.0f), 1.0f);
  EXPECT_EQ(M::Sign(-0.1f), -1.0f);
  EXPECT_EQ(M::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(M::Max({3, 7, 2}), 7);
  EXPECT_EQ(M::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, WrappingAndAngles) {
  struct Case {
    float got, want;
  };
  // Repeat wraps upward, so -1 in a length of 3 becomes 2. PingPong folds back: 3 in a length of 2
  // is one past the end and gives 1. DeltaAngle takes the short way round, and a half turn comes
  // out as +180. The angle blends start from the first angle and are not wrapped afterwards: from
  // 350 halfway to 10 is 350 + 10 = 360, and from 0 halfway to 270 is -45.
  const Case cases[] = {
      {M::Repeat(-1.0f, 3.0f), 2.0f},
      {M::Repeat(7.5f, 2.5f), 0.0f},
      {M::Repeat(5.5f, 2.0f), 1.5f},
      {M::PingPong(3.0f, 2.0f), 1.0f},
      {M::PingPong(-0.5f, 2.0f), 0.5f},
      {M::PingPong(4.0f, 2.0f), 0.0f},
      {M::DeltaAngle(10.0f, 350.0f), -20.0f},
      {M::DeltaAngle(350.0f, 10.0f), 20.0f},
      {M::DeltaAngle(0.0f, 540.0f), 180.0f},
      {M::DeltaAngle(0.0f, -90.0f), -90.0f},
      {M::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
      {M::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f},
      {M::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
      {M::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NEAR(cases[i].got, cases[i].want, 1e-4f) << "case " << i;
  }
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndHonoursMaxSpeed) {
  float x = 0.0f, v = 0.0f, last = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // SmoothDamp updates v in place, and the same variable must be passed every time or the motion
    // loses its speed between steps. 200 steps of 1/60 s are over 3 s, about eleven times the
    // smoothing time.
    x = M::SmoothDamp(x, 10.0f, v, 0.3f, M::Infinity, 1.0f / 60.0f);
    ASSERT_LE(x, 10.0f);
    ASSERT_GE(x, last);  // moves one way only
    last = x;
  }
  EXPECT_NEAR(x, 10.0f, 1e-2f);

  float y = 0.0f, w = 0.0f;
  for (int i = 0; i < 100; ++i) y = M::SmoothDamp(y, 100.0f, w, 0.1f, 1.0f, 0.01f);
  EXPECT_LE(y, 1.0f + 1e-3f);  // one second at one unit per second
  EXPECT_GT(y, 0.5f);

  float z = 3.0f, u = 1.0f;
  // With no time elapsed the position and the velocity stay as they are. Deriving a speed from a
  // zero time step would divide by zero.
  EXPECT_EQ(M::SmoothDamp(z, 10.0f, u, 0.3f, M::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(u, 1.0f);
}

TEST(Mathf, ApproximatelyScalesWithTheOperands) {
  EXPECT_TRUE(M::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(M::Approximately(1.0f, 1.00001f));
  // A gap of 0.5 at one million is relatively smaller than 0.00001 at 1, which fails above.
  EXPECT_TRUE(M::Approximately(1e6f, 1e6f + 0.5f));
  // Near zero a relative tolerance shrinks to nothing, so a tiny absolute one remains: it admits
  // Epsilon but not 1e-40.
  EXPECT_TRUE(M::Approximately(0.0f, M::Epsilon));
  EXPECT_FALSE(M::Approximately(0.0f, 1e-40f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int in;
    bool is;
    int next, closest;
  };
  // A value halfway between two powers goes up: 6 gives 8 and 96 gives 128. Zero and negative
  // input give 0. A next of -1 marks the case that must throw, because the power after 2^30
  // doesn't fit an int.
  const Case cases[] = {{0, false, 0, 0},   {1, true, 1, 1},
                        {3, false, 4, 4},   {5, false, 8, 4},
                        {6, false, 8, 8},   {7, false, 8, 8},
                        {64, true, 64, 64}, {96, false, 128, 128},
                        {-8, false, 0, 0},  {(1 << 30) + 5, false, -1, 1 << 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(M::IsPowerOfTwo(c.in), c.is) << c.in;
    EXPECT_EQ(M::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    if (c.next >= 0) {
      EXPECT_EQ(M::NextPowerOfTwo(c.in), c.next) << c.in;
    } else {
      EXPECT_THROW(M::NextPowerOfTwo(c.in), std::out_of_range);
    }
  }
}

TEST(Mathf, GammaCurvesAreInverse) {
  EXPECT_NEAR(M::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  // Dark values lie on the straight part of the curve, which only divides by 12.92.
  EXPECT_NEAR(M::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
  EXPECT_NEAR(M::GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
  // 0.0625 is exact in binary, so the sum gathers no error and the loop does reach 1.
  for (float v = 0.0f; v <= 1.0f; v += 0.0625f) {
    EXPECT_NEAR(M::LinearToGammaSpace(M::GammaToLinearSpace(v)), v, 1e-5f) << v;
  }
}

TEST(Vector, EqualityHasASmallToleranceAndEqualsIsExact) {
  const Vector3 a(1, 2, 3);
  EXPECT_TRUE(a == Vector3(1, 2, 3.000001f));
  // The same pair that == accepts one line up differs under Equals.
  EXPECT_FALSE(a.Equals(Vector3(1, 2, 3.000001f)));
  EXPECT_FALSE(a == Vector3(1, 2, 3.0001f));
  EXPECT_TRUE(a != Vector3(1, 2, 3.0001f));
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
  EXPECT_FALSE(Vector3::positiveInfinity == Vector3::positiveInfinity);  // inf - inf is NaN
  EXPECT_TRUE(Vector3::positiveInfinity.Equals(Vector3::positiveInfinity));
}

TEST(Vector, NormalisingATinyVectorGivesZero) {
  EXPECT_TRUE(Vector3(3, 4, 0).normalized().Equals(Vector3(0.6f, 0.8f, 0)));
  // Lengths of 1e-6 and 5e-6 are too short to give a direction and become zero, while 2e-5 below
  // still normalises.
  EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().Equals(Vector3::zero));
  EXPECT_TRUE(Vector2(0, 5e-6f).normalized().Equals(Vector2::zero));
  EXPECT_TRUE(Near(Vector2(0, 2e-5f).normalized(), Vector2::up));
  Vector4 v(0, 0, 0, 5);
  // Normalize changes the vector itself, whereas normalized returns a new one.
  v.Normalize();
  EXPECT_TRUE(v.Equals(Vector4(0, 0, 0, 1)));
  EXPECT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
  EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
}

TEST(Vector, CrossIsLeftHandedAndAnglesAreDegrees) {
  EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up).Equals(Vector3::forward));
  EXPECT_TRUE(Vector3::Cross(Vector3::up, Vector3::forward).Equals(Vector3::right));

  struct Case {
    Vector3 from, to;
    float angle;
  };
  // A zero or nearly zero vector has no direction and gives 0 rather than NaN. The last pair is
  // really about 0.006 degrees short of 180, which the tolerance of 0.01 covers.
  const Case cases[] = {{Vector3::right, Vector3::up, 90},
                        {Vector3::right, Vector3::left, 180},
                        {Vector3::right, Vector3::right, 0},
                        {Vector3(1, 1, 0), Vector3::right, 45},
                        {Vector3::zero, Vector3::up, 0},
                        {Vector3(1e-16f, 0, 0), Vector3::up, 0},
                        {Vector3(5, 0, 0), Vector3(-1, 1e-4f, 0), 180}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-2f) << c.from << " " << c.to;
    // The arguments convert to Vector2 by dropping z. It is 0 in every row, so both types must
    // find the same angle.
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-2f) << c.from << " " << c.to;
  }
  // Turning forward toward right turns about +y.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90, 1e-4f);
  // Swapping the two directions flips the sign, since the turn is measured about the given axis.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90, 1e-4f);
  EXPECT_TRUE(Vector2::Perpendicular(Vector2::right).Equals(Vector2::up));
}

TEST(Vector, ProjectionsReflectionAndClamping) {
  EXPECT_TRUE(Vector3::Project({3, 4, 0}, {0, 2, 0}).Equals({0, 4, 0}));
  // Projecting onto a zero vector gives zero instead of dividing by its squared length.
  EXPECT_TRUE(Vector3::Project({3, 4, 0}, Vector3::zero).Equals(Vector3::zero));
  EXPECT_TRUE(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up).Equals({3, 0, 5}));
  EXPECT_TRUE(Vector3::Reflect({1, -1, 0}, Vector3::up).Equals({1, 1, 0}));
  EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::up).Equals({1, 1}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_TRUE(Vector3::ClampMagnitude({0, 1, 0}, 2).Equals({0, 1, 0}));
  EXPECT_TRUE(Vector3::Scale({1, 2, 3}, {2, 3, 4}).Equals({2, 6, 12}));
  EXPECT_TRUE(Vector3::Min({1, 5, 3}, {2, 3, 4}).Equals({1, 3, 3}));
  EXPECT_TRUE(Vector2::Max({1, 5}, {2, 3}).Equals({2, 5}));
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);

  EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3).Equals({0, 0, 3}));
  EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30).Equals({0, 0, 10}));
  // Already at the target with a step of 0: the distance must not be used as a divisor.
  EXPECT_TRUE(Vector2::MoveTowards({1, 1}, {1, 1}, 0).Equals({1, 1}));
  EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f).Equals({2, 4, 6}));
  EXPECT_TRUE(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f).Equals({3, 6, 9}));

  Vector3 n(0, 2, 0), t(1, 1, 0);
  // Both arguments change. n is scaled to unit length, then t loses its part along n: (1, 1, 0)
  // minus (0, 1, 0) leaves (1, 0, 0).
  Vector3::OrthoNormalize(n, t);
  EXPECT_TRUE(Near(n, Vector3::up));
  EXPECT_TRUE(Near(t, Vector3::right));
}

TEST(Vector, SlerpTurnsDirectionAndBlendsLength) {
  const float h = std::sqrt(0.5f);
  // Direction and length blend separately: halfway is 45 degrees between the axes, with length (2
  // + 4) / 2 = 3. A plain Lerp would give (1, 0, 2) instead.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f),
                   Vector3(3 * h, 0, 3 * h)));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 0), Vector3::right));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 2), Vector3::up));
  // Twice the 90 degree turn from right to up ends at left, while Slerp above stops at up.
  EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right, Vector3::up, 2), Vector3::left));
  // Opposite directions still turn through a perpendicular of unit length.
  const Vector3 mid = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(mid, Vector3::right), 0.0f, 1e-5f);
  // Limits the turn and the change of length separately. The turn is in radians, unlike Angle: PI
  // / 4 is half of the way to right, and the length grows from 1 by at most 0.5 although the
  // target's is 3.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, M::PI / 4, 0.5f),
                   Vector3(h, 0, h) * 1.5f));
}

TEST(Vector, SmoothDampReachesTheTarget) {
  Vector3 p(0, 0, 0), v;
  for (int i = 0; i < 300; ++i) {
    p = Vector3::SmoothDamp(p, {3, 0, 4}, v, 0.2f, M::Infinity, 1.0f / 60.0f);
  }
  EXPECT_TRUE(Near(p, {3, 0, 4}, 1e-3f));
  Vector2 q(0, 0), w;
  // One large step of 0.5 s at a top speed of 1 may cover half a unit at most, however far away
  // the target is.
  q = Vector2::SmoothDamp(q, {100, 0}, w, 0.1f, 1.0f, 0.5f);
  EXPECT_LE(q.magnitude(), 0.5f + 1e-4f);
}

TEST(Vector, IndexingAndConversions) {
  Vector3 v(1, 2, 3);
  v[2] = 9;
  EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
  EXPECT_THROW(Vector3Int()[3], std::out_of_range);

  EXPECT_TRUE(Vector3(Vector2(1, 2)).Equals({1, 2, 0}));
  EXPECT_TRUE(Vector2(Vector3(1, 2, 3)).Equals({1, 2}));
  EXPECT_TRUE(Vector3(Vector4(1, 2, 3, 4)).Equals({1, 2, 3}));
  EXPECT_TRUE(Vector4(Vector3(1, 2, 3)).Equals({1, 2, 3, 0}));
  const Vector2 f = Vector2Int(3, -4);
  EXPECT_TRUE(f.Equals({3, -4}));
  // Mixing an integer vector with floats gives a float vector, so the fractions survive.
  EXPECT_TRUE((Vector2Int(1, 2) + Vector2(0.5f, 0.5f)).Equals({1.5f, 2.5f}));
  EXPECT_TRUE((Vector3Int(1, 2, 3) * 0.5f).Equals({0.5f, 1, 1.5f}));
  EXPECT_EQ(Vector2Int(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
  EXPECT_EQ(Vector3Int(Vector2Int(1, 2)), Vector3Int(1, 2, 0));

  // Uses the same half-to-even rule as Mathf: 0.5 goes to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
  EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 0.5f}), Vector2Int(-1, 0));
  EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 0.5f}), Vector2Int(0, 1));
  EXPECT_THROW(Vector3Int::FloorToInt({0, 1e10f, 0}), std::out_of_range);
  // Division truncates toward zero: -7 / 2 is -3, where flooring would give -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_THROW(Vector3Int(1, 1, 1) / 0, std::domain_error);

  Vector2Int c(5, -5);
  // Each component is limited on its own and in place: 5 drops to 3, and -5 rises to 0.
  c.Clamp({0, 0}, {3, 3});
  EXPECT_EQ(c, Vector2Int(3, 0));
  // Equal cells collapse into one, while swapped components stay distinct, so hash and equality
  // have to agree.
  std::unordered_set<Vector2Int> cells = {{1, 2}, {2, 1}, {1, 2}};
  EXPECT_EQ(cells.size(), 2u);
  std::unordered_set<Vector3Int> cubes = {{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
  EXPECT_EQ(cubes.size(), 2u);
}

}  // namespace

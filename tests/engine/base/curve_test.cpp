#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/base/curve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WeightedMode;
using Engine::WrapMode;

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
  // p(t) = 2t - t^2 has p(0) = 0, p(2) = 0, p'(0) = 2 and p'(2) = -2: the Hermite segment
  // with those ends is that parabola exactly.
  const AnimationCurve arch({Keyframe(0, 0, 0, 2), Keyframe(2, 0, -2, 0)});
  const struct { float t, want; } cases[] = {{0, 0}, {0.5f, 0.75f}, {1, 1}, {1.5f, 0.75f}, {2, 0}};
  for (const auto& c : cases) EXPECT_NEAR(arch.Evaluate(c.t), c.want, 1e-5f) << c.t;

  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-6f);
  EXPECT_NEAR(line.Evaluate(1.3f), 2.6f, 1e-5f);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_EQ(AnimationCurve::Constant(0, 5, 3).Evaluate(2.2f), 3.0f);
}

TEST(AnimationCurve, WeightedSegmentsMoveTheControlPoints) {
  // Weights of a third are the plain Hermite segment.
  Keyframe a(0, 0, 0, 2, 1.0f / 3, 1.0f / 3), b(2, 0, -2, 0, 1.0f / 3, 1.0f / 3);
  const AnimationCurve third({a, b});
  for (float t : {0.3f, 1.0f, 1.7f}) EXPECT_NEAR(third.Evaluate(t), 2 * t - t * t, 1e-4f) << t;

  // Flat tangents with weights 0 put both control points on the ends: a straight line, where
  // the unweighted segment would ease.
  Keyframe c(0, 0), d(1, 1);
  c.outWeight = 0, c.weightedMode = WeightedMode::Out;
  d.inWeight = 0, d.weightedMode = WeightedMode::In;
  const AnimationCurve straight({c, d});
  EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-4f);
  EXPECT_NEAR(straight.Evaluate(0.8f), 0.8f, 1e-4f);
  EXPECT_NEAR(AnimationCurve({Keyframe(0, 0), Keyframe(1, 1)}).Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0), Keyframe(2, 3, inf, 0)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(step.Evaluate(1.5f), 5.0f);
  EXPECT_EQ(step.Evaluate(2.0f), 3.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  // A ramp from time 1 to 3, value 0 to 2.
  const struct {
    WrapMode pre, post;
    float t, want;
  } cases[] = {
      {WrapMode::Clamp, WrapMode::Clamp, 0, 0},
      {WrapMode::Clamp, WrapMode::Clamp, 9, 2},
      {WrapMode::Default, WrapMode::ClampForever, 9, 2},
      {WrapMode::Once, WrapMode::Once, -9, 0},
      {WrapMode::Clamp, WrapMode::Loop, 3.5f, 0.5f},
      {WrapMode::Clamp, WrapMode::Loop, 6.5f, 1.5f},
      {WrapMode::Loop, WrapMode::Clamp, 0.5f, 1.5f},
      {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 1.5f},
      {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 0.5f},
      {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 0.5f},
      {WrapMode::PingPong, WrapMode::Clamp, -1.5f, 1.5f},
  };
  for (const auto& c : cases) {
    AnimationCurve ramp = AnimationCurve::Linear(1, 0, 3, 2);
    ramp.preWrapMode = c.pre;
    ramp.postWrapMode = c.post;
    EXPECT_NEAR(ramp.Evaluate(c.t), c.want, 1e-5f) << c.t;
  }
}

TEST(AnimationCurve, FewKeys) {
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  const AnimationCurve one({Keyframe(4, 7)});
  EXPECT_EQ(one.Evaluate(-100), 7.0f);
  EXPECT_EQ(one.Evaluate(100), 7.0f);
  // Keys are sorted and a repeated time keeps the first.
  const AnimationCurve c({Keyframe(2, 1), Keyframe(0, 5), Keyframe(2, 9)});
  ASSERT_EQ(c.length(), 2);
  EXPECT_EQ(c[0].time, 0.0f);
  EXPECT_EQ(c[1].value, 1.0f);
  EXPECT_THROW(c[2], std::out_of_range);
}

TEST(AnimationCurve, EditingKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
  // A key added on the line takes the line's slope, so the curve stays straight.
  EXPECT_EQ(c.AddKey(1, 1), 1);
  EXPECT_NEAR(c[1].inTangent, 1, 1e-3f);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-3f);
  EXPECT_EQ(c.AddKey(1, 5), -1);
  EXPECT_EQ(c.AddKey(Keyframe(-1, 3)), 0);
  EXPECT_EQ(c.length(), 4);

  // Moving a key re-sorts; onto another key's time it keeps its own time.
  EXPECT_EQ(c.MoveKey(0, Keyframe(1.5f, 3)), 2);
  EXPECT_EQ(c[2].time, 1.5f);
  EXPECT_EQ(c.MoveKey(2, Keyframe(2, 8)), 2);
  EXPECT_EQ(c[2].time, 1.5f);
  EXPECT_EQ(c[2].value, 8.0f);
  c.RemoveKey(0);
  EXPECT_EQ(c.keys().front().time, 1.0f);
  EXPECT_THROW(c.RemoveKey(3), std::out_of_range);
  EXPECT_THROW(c.MoveKey(-1, Keyframe()), std::out_of_range);
  EXPECT_THROW(c.SmoothTangents(9, 0), std::out_of_range);

  AnimationCurve hill({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 3)});
  hill.SmoothTangents(1, 0);
  EXPECT_EQ(hill[1].outTangent, 1.5f);  // the mean of slopes 1 and 2
  hill.SmoothTangents(1, 1);
  EXPECT_EQ(hill[1].inTangent, 0.0f);
  hill.SmoothTangents(2, 0);
  EXPECT_EQ(hill[2].inTangent, 2.0f);  // one side only
}

}  // namespace

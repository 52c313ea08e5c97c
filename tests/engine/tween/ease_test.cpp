/*
 * Checks easing as a function from a time ratio to a progress ratio, then the names by which
 * content picks its settings. Each ease goes through its end points and a name round trip, chosen
 * ones are held against known points, and Back and Elastic are tried with extra arguments. The
 * last test works on the shared type registry instead, emptying it before it registers and again
 * at its end.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include "engine/reflect/type.h"
#include "engine/tween/register_types.h"
#include "engine/tween/tween_types.h"

namespace {

using Engine::Ease;
using Engine::EvaluateEase;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Counts from zero up to InOutBounce, so an ease declared after that one would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(Engine::EaseName(ease));
    EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6f);
    EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6f);
    Ease parsed{};
    EXPECT_TRUE(Engine::ParseEase(Engine::EaseName(ease), parsed));
    EXPECT_EQ(parsed, ease);
  }
  // Preset so that the last check can tell an output left alone by a failed parse from an
  // overwritten one.
  Ease unknown = Ease::OutQuad;
  EXPECT_FALSE(Engine::ParseEase("OutWobble", unknown));
  EXPECT_EQ(unknown, Ease::OutQuad);
}

TEST(Ease, KeyPointsMatchTheUsualCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  // InOutBounce at 0.25 is half of InBounce at 0.5, which is 1 minus OutBounce at 0.5: 1 -
  // 0.765625 = 0.234375, halved to 0.1171875. Some Back and Elastic points lie outside 0 to 1, so
  // clamping the result would fail here.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Engine::EaseName(c.ease) << " at " << c.t);
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6f);
  }
}

TEST(Ease, ParametersShapeBackAndElastic) {
  // No overshoot turns Back into a cubic; a longer period slows Elastic's wave.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
  // The third argument is the overshoot for Back but the amplitude for Elastic; the fourth is
  // Elastic's period.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3), EvaluateEase(Ease::OutBack, 0.7f));
  EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
  // An amplitude below 1 counts as 1.
  EXPECT_EQ(EvaluateEase(Ease::OutElastic, 0.3f, 0.5f), EvaluateEase(Ease::OutElastic, 0.3f, 1));
}

}  // namespace

namespace {

TEST(TweenTypes, ContentNamesTheSettingsByTheirGivenNames) {
  Engine::TypeRegistry::Instance().Reset();
  Engine::Tweens::RegisterTypes();
  const Engine::Type* ease = Engine::TypeRegistry::Instance().Find("Ease");
  ASSERT_NE(ease, nullptr);
  std::int64_t value = 0;
  EXPECT_TRUE(ease->ParseEnum("InOutBounce", value));
  EXPECT_EQ(value, static_cast<std::int64_t>(Ease::InOutBounce));
  const Engine::Type* loops = Engine::TypeRegistry::Instance().Find("LoopType");
  ASSERT_NE(loops, nullptr);
  EXPECT_EQ(loops->FormatEnum(static_cast<std::int64_t>(Engine::LoopType::Yoyo)), "Yoyo");
  Engine::TypeRegistry::Instance().Reset();
}

}  // namespace

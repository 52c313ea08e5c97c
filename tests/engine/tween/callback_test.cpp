// Callbacks that kill, restart or retarget tweens, their own or others, in the middle of a step.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/log_capture.h"
#include "tween_fixture.h"

namespace tween_test {
namespace {

TEST_F(TweenTest, KillingItselfInOnUpdateStopsAtOnce) {
  int sets = 0;
  TweenOf<float> tween;
  tween = tweens.To<float>([&] { return value; }, [&](float v) { value = v, ++sets; }, 1, 1)
              .OnUpdate([&] { tween.Kill(); })
              .OnStepComplete(Note("step"))
              .OnComplete(Note("c"))
              .OnKill(Note("k"));
  Step(2);  // reaches the end in one step, but the kill comes first
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(trace, "k");
  EXPECT_FALSE(tween);
  Step(1);
  EXPECT_EQ(sets, 1);
}

TEST_F(TweenTest, RestartingItselfOnCompleteKeepsItAlive) {
  int completions = 0;
  TweenOf<float> tween;
  tween = Move(4, 1).OnComplete([&] {
    if (++completions < 3) tween.Restart();
  });
  Step(0.5f, 6);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(tween);
  EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenTest, RetargetingItselfInOnUpdate) {
  TweenOf<float> tween;
  int retargets = 0;
  tween = Move(10, 1).OnUpdate([&] {
    if (value >= 5 && retargets++ == 0) tween.ChangeEndValue(-5, true);
  });
  Step(0.5f);  // at 5: turn around toward -5, time starts again
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, -5);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ACallbackMayKillOrMakeOthers) {
  float a = 0, b = 0, c = 0;
  TweenOf<float> second;
  Move(1, 1, &a).OnUpdate([&] {
    second.Kill();
    Move(1, 1, &c);  // a tween made during a step waits for the next one
  });
  second = Move(1, 1, &b);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(c, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(c, 0.5f);

  // Killing everything from inside a callback, this tween included.
  float d = 0;
  Move(1, 1, &d).OnUpdate([&] { tweens.KillAll(); });
  Step(0.25f);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, OnKillMayTouchItsOwnTween) {
  TweenOf<float> tween;
  int kills = 0;
  tween = Move(1, 1).OnKill([&] {
    ++kills;
    tween.Kill();
    tween.Restart();
  });
  tween.Kill();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween);
  Step(1);
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndTheOthersGoOn) {
  std::string errors;
  tweens.SetErrorHandler([&](const std::exception& e) { errors += e.what(); });
  float other = 0;
  Move(1, 1).OnUpdate([] { throw std::runtime_error("bad update"); });
  Move(1, 1, &other);
  Step(0.5f);
  EXPECT_EQ(errors, "bad update");
  EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, WithoutAHandlerThrownErrorsGoToTheLog) {
  TestSupport::ExpectLogError("no cup");
  Move(1, 1).OnStart([] { throw std::runtime_error("no cup"); });
  Step(0.5f);
}

TEST_F(TweenTest, HandlesDieWithTheirManager) {
  TweenOf<float> tween;
  {
    TweenManager local;
    tween = local.To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 1);
    EXPECT_TRUE(tween);
  }
  EXPECT_FALSE(tween);
  tween.Kill();
  auto kept = Move(1, 1);
  tweens.Reset();
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace tween_test

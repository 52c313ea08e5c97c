#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace tween_test {
namespace {

TEST_F(TweenTest, MovesFromTheValueAtStartAndDiesOnCompletion) {
  value = 2;
  auto tween = Move(4, 1).OnStart(Note("s")).OnComplete(Note("c")).OnKill(Note("k"));
  value = 3;  // the start is read when the tween first moves, not when it is made
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 3.25f);
  EXPECT_TRUE(tween.IsPlaying());
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(trace, "sck");
  EXPECT_FALSE(tween);
  EXPECT_EQ(tweens.Count(), 0u);
  Step(0.25f);
  EXPECT_EQ(trace, "sck");
}

TEST_F(TweenTest, LoopsEndWhereTheirKindLeadsThem) {
  struct Case {
    int loops;
    LoopType type;
    float at1_5, end;
    int steps;
  } cases[] = {
      {3, LoopType::Restart, 5, 10, 3},
      {2, LoopType::Yoyo, 5, 0, 2},
      {3, LoopType::Yoyo, 5, 10, 3},
      {3, LoopType::Incremental, 15, 30, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type));
    value = 0;
    int steps = 0, completions = 0;
    Move(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completions;
    });
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(value, c.at1_5);
    Step(0.5f, 2 * c.loops);
    EXPECT_FLOAT_EQ(value, c.end);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(), 0u);
  }
}

TEST_F(TweenTest, OneLongStepCrossesSeveralPasses) {
  int steps = 0;
  auto tween = Move(10, 1).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Step(3.5f);
  EXPECT_EQ(steps, 3);
  EXPECT_FLOAT_EQ(value, 5);  // halfway back in the fourth pass
  EXPECT_EQ(tween.CompletedLoops(), 3);
  EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTest, FromAndRelativeEnds) {
  value = 1;
  Move(5, 1).From();  // jumps to 5 at once, goes back to 1
  EXPECT_FLOAT_EQ(value, 5);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 3);

  float other = 10;
  Move(2, 1, &other).From(2, true);  // from 12 back to 10
  EXPECT_FLOAT_EQ(other, 12);
  Step(0.5f, 2);
  EXPECT_FLOAT_EQ(other, 10);

  // A relative end is added to the start taken when the tween starts.
  other = 7;
  auto relative = Move(3, 1, &other).SetRelative();
  other = 8;
  Step(1);
  EXPECT_FLOAT_EQ(other, 11);
  EXPECT_FALSE(relative);
}

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRest) {
  auto tween = Move(10, 1).SetDelay(0.5f).OnStart(Note("s"));
  value = 4;
  Step(0.25f);
  EXPECT_EQ(trace, "");
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(tweens.Stats().delayed, 1u);
  Step(0.5f);  // 0.25 s past the delay
  EXPECT_EQ(trace, "s");
  EXPECT_FLOAT_EQ(value, 5.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
}

TEST_F(TweenTest, TimeScalesAndClocks) {
  float scaled = 0, unscaled = 0, fast = 0, late = 0, manual = 0;
  Move(1, 1, &scaled);
  Move(1, 1, &unscaled).SetUpdate(true);
  Move(1, 1, &fast).SetTimeScale(2);
  Move(1, 1, &late).SetUpdate(UpdateStep::Late);
  Move(1, 1, &manual).SetUpdate(UpdateStep::Manual);
  tweens.SetTimeScale(0.5f);
  tweens.Step(UpdateStep::Normal, 0, 0.5f);  // the game is held: only unscaled time moves
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.25f);
  tweens.Step(UpdateStep::Normal, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(fast, 0.5f);
  EXPECT_FLOAT_EQ(late, 0);
  tweens.Step(UpdateStep::Late, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(late, 0.25f);
  EXPECT_FLOAT_EQ(manual, 0);
  tweens.ManualUpdate(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(manual, 0.25f);
}

TEST_F(TweenTest, SpeedBasedLengthFollowsTheDistance) {
  value = 1;
  auto tween = Move(3, 4).SetSpeedBased();  // 2 units at 4 a second
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
  // A new end taken from where it stands keeps the speed.
  tween.ChangeEndValue(0, true);
  EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, WholeNumbersAndPunches) {
  int count = 0;
  tweens.To<int>([&] { return count; }, [&](int v) { count = v; }, 3, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(count, 2);  // 1.5 goes to the even neighbour
  Step(0.125f);
  EXPECT_EQ(count, 2);

  value = 1;
  float furthest = 1, lowest = 1;
  tweens.Punch<float>([&] { return value; }, [&](float v) { value = v; }, 2, 1, 4, 0.5f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { furthest = std::max(furthest, value), lowest = std::min(lowest, value); });
  Step(0.0625f, 15);
  EXPECT_GT(furthest, 2.2f);
  EXPECT_LT(lowest, 1);
  EXPECT_LT(1 - lowest, (furthest - 1) / 2);  // half elasticity: the back swings are smaller
  Step(0.0625f);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ControlsMoveAndHoldTheTween) {
  auto tween = Move(8, 1).SetAutoKill(false).OnStart(Note("s")).OnComplete(Note("c"));
  Step(0.25f);
  tween.Pause();
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 4);

  tween.Goto(0.875f);  // goes there paused
  EXPECT_FLOAT_EQ(value, 7);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 7);
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween);  // kept: auto-kill is off

  tween.Restart();  // start value shown, OnStart again on the next move
  EXPECT_FLOAT_EQ(value, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 4);
  tween.Rewind();
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(trace, "scs");

  tween.Kill(true);  // completes first, from its rewound start
  EXPECT_EQ(trace, "scssc");
  EXPECT_FALSE(tween);
  // A dead handle takes every call and does nothing.
  tween.Pause().Play().Restart().Complete().SetEase(Ease::InSine).Kill();
  EXPECT_FLOAT_EQ(tween.Duration(), 0);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsPass) {
  auto tween = Move(10, 1).SetLoops(-1, LoopType::Incremental).OnComplete(Note("c"));
  Step(1.25f);
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(trace, "c");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ChangedValuesRetargetARunningTween) {
  auto tween = Move(10, 1);
  Step(0.5f);
  tween.ChangeEndValue(20);  // keeps its start and time
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 15);
  tween.ChangeEndValue(35, true);  // from 15, time starts again
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_FLOAT_EQ(tween.StartValue(), 15);

  // The reuse a mover makes of one kept tween: new values, rewound, played again.
  float distance = 0;
  auto kept = Move(5, 1, &distance).SetAutoKill(false);
  Step(1);
  EXPECT_TRUE(kept.IsComplete());
  kept.ChangeValues(0, 2, 0.5f).Rewind().Play();
  EXPECT_FLOAT_EQ(distance, 0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(distance, 1);
  Step(0.25f);
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FLOAT_EQ(distance, 2);
}

}  // namespace
}  // namespace tween_test

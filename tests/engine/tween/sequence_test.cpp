/*
 * Plays tweens, pauses and callbacks on one shared timeline and checks values and callback order
 * as the clock is stepped. Building comes first: a sequence takes children only until it has
 * moved, and from then on it alone drives them. Loops, nesting, kills and restarts are then
 * checked through that same path, from the manager's step to the sequence to its children.
 * Callbacks write to the fixture's trace, so their order can be compared as a string.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tween_fixture.h"

namespace tween_test {
namespace {

TEST_F(TweenTest, SequencePlacesAppendsJoinsInsertsAndCallbacks) {
  float a = 0, b = 0, c = 0;
  auto seq = tweens.NewSequence()
                 .AppendInterval(0.5f)
                 .Append(Move(1, 1, &a).OnComplete(Note("A")))
                 .Join(Move(2, 0.5f, &b))  // beside the last tween, from 0.5
                 .AppendCallback(Note("|"))
                 .AppendInterval(0.5f)
                 .Insert(1, Move(4, 1, &c))
                 .InsertCallback(0.75f, Note("q"))
                 .OnComplete(Note("!"));
  // The timeline is: a from 0.5 to 1.5, b from 0.5 to 1, c from 1 to 2, "q" at 0.75 and "|" at
  // 1.5. The last interval and c both end at 2.
  EXPECT_FLOAT_EQ(seq.Duration(), 2);
  Step(1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_EQ(trace, "q");
  // Now at 1.75, so c is three quarters of the way to 4. "A" and "|" both fall at 1.5 and run in
  // the order they were added.
  Step(0.75f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(c, 3);
  EXPECT_EQ(trace, "qA|");
  Step(0.25f);
  EXPECT_FLOAT_EQ(c, 4);
  EXPECT_EQ(trace, "qA|!");
  EXPECT_FALSE(seq);
}

TEST_F(TweenTest, SequenceLoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    float afterOne, atEnd;
    const char* trace;
  } cases[] = {
      {LoopType::Restart, 0.5f, 2, "cccC"},
      {LoopType::Yoyo, 1.5f, 2, "cc C"},  // callbacks run on forward passes only
      {LoopType::Incremental, 2.5f, 6, "cccC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    trace.clear();
    auto seq = tweens.NewSequence()
                   .Append(Move(1, 0.5f))
                   .Append(Move(2, 0.5f))
                   .AppendCallback(Note("c"))
                   .SetLoops(3, c.type)
                   .OnStepComplete(Note(" "))
                   .OnComplete(Note("C"));
    // At 1.25 s, Restart is halfway from 0 to 1 again. Yoyo is halfway back through the second
    // child, between 2 and 1. Incremental adds the 2 gained by the first pass to 0.5.
    Step(0.25f, 5);  // a quarter into the second pass
    EXPECT_FLOAT_EQ(value, c.afterOne);
    Step(0.25f, 7);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    // Each finished pass notes a blank in the same trace. Blanks are taken out of both strings, so
    // only the order of "c" and "C" is compared.
    trace.erase(std::remove(trace.begin(), trace.end(), ' '), trace.end());
    std::string expected = c.trace;
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(seq);
  }
}

TEST_F(TweenTest, RepeatedRollGoesOnFromWhereEachPassEnded) {
  // A relative turn and a pause, looped incrementally, as a rolling decoration does.
  value = 10;
  auto roll = Move(90, 1).SetRelative();
  tweens.NewSequence().Append(roll).AppendInterval(1).SetLoops(3, LoopType::Incremental);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 55);
  // At 2.5 s the second pass is half through its turn: it began at 10 + 90 = 100 and has added 45.
  // Three full turns end at 10 + 270 = 280.
  Step(0.5f, 4);
  EXPECT_FLOAT_EQ(value, 145);
  Step(0.5f, 7);
  EXPECT_FLOAT_EQ(value, 280);
}

TEST_F(TweenTest, NestedSequencesAndLoopingChildren) {
  float a = 0, b = 0;
  auto inner = tweens.NewSequence()
                   .Append(Move(1, 0.5f, &a).SetLoops(2, LoopType::Yoyo))
                   .Append(Move(1, 0.5f, &b))
                   .SetLoops(2);
  auto outer = tweens.NewSequence().AppendInterval(0.5f).Append(inner).OnComplete(Note("!"));
  // One inner pass is two loops of 0.5 plus 0.5, so 1.5; two passes make 3, and the leading
  // interval adds 0.5.
  EXPECT_FLOAT_EQ(outer.Duration(), 3.5f);
  Step(0.25f, 4);  // the inner's first child at its turn point
  EXPECT_FLOAT_EQ(a, 1);
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step(0.5f);  // the inner's second pass starts over
  // The new pass puts b back to its start although its own turn has not come yet.
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(0.25f, 5);
  EXPECT_EQ(trace, "!");
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, SequenceRulesAreEnforced) {
  auto started = Move(1, 1);
  Step(0.25f);
  auto seq = tweens.NewSequence();
  EXPECT_THROW(seq.Append(started), std::logic_error);
  // An endless child has no end after which the next one could be placed.
  EXPECT_THROW(seq.Append(Move(1, 1).SetLoops(-1)), std::logic_error);
  EXPECT_THROW(seq.Append(Move(1, 1).SetSpeedBased()), std::logic_error);
  auto child = Move(1, 1);
  seq.Append(child);
  EXPECT_THROW(tweens.NewSequence().Append(child), std::logic_error);
  EXPECT_THROW(child.Pause(), std::logic_error);  // its sequence moves it
  Step(0.25f);
  // The sequence has moved by now, so it takes no more children.
  EXPECT_THROW(seq.Append(Move(1, 1)), std::logic_error);

  // Killing the sequence kills its children; a killed child is passed over.
  float other = 0;
  auto skipped = Move(1, 1, &other);
  auto second = tweens.NewSequence().Append(Move(1, 1)).Join(skipped);
  skipped.Kill();
  Step(0.5f);
  EXPECT_FLOAT_EQ(other, 0);
  // Only 0.75 s of its one second have played, so it is this kill that ends the child, not
  // completion.
  seq.Kill();
  EXPECT_FALSE(child);
  second.Kill();
  EXPECT_FALSE(second);
}

TEST_F(TweenTest, DelayedCallsAndEmptySequences) {
  auto call = tweens.DelayedCall(1, Note("late"));
  tweens.DelayedCall(1, Note("real"), true);
  tweens.DelayedCall(0.5f, Note("never")).Kill();
  tweens.NewSequence().OnComplete(Note("empty"));
  // Scaled time moves by 0.5 but unscaled time by 1, so only the call made with true is due. The
  // empty sequence completes on its first step.
  tweens.Step(UpdateStep::Normal, 0.5f, 1);
  EXPECT_EQ(trace, "realempty");
  EXPECT_TRUE(call);
  Step(0.5f);
  EXPECT_EQ(trace, "realemptylate");
  EXPECT_FALSE(call);
}

TEST_F(TweenTest, RestartingASequenceFromItsChildsCallback) {
  float a = 0, b = 0;
  // Declared ahead of its assignment because the child's callback captures it by reference and
  // needs the finished handle when it runs.
  Sequence seq;
  int restarts = 0;
  seq = tweens.NewSequence()
            .Append(Move(1, 0.5f, &a).OnComplete([&] {
              // Counts each run but restarts only on the first; without that condition the
              // sequence would start over forever and b would never play.
              if (restarts++ == 0) seq.Restart();
            }))
            .Append(Move(1, 0.5f, &b));
  Step(0.5f);  // the first child completes and starts the sequence over
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0);
  Step(0.5f, 2);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(restarts, 2);
  EXPECT_FALSE(seq);
}

}  // namespace
}  // namespace tween_test

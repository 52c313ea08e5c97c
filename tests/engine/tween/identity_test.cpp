// Tweens found by identity or target, and tweens that follow the life of a linked object.
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace tween_test {
namespace {

// Lets a test mark the object destroyed while its C++ storage still exists, so the two ends of its
// life can be checked apart.
struct Thing : Object {
  void Destroy() { MarkDestroyed(); }
};

TEST_F(TweenTest, IdentitiesGroupTweens) {
  Thing owner;
  float a = 0, b = 0, c = 0, d = 0;
  Move(1, 1, &a).SetId(TweenId(owner, "fade"));
  Move(1, 1, &b).SetId(TweenId(owner, "move"));
  Move(1, 1, &c).SetTarget(owner);
  Move(1, 1, &d).SetId("intro");
  EXPECT_EQ(tweens.TweensWith(owner).size(), 1u);  // the target; pairs name their own group
  EXPECT_TRUE(tweens.IsTweening(TweenId(owner, "fade")));
  EXPECT_EQ(tweens.Pause(TweenId(owner, "move")), 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_EQ(tweens.Play(TweenId(owner, "move")), 1);
  EXPECT_EQ(tweens.Complete("intro"), 1);
  EXPECT_FLOAT_EQ(d, 1);
  // Matches only c, the one tween with the bare owner as its target. It stops at 0.5, while a goes
  // on to 0.75 and the resumed b reaches 0.25.
  EXPECT_EQ(tweens.Kill(owner), 1);
  Step(0.25f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  // The second argument completes the tween before killing it, so a jumps from 0.75 to 1. Only b
  // is left afterwards.
  EXPECT_EQ(tweens.Kill(TweenId(owner, "fade"), true), 1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(tweens.Count(), 1u);

  // A destroyed object's identity never matches a later object in its slot.
  TweenId old = TweenId(owner);
  owner.Destroy();
  Thing next;
  EXPECT_FALSE(TweenId(next) == old);
}

TEST_F(TweenTest, ALinkedObjectsDeathKillsTheTween) {
  auto thing = std::make_unique<Thing>();
  int sets = 0;
  auto tween = tweens.To<float>([&] { return value; }, [&](float v) { value = v, ++sets; }, 1, 1)
                   .SetLink(*thing)
                   .OnComplete(Note("c"))
                   .OnKill(Note("k"));
  Step(0.25f);
  EXPECT_EQ(sets, 1);
  thing->Destroy();
  // The dead link is noticed before the setter runs, so the count of sets stays at 1. The tween
  // ends as killed, not completed: "k" without "c".
  Step(0.25f);
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(trace, "k");
  EXPECT_FALSE(tween);
  thing.reset();
  Step(0.25f);
}

TEST_F(TweenTest, InactiveLinksPauseOrKillAsAsked) {
  Thing paused, killed;
  bool active = true;
  // Gives one answer for every linked object, so the three tweens below differ only in their link
  // behaviour.
  tweens.SetLinkQuery([&](ObjectId) { return active ? LinkState::Active : LinkState::Inactive; });
  float a = 0, b = 0, c = 0;
  Move(1, 1, &a).SetLink(paused, LinkBehaviour::PauseWhileInactive);
  auto gone = Move(1, 1, &b).SetLink(killed, LinkBehaviour::KillOnInactive);
  Move(1, 1, &c).SetLink(paused);  // plays on while inactive
  Step(0.25f);
  active = false;
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FALSE(gone);
  EXPECT_FLOAT_EQ(c, 0.5f);
  active = true;
  // Time spent inactive is not made up: a goes on from 0.25 to 0.5.
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenTest, StatsCountWhatIsAlive) {
  auto playing = Move(1, 1);
  Move(1, 1).Pause();
  Move(1, 1).SetDelay(5);
  tweens.NewSequence().Append(Move(1, 1));
  Step(0.25f);
  TweenStats stats = tweens.Stats();
  // The tween inside the sequence is not counted by itself. The one waiting out its delay counts
  // as playing as well as delayed, which makes three with the plain tween and the sequence.
  EXPECT_EQ(stats.active, 4u);
  EXPECT_EQ(stats.playing, 3u);
  EXPECT_EQ(stats.paused, 1u);
  EXPECT_EQ(stats.sequences, 1u);
  EXPECT_EQ(stats.delayed, 1u);
  playing.Kill();
  EXPECT_EQ(tweens.Count(), 3u);
}

}  // namespace
}  // namespace tween_test

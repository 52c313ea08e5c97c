// Playing, cross-fading and stepping states, and what the state information says meanwhile.
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace {

using namespace AnimationTesting;

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysAtANormalizedTime) {
  AnimationClip& idle = Line("Idle", "Body/ArmL", "localPosition.x", 0, 0);
  AnimationClip& walk = Line("Walk", "Body/ArmL", "localPosition.x", 0, 4, 2);
  controller.AddState("Idle", &idle);
  controller.AddState("Walk", &walk);
  controller.layers[0].defaultState = "Walk";
  Animator& animator = figure->AddComponent<Animator>();
  animator.updateMode = AnimatorUpdateMode::Manual;
  animator.SetController(&controller);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Walk"));

  animator.Update(0.5f);
  EXPECT_TRUE(Near(ArmPosition(), {1, 0, 0}));
  animator.Play("Walk", 0, 0.75f);
  animator.Update(0);
  EXPECT_TRUE(Near(ArmPosition(), {3, 0, 0}));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.75f);

  // Playing the current state again without a time keeps its time; another state starts at 0.
  animator.Play("Walk");
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.75f);
  animator.PlayInFixedTime("Walk", -1, 0.5f);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f);
  animator.Play(Animator::StringToHash("Idle"));
  EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Idle")));
  EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Run")));

  TestSupport::ExpectLogError("no state \"Run\"");
  animator.Play("Run");
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_THROW(animator.GetCurrentStateInfo(1), std::out_of_range);
}

TEST_F(AnimatorTest, CrossFadeBlendsPositionLinearlyAndRotationSpherically) {
  AnimationClip& idle = Line("Idle", "Body/ArmL", "localPosition.x", 0, 0, 2);
  idle.SetCurve("Body", "localEulerAngles.y", AnimationCurve::Constant(0, 2, 0));
  AnimationClip& wave = Line("Wave", "Body/ArmL", "localPosition.x", 2, 2, 2);
  wave.SetCurve("Body", "localEulerAngles.y", AnimationCurve::Constant(0, 2, 90));
  Animator& animator = Rig({&idle, &wave});
  animator.Update(0.5f);

  // A quarter of Idle's 2 s: the fade lasts half a second.
  animator.CrossFade("Wave", 0.25f);
  animator.Update(0.25f);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Wave"));
  EXPECT_TRUE(Near(ArmPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(body->GetTransform().localRotation(), Quaternion::Euler(0, 45, 0)));

  // Asking again for the state a fade already goes to does not restart it.
  animator.CrossFade("Wave", 0.25f);
  animator.Update(0.3f);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Wave"));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.55f / 2);
  EXPECT_EQ(animator.GetNextStateInfo(0).shortNameHash, 0);
  EXPECT_TRUE(Near(ArmPosition(), {2, 0, 0}));

  // In fixed time, with an offset into the new state.
  animator.CrossFadeInFixedTime("Idle", 1, -1, 0.5f);
  animator.Update(0.25f);
  EXPECT_TRUE(Near(ArmPosition(), {1.5f, 0, 0}));
  EXPECT_FLOAT_EQ(animator.GetNextStateInfo(0).normalizedTime, 0.75f / 2);
}

TEST_F(AnimatorTest, SpeedZeroHoldsAndNegativeReverses) {
  AnimationClip& loop = Line("Loop", "Body/ArmL", "localPosition.x", 0, 1);
  AnimationClip& once = Line("Once", "Body/ArmL", "localPosition.x", 0, 1, 1, WrapMode::Once);
  Animator& animator = Rig({&loop, &once});
  animator.Update(0.25f);
  animator.speed = 0;
  animator.Update(0.5f);
  EXPECT_TRUE(Near(ArmPosition(), {0.25f, 0, 0}));
  EXPECT_EQ(animator.GetCurrentStateInfo(0).speedMultiplier, 0.0f);
  animator.speed = -1;
  animator.Update(0.5f);  // back through the start of the loop
  EXPECT_TRUE(Near(ArmPosition(), {0.75f, 0, 0}));
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, -0.25f);

  // A clip that holds its end plays back from the end however long it has held it, and stops
  // at its start.
  animator.speed = 1;
  animator.Play("Once", 0, 0);
  animator.Update(3);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 3);
  EXPECT_TRUE(Near(ArmPosition(), {1, 0, 0}));
  animator.speed = -2;
  animator.Update(0.125f);
  EXPECT_TRUE(Near(ArmPosition(), {0.75f, 0, 0}));
  animator.Update(5);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_TRUE(Near(ArmPosition(), {0, 0, 0}));
}

TEST_F(AnimatorTest, StateInfoCountsLoopsAndNamesTheState) {
  AnimationClip& walk = Line("Walk", "Body/ArmL", "localPosition.x", 0, 1, 0.5f);
  Animator& animator = Rig({&walk});
  controller.layers[0].states[0].speed = 2;
  controller.layers[0].states[0].tag = "Moving";
  animator.Update(0.625f);  // 1.25 s of state time: two and a half loops
  const AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
  EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f);
  EXPECT_EQ(info.length, 0.5f);
  EXPECT_EQ(info.speed, 2.0f);
  EXPECT_TRUE(info.loop);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
  EXPECT_TRUE(info.IsName("Base.Walk"));
  EXPECT_TRUE(info.IsTag("Moving"));
  EXPECT_TRUE(Near(ArmPosition(), {0.5f, 0, 0}));

  // A state may loop a clip that does not, or hold one that loops.
  controller.layers[0].states[0].loop = false;
  EXPECT_FALSE(animator.GetCurrentStateInfo(0).loop);
  animator.Update(0);
  EXPECT_TRUE(Near(ArmPosition(), {1, 0, 0}));
}

TEST_F(AnimatorTest, StableHashes) {
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
  EXPECT_EQ(Animator::StringToHash("Walk"), Animator::StringToHash(std::string("Walk")));
  EXPECT_NE(Animator::StringToHash("Walk"), Animator::StringToHash("walk"));
}

}  // namespace

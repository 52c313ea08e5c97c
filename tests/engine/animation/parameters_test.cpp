// Parameters, and the transitions that follow them or the state's time.
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace {

using namespace AnimationTesting;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

class Parameters : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    idle = &Line("Idle", "Body/ArmL", "localPosition.x", 0, 0);
    walk = &Line("Walk", "Body/ArmL", "localPosition.x", 1, 1);
    happy = &Line("Happy", "Body/ArmL", "localPosition.x", 2, 2, 1, WrapMode::Once);
    controller.AddParameter("Go", Type::Trigger);
    controller.AddParameter("Speed", Type::Float).defaultFloat = 0.5f;
    controller.AddParameter("Mood", Type::Int).defaultInt = 3;
    controller.AddParameter("Calm", Type::Bool);
    AnimatorStateTransition& go = controller.AddTransition("Idle", "Walk");
    go.conditions = {{Mode::If, "Go", 0}, {Mode::Greater, "Speed", 0.25f}};
    go.duration = 0;
    controller.AddTransition("Walk", "Idle").conditions = {{Mode::If, "Calm", 0}};
    AnimatorStateTransition& cheer = controller.AddTransition("", "Happy");
    cheer.conditions = {{Mode::Equals, "Mood", 9}};
    cheer.duration = 0;
    AnimatorStateTransition& settle = controller.AddTransition("Happy", "Idle");
    settle.hasExitTime = true;
    settle.hasFixedDuration = true;
    settle.duration = 0;
  }
  AnimationClip *idle = nullptr, *walk = nullptr, *happy = nullptr;
};

TEST_F(Parameters, StartAtTheirDefaultsAndKeepTheirTypes) {
  Animator& animator = Rig({idle, walk, happy});
  EXPECT_EQ(animator.parameterCount(), 4);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
  EXPECT_EQ(animator.GetInteger("Mood"), 3);
  animator.SetFloat("Speed", 2);
  animator.SetInteger(Animator::StringToHash("Mood"), 4);
  animator.SetBool("Calm", true);
  EXPECT_EQ(animator.GetFloat(Animator::StringToHash("Speed")), 2.0f);
  EXPECT_EQ(animator.GetInteger("Mood"), 4);
  EXPECT_TRUE(animator.GetBool("Calm"));

  // A wrong name or type is a warning, once a name, and changes nothing.
  const int warnings = Log::WarningCount();
  animator.SetFloat("Mood", 1);
  animator.SetFloat("Mood", 1);
  EXPECT_EQ(animator.GetFloat("Nope"), 0.0f);
  EXPECT_EQ(Log::WarningCount(), warnings + 2);
  EXPECT_EQ(animator.GetInteger("Mood"), 4);

  // A new controller brings fresh defaults.
  animator.SetController(&controller);
  EXPECT_FALSE(animator.GetBool("Calm"));
}

TEST_F(Parameters, TransitionsFireOnConditionsAndUseUpTheirTriggers) {
  Animator& animator = Rig({idle, walk, happy});
  animator.SetTrigger("Go");
  animator.ResetTrigger("Go");
  animator.Update(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));

  // Both conditions must hold; the trigger waits until they do.
  animator.SetTrigger("Go");
  animator.SetFloat("Speed", 0.1f);
  animator.Update(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator.GetBool("Go"));
  animator.SetFloat("Speed", 1);
  animator.Update(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Walk"));
  EXPECT_FALSE(animator.GetBool("Go"));

  // A fade of a tenth of Walk's length, from the update that fired it; a bool stays set.
  animator.SetBool("Calm", true);
  animator.Update(0.05f);
  animator.Update(0.05f);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Update(0.05f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator.GetBool("Calm"));
}

TEST_F(Parameters, AnyStateAndExitTimeTransitions) {
  Animator& animator = Rig({idle, walk, happy});
  animator.SetInteger("Mood", 9);
  animator.Update(0.1f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Happy"));
  // From any state, but not into itself again while the condition holds.
  animator.Update(0.5f);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);
  animator.SetInteger("Mood", 0);
  animator.Update(0.4f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Happy"));
  animator.Update(0.2f);  // past its exit time
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

}  // namespace

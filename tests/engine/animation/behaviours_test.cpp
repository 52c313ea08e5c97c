// What an animator tells as it plays: its states' behaviours, in order and once per play, the
// clip events whose time it passes, and the pose that an upper layer lays over by its weight.
#include <gtest/gtest.h>

#include <string>

#include "animation_fixture.h"
#include "engine/animation/clip_json.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_types.h"

namespace {

using namespace AnimationTesting;
using Words = std::vector<std::string>;

// A test sets `text` for Say or `number` for Count, or neither for Step; what Call does not set
// keeps the defaults of AnimationEvent.
AnimationEvent Call(float time, std::string name, std::string text = "", int number = 0) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(name);
  e.stringParameter = std::move(text);
  e.intParameter = number;
  return e;
}

// Writes each notice it gets as "<notice> <state> <layer>".
class Journal : public StateMachineBehaviour {
 public:
  // `out` is borrowed, not owned. The journals of one test write into the same list, so the tests
  // can compare the order of notices across states and layers, not just within one state.
  explicit Journal(Words* out, std::string state) : out_(out), state_(std::move(state)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
    Note("enter", info, layer);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override {
    Note("update", info, layer);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
    Note("exit", info, layer);
  }
  void OnStateMove(Animator&, const AnimatorStateInfo& info, int layer) override {
    Note("move", info, layer);
  }
  void OnStateIK(Animator&, const AnimatorStateInfo& info, int layer) override {
    Note("ik", info, layer);
  }

 private:
  // During a fade both states get notices, each with its own info. The check fails if a journal is
  // handed the info of the other state, which the written words alone would not show, since they
  // take the name from state_.
  void Note(const char* what, const AnimatorStateInfo& info, int layer) {
    EXPECT_TRUE(info.IsName(state_));
    out_->push_back(std::string(what) + " " + state_ + " " + std::to_string(layer));
  }
  Words* out_;
  std::string state_;
};

// Receives clip events by name, as content components do.
class Ear : public Component {
 public:
  // The calls in the order they came, whichever method was named, so one comparison covers order,
  // repeats and parameters.
  Words heard;
  void Step() { heard.push_back("step"); }
  void Say(const std::string& s) { heard.push_back(s); }
  void Count(int n) { heard.push_back(std::to_string(n)); }
  // Runs inside the animator's own event call and takes this Ear, and an animator on the same
  // object, down with the object. Nothing here may touch members after the destroy.
  void Quit() { DestroyImmediate(&Owner()); }
  // Clip events hold a function name as a string. The names given here are the ones the tests put
  // into their events.
  static void Describe(TypeBuilder<Ear>& type) {
    type.Name("Test.Ear")
        .Base<Component>()
        .Method("Step", &Ear::Step)
        .Method("Say", &Ear::Say)
        .Method("Count", &Ear::Count)
        .Method("Quit", &Ear::Quit);
  }
};

TEST_F(AnimatorTest, BehavioursHearEnterUpdateMoveAndExitOncePerPlay) {
  Words notes;
  AnimationClip& idle = Line("Idle", "Body/ArmL", "localPosition.x", 0, 1);
  AnimationClip& wave = Line("Wave", "Body/ArmL", "localPosition.x", 1, 2);
  controller.AddState("Idle", &idle).AddStateMachineBehaviour<Journal>(&notes, "Idle");
  controller.AddState("Wave", &wave).AddStateMachineBehaviour<Journal>(&notes, "Wave");
  Animator& animator = figure->AddComponent<Animator>();
  animator.updateMode = AnimatorUpdateMode::Manual;
  animator.SetController(&controller);

  animator.Update(0.1f);
  animator.Update(0.1f);
  // Two steps give one enter, and within each step the update comes before the move.
  EXPECT_EQ(notes, (Words{"enter Idle 0", "update Idle 0", "move Idle 0", "update Idle 0",
                          "move Idle 0"}));
  notes.clear();
  // A fade plays both states; the source exits when it ends. A replay of the current state
  // by Play goes on with the same play.
  animator.CrossFadeInFixedTime("Wave", 0.15f);
  // The fade lasts 0.15 s. This step reaches 0.1, so both states get an update and then both a
  // move. The next step reaches 0.2, past the end of the fade: Idle gets its exit and no further
  // update, and Wave goes on alone.
  animator.Update(0.1f);
  animator.Update(0.1f);
  animator.Play("Wave");
  animator.Update(0.1f);
  // The notices of all three steps since the clear. Play("Wave") adds nothing between the last two
  // pairs: no exit and no second enter.
  EXPECT_EQ(notes,
            (Words{"enter Wave 0", "update Idle 0", "update Wave 0", "move Idle 0", "move Wave 0",
                   "exit Idle 0", "update Wave 0", "move Wave 0", "update Wave 0", "move Wave 0"}));
}

TEST_F(AnimatorTest, OnlyLayersThatAskForItGetTheIKPass) {
  Words notes;
  AnimationClip& idle = Line("Idle", "Body/ArmL", "localPosition.x", 0, 1);
  controller.AddState("Idle", &idle).AddStateMachineBehaviour<Journal>(&notes, "Idle");
  controller.layers.emplace_back();
  // The layer was appended just before, so index 1 exists when the state goes into it. Both layers
  // play the same clip, and only the journals tell them apart.
  controller.AddState("Look", &idle, 1).AddStateMachineBehaviour<Journal>(&notes, "Look");
  controller.layers[1].iKPass = true;
  Animator& animator = figure->AddComponent<Animator>();
  animator.updateMode = AnimatorUpdateMode::Manual;
  animator.SetController(&controller);
  animator.Update(0.1f);
  // Enter and update are finished for one layer before the next begins. The moves follow for both
  // layers, and the IK notice comes last. Idle gets none, because iKPass is set on layer 1 alone.
  EXPECT_EQ(notes, (Words{"enter Idle 0", "update Idle 0", "enter Look 1", "update Look 1",
                          "move Idle 0", "move Look 1", "ik Look 1"}));
}

// Destroys the animator's object from inside its own notice.
class Wrecker : public StateMachineBehaviour {
 public:
  // Counts enters and updates together, so an update told after the destruction would make it 2.
  // The wrecker belongs to the controller's state and not to the destroyed object, so the test can
  // still read it afterwards.
  int calls = 0;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    ++calls;
    DestroyImmediate(&animator.Owner());
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++calls; }
};

TEST_F(AnimatorTest, ABehaviourMayDestroyItsAnimatorOrThrow) {
  AnimationClip& idle = Line("Idle", "Body/ArmL", "localPosition.x", 0, 1);
  Wrecker& wrecker = controller.AddState("Idle", &idle).AddStateMachineBehaviour<Wrecker>();
  // No clips to add: the state is already on the controller, and Rig only makes the animator and
  // attaches it.
  Animator& animator = Rig({});
  animator.Update(0.1f);
  EXPECT_EQ(wrecker.calls, 1);  // the update is told no more
  // The frame loop must also get through a frame once the animator's object is gone.
  FrameLoop::RunFrame(0.016f);

  class Thrower : public StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
      throw std::runtime_error("behaviour broke");
    }
  };
  AnimatorController other;
  Words notes;
  // The thrower goes in ahead of the journal on the same state. That the journal still hears its
  // enter shows that the exception stops neither the next behaviour nor the rest of the step.
  other.AddState("Idle", &idle).AddStateMachineBehaviour<Thrower>();
  other.layers[0].states[0].AddStateMachineBehaviour<Journal>(&notes, "Idle");
  // The figure was destroyed above, so the second half needs an object of its own, with the same
  // Body/ArmL below it for the clip's path to bind to.
  SceneObject& again = SceneObject::Create("Again");
  Child("ArmL", Child("Body", again));
  Animator& second = again.AddComponent<Animator>();
  second.updateMode = AnimatorUpdateMode::Manual;
  second.SetController(&other);
  TestSupport::ExpectLogError("behaviour broke");
  second.Update(0.1f);
  EXPECT_EQ(notes, (Words{"enter Idle 0", "update Idle 0", "move Idle 0"}));
}

TEST_F(AnimatorTest, ClipEventsAreCalledAsTheirTimeIsPassed) {
  SceneTypes::RegisterTypes();
  Register<Ear>();
  Ear& ear = figure->AddComponent<Ear>();
  AnimationClip& walk = Line("Walk", "Body/ArmL", "localPosition.x", 0, 1);
  // One event for each kind of receiver: no parameter, a string, a number. The times lie apart so
  // that the steps below can stop before, on and after them.
  walk.events = {Call(0, "Step"), Call(0.5f, "Say", "half"), Call(0.75f, "Count", "", 3)};
  Animator& animator = Rig({&walk});
  animator.Update(0.25f);  // a play's start calls the event at 0
  EXPECT_EQ(ear.heard, (Words{"step"}));
  animator.Update(0.25f);  // an event just reached is called
  // Goes from 0.5 to 0.6. The event at 0.5 was called by the step that ended on it, so the step
  // that starts there must not call it again.
  animator.Update(0.1f);
  EXPECT_EQ(ear.heard, (Words{"step", "half"}));
  // A long step of a looping clip passes the loop's end and calls on from its start.
  animator.Update(1.0f);
  // From 0.6 to 1.6: the event at 0.75, then the one at 0 as the second loop begins at 1, then the
  // one at 0.5 as the time passes 1.5.
  EXPECT_EQ(ear.heard, (Words{"step", "half", "3", "step", "half"}));

  // Backwards, later events come first; an event with no receiver is an error once.
  animator.speed = -1;
  // From 1.6 back to 0.9: "half" at 1.5, then "step" at 1. The event at 0.75 is not reached.
  animator.Update(0.7f);
  EXPECT_EQ(ear.heard, (Words{"step", "half", "3", "step", "half", "half", "step"}));
  walk.events.push_back(Call(0.9f, "Nobody"));
  TestSupport::ExpectLogError("\"Nobody\" has no receiver");
  animator.speed = 1;
  animator.Update(0.5f);
  // The step before ends at about 1.4 and this one at about 2.4, so it passes the new event at 1.9
  // for certain, whatever rounding did at 0.9.
  animator.Update(1.0f);
}

TEST(ClipEventsJson, ReadWithTheirParametersAndReportWhatIsWrong) {
  AnimationClip clip;
  // The number in the path is the entry's index, counted from 0. A bad parameter costs only that
  // parameter, while an entry without a time is dropped whole.
  TestSupport::ExpectLogError("/events/1/floatParameter");
  TestSupport::ExpectLogError("/events/2: an event needs");
  ASSERT_TRUE(ReadClipJson(clip, R"({"events": [
      {"time": 0.5, "functionName": "Say", "stringParameter": "hi", "intParameter": 2},
      {"time": 1, "functionName": "Pour", "floatParameter": "lots"},
      {"functionName": "Late"}]})",
                           "walk.clip"));
  // Three entries were given and two are kept. The ASSERT ends the test here if the count is off,
  // before the lines below index into the list.
  ASSERT_EQ(clip.events.size(), 2u);
  EXPECT_EQ(clip.events[0].functionName, "Say");
  EXPECT_EQ(clip.events[0].stringParameter, "hi");
  EXPECT_EQ(clip.events[0].intParameter, 2);
  EXPECT_EQ(clip.events[1].time, 1);
}

TEST_F(AnimatorTest, AClipEventMayDestroyTheAnimatorsObject) {
  SceneTypes::RegisterTypes();
  Register<Ear>();
  figure->AddComponent<Ear>();
  AnimationClip& walk = Line("Walk", "Body/ArmL", "localPosition.x", 0, 1);
  // Both events lie within the single step of 0.5 s. Quit comes first, so the walk through the
  // events has to end there: by 0.2 the Ear that would hear Step is gone.
  walk.events = {Call(0.1f, "Quit"), Call(0.2f, "Step")};
  Animator& animator = Rig({&walk});
  animator.Update(0.5f);
  EXPECT_FALSE(animator.Alive());
  FrameLoop::RunFrame(0.016f);
}

TEST_F(AnimatorTest, AnUpperLayerCoversWhatItAnimatesByItsWeight) {
  AnimationClip& walk = Line("Walk", "Body/ArmL", "localPosition.x", 2, 2);
  // Only the lower layer has a curve for Body, so this value shows whether the upper layer leaves
  // alone what it does not animate.
  walk.SetCurve("Body", "localPosition.y", AnimationCurve::Constant(0, 1, 5));
  AnimationClip& wave = Line("Wave", "Body/ArmL", "localPosition.x", 6, 6);
  controller.AddState("Walk", &walk);
  controller.layers.emplace_back().name = "Arms";
  controller.AddState("Wave", &wave, 1);
  // Set before Rig attaches the controller, and the animator starts out with it.
  controller.layers[1].defaultWeight = 0.25f;
  Animator& animator = Rig({});
  animator.Update(0.1f);
  EXPECT_TRUE(Near(ArmPosition(), {3, 0, 0}));                 // 2 + (6 - 2) * 0.25
  EXPECT_FLOAT_EQ(body->GetTransform().localPosition().y, 5);  // not animated above: kept
  // At full weight the upper value replaces the lower one: 2 + (6 - 2) * 1 = 6.
  animator.SetLayerWeight(1, 1);
  animator.Update(0.1f);
  EXPECT_TRUE(Near(ArmPosition(), {6, 0, 0}));
  animator.SetLayerWeight(1, 0);
  animator.Update(0.1f);
  // The blend starts anew from the lower layer's 2 in each step. Were it built on the last pose,
  // the arm would stay at 6.
  EXPECT_TRUE(Near(ArmPosition(), {2, 0, 0}));
  animator.SetLayerWeight(0, 0);  // the first layer always counts fully
  EXPECT_EQ(animator.GetLayerWeight(0), 1);
}

}  // namespace

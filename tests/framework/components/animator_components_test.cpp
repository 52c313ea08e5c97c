// The animator components and the animation-state relays, wired in content on a small figure:
// a controller with a base layer of two states and two upper layers, driven by layer states,
// weights, parameters and the wrapper, its states' tellers reaching listeners on the figure.
#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/tween/tween_manager.h"
#include "framework/components/animation/animator_components.h"
#include "framework/components/animation/animator_wrapper.h"
#include "motion_fixture.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Engine::Animator;
using Words = std::vector<std::string>;

// Writes the clips, controller and template that the tests load by name. The two clips move Body
// along different axes, so a pose shows which one is playing. The root and its child Echo run the
// same controller but carry different components, which lets a test compare an animator with a
// helper to one without.
class AnimatorComponentsTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    Write("models/fig/idle.clip", R"({"wrapMode": "Loop", "curves": [
      {"path": "Body", "property": "localPosition.x", "tangents": "linear", "keys": [[0, 0], [1, 1]]}]})");
    // y goes from 0 to 2 within one second, so at normal speed it reads as twice the clip time.
    Write("models/fig/wave.clip", R"({"wrapMode": "Loop", "curves": [
      {"path": "Body", "property": "localPosition.y", "tangents": "linear", "keys": [[0, 0], [1, 2]]}]})");
    // Some values are chosen to make a write visible. cycleOffset starts at -1, outside the 0 to 1
    // that the offset component writes, and the randomizer's range of 3 to 3 leaves one possible
    // result. The upper layers start at weight 0 for the tweens.
    Write("data/anim/fig.json", R"({"type": "Engine.AnimatorController",
      "parameters": [{"name": "Wave", "parameterType": "Trigger"},
                     {"name": "rnd", "parameterType": "Int"},
                     {"name": "cycleOffset", "parameterType": "Float", "defaultFloat": -1},
                     {"name": "atm_norm_time", "parameterType": "Float"}],
      "layers": [
        {"defaultState": "Idle", "states": [
          {"name": "Idle", "tag": "calm", "motion": {"asset": "models/fig/idle.clip"},
           "behaviours": [{"type": "Lumora.AnimationStateEnterTeller"},
                          {"type": "Lumora.AnimationStateExitTeller"},
                          {"type": "Lumora.AnimationStateUpdateTeller"},
                          {"type": "AnimationStateRandomizer", "valueRange": {"a": 3, "b": 3}}]},
          {"name": "Wave", "motion": {"asset": "models/fig/wave.clip"},
           "behaviours": [{"type": "Lumora.AnimationStateEnterTeller"},
                          {"type": "Lumora.AnimationStateUpdateTeller"}]}],
         "transitions": [{"from": "Idle", "to": "Wave", "duration": 0.25, "hasFixedDuration": true,
                          "conditions": [{"mode": "If", "parameter": "Wave"}]}]},
        {"name": "Arms", "defaultWeight": 0, "states": [{"name": "Look"}]},
        {"name": "Face", "defaultWeight": 0, "states": [{"name": "Hop"}]}]})");
    // The raw string is interrupted twice to insert ToNotes() as the target of both listeners, so
    // enter and exit land in one list in the order they happen. There is no update listener here,
    // because the first test adds it later.
    Write("templates/fig.json", R"({"name": "Fig", "components": [
      {"type": "Animator", "controller": {"asset": "data/anim/fig"}},
      {"type": "Test.StateNotes"},
      {"type": "Lumora.AnimationStateEnterListener", "onEvent": )" +
                                    ToNotes() + R"(},
      {"type": "Lumora.AnimationStateExitListener", "onEvent": )" +
                                    ToNotes() + R"(},
      {"type": "Lumora.AnimatorLayerState"}, {"type": "Lumora.AnimatorLayerWeight"},
      {"type": "Lumora.AnimatorParamSetter", "paramName": "Wave"},
      {"type": "Lumora.AnimatorRandomOffset"}, {"type": "Lumora.AnimatorMaintainState"},
      {"type": "Lumora.AnimatorWrapper"}],
      "children": [{"name": "Body"},
        {"name": "Echo", "children": [{"name": "Body"}], "components": [
          {"type": "Animator", "controller": {"asset": "data/anim/fig"}},
          {"type": "Lumora.AnimatorTimeMatcher"}]}]})");
  }

  // Writes a reflected member by its name, as content and wired events do.
  template <class T, class V>
  static void Set(T& component, const char* member, V value) {
    Engine::Value self = Engine::Value::From(&component);
    const Engine::Member* m = self.GetType()->FindMember(member);
    // ASSERT_NE returns from this helper only, before the null member is used; the calling test
    // goes on. It also needs a function that returns void.
    ASSERT_NE(m, nullptr) << member;
    m->Set(self, Engine::Value::From(value));
  }
  template <class R, class T>
  static R Get(T& component, const char* member) {
    // This one returns a value, so ASSERT_NE cannot be used in it. The member must be one the type
    // has.
    Engine::Value self = Engine::Value::From(&component);
    return self.GetType()->FindMember(member)->Get(self).template As<R>();
  }
};

TEST_F(AnimatorComponentsTest, TellersReachTheListenersOnTheAnimatorsObject) {
  Engine::SceneObject& fig = Make("fig");
  StateNotes& notes = At<StateNotes>(fig);
  Animator& animator = At<Animator>(fig);
  Step();
  EXPECT_EQ(notes.heard, (Words{"Idle 0"}));
  EXPECT_EQ(animator.GetInteger("rnd"), 3);  // drawn when Idle was entered

  // The parameter setter's trigger starts the fade; Wave is entered at once, Idle left after it.
  At<AnimatorParamSetter>(fig).SetBool(true);
  Step(3);
  // The third entry comes from the exit listener. Enter and exit write the same words, so their
  // place in the list tells them apart.
  EXPECT_EQ(notes.heard, (Words{"Idle 0", "Wave 0", "Idle 0"}));

  // The update teller found no listener so far; one added now hears the next update.
  auto& late = fig.AddComponent<AnimationStateUpdateListener>();
  late.onEvent.Add({&notes, "Heard", {}});
  Step();
  // Just one entry is added, because the fade is over and only Wave still sends updates.
  EXPECT_EQ(notes.heard, (Words{"Idle 0", "Wave 0", "Idle 0", "Wave 0"}));
}

TEST_F(AnimatorComponentsTest, LayerWeightTweensReplaceTheirOwnAndRunSideBySide) {
  Engine::SceneObject& fig = Make("fig");
  auto& weight = At<AnimatorLayerWeight>(fig);
  Animator& animator = At<Animator>(fig);
  Set(weight, "Weight_1_Tween", 1.0f);
  Set(weight, "Weight_2_Tween", 1.0f);
  Step();
  // A step is 0.125 s, half of the default 0.25 s, so the weight is halfway.
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
  // Turned back halfway: from 0.5 to 0 over the whole default 0.25 s.
  Set(weight, "Weight_1_Tween", 0.0f);
  Step();
  // Half of the way from 0.5 to 0. Had the first tween lived on, it would have pushed layer 1
  // towards 1, as it does for layer 2, whose own tween is untouched.
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.25f);
  EXPECT_FLOAT_EQ(animator.GetLayerWeight(2), 1.0f);
  Step();
  EXPECT_FLOAT_EQ(Get<float>(weight, "Weight_1"), 0.0f);

  Set(weight, "Weight_2", 0.1f);
  // The switch is read from the weight itself: 0.1 already counts as on, though no tween was
  // started for it.
  EXPECT_TRUE(Get<bool>(weight, "Weight_2_Tween_Switch"));
  Set(weight, "Weight_4_Tween_Switch", true);  // a layer the controller lacks is a caller's error
  TestSupport::ExpectLogError("no layer 4");
  Step();
}

TEST_F(AnimatorComponentsTest, LayerStatesPlayAtOnceOrCrossFadeInFixedTime) {
  Engine::SceneObject& fig = Make("fig");
  auto& layers = At<AnimatorLayerState>(fig);
  Animator& animator = At<Animator>(fig);
  Step();
  Set(layers, "State_0_Crossfade", std::string("Wave"));
  Step();
  EXPECT_TRUE(animator.IsInTransition(0));
  // The second argument chooses what the text is matched against: false for the state's name, true
  // for its tag. "Before" a state means that the fade into it is still running.
  EXPECT_TRUE(At<AnimatorWrapper>(fig).IsBeforeState("Wave", false));
  Step();
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_EQ(Get<int>(layers, "State_0_Int"), Animator::StringToHash("Wave"));

  Set(layers, "State_0", std::string("Idle"));
  // No step is needed: setting the plain member changes the state at once.
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  layers.defaultCrossfadeDuration = 0.5f;
  Set(layers, "State_0_Int_Crossfade", Animator::StringToHash("Wave"));
  // The fade now lasts 0.5 s, which is four steps: still running after three and finished after
  // the fourth.
  Step(3);
  EXPECT_TRUE(animator.IsInTransition(0));
  Step();
  EXPECT_FALSE(animator.IsInTransition(0));
  layers.Crossfade(1, "Look", 0.0f);
  EXPECT_EQ(layers.GetState(1), Animator::StringToHash("Look"));
}

TEST_F(AnimatorComponentsTest, TheWrapperPlaysTweensAndAsksByCachedHashes) {
  Engine::SceneObject& fig = Make("fig");
  auto& wrapper = At<AnimatorWrapper>(fig);
  Animator& animator = At<Animator>(fig);
  EXPECT_EQ(wrapper.GetHash("Wave"), Animator::StringToHash("Wave"));
  // "calm" is the tag of Idle. The animator is in its default state as soon as the figure is made,
  // before the first step.
  EXPECT_TRUE(wrapper.IsAtState("calm", true));
  EXPECT_TRUE(wrapper.IsAtState("Idle", false));
  EXPECT_FALSE(wrapper.IsBeforeState("Wave", false));

  Engine::Tween tween = wrapper.DoFloat("atm_norm_time", 2.0f, 4.0f, 0.25f);
  // The start value is written when the tween is made, not on its first step.
  EXPECT_FLOAT_EQ(animator.GetFloat("atm_norm_time"), 2.0f);
  Step(2);
  EXPECT_FLOAT_EQ(animator.GetFloat("atm_norm_time"), 4.0f);
  // A tween handle turns false once its tween has ended; the checks on direct play below rely on
  // this too.
  EXPECT_FALSE(tween);

  wrapper.SetTrigger("Wave");
  Step(3);
  EXPECT_TRUE(wrapper.IsAtState("Wave", false));
  wrapper.Play("Idle");
  EXPECT_TRUE(wrapper.IsAtState("Idle", false));
  wrapper.SetFloat("atm_norm_time", 7);
  EXPECT_FLOAT_EQ(animator.GetFloat("atm_norm_time"), 7.0f);
}

TEST_F(AnimatorComponentsTest, DirectPlaySamplesAClipAndReplacesThePlayBefore) {
  Engine::SceneObject& fig = Make("fig");
  auto& wrapper = At<AnimatorWrapper>(fig);
  // Otherwise the animator would go on posing Body along with the clip that is played directly.
  At<Animator>(fig).SetEnabled(false);  // the state machine keeps out of the way
  auto* wave = Engine::Resources::Load<Engine::AnimationClip>("models/fig/wave.clip");
  ASSERT_NE(wave, nullptr);
  Engine::Transform& body = *fig.GetTransform().Find("Body");

  Engine::Tween first = wrapper.DirectPlay(wave);
  Step(2);
  // Two steps are 0.25 s, and the curve rises by 2 a second.
  EXPECT_FLOAT_EQ(body.localPosition().y, 0.5f);
  Step(20);  // a looping clip without a loop count plays on
  EXPECT_TRUE(first);

  AnimatorWrapper::DirectPlayParams once;
  // One pass of a one-second clip at double speed takes 0.5 s, so it ends after four steps. Body
  // then stays on the last key, y = 2.
  once.overrideLoops = 1;
  once.speed = 2;
  Engine::Tween second = wrapper.DirectPlay(wave, once);
  // Starting the second play ends the first at once, without waiting for a step.
  EXPECT_FALSE(first);
  Step(4);
  EXPECT_FLOAT_EQ(body.localPosition().y, 2.0f);
  EXPECT_FALSE(second);
  EXPECT_FALSE(wrapper.DirectPlay(nullptr));

  Engine::Tween endless = wrapper.DirectPlay(wave);
  Engine::Tween param = wrapper.DoFloat("atm_norm_time", std::nullopt, 1.0f, 5.0f);
  // Both tweens would still be running here, one without an end and one for 5 s. They act for the
  // wrapper, so they must end with it.
  Engine::DestroyImmediate(&wrapper);
  EXPECT_FALSE(endless);
  EXPECT_FALSE(param);
}

TEST_F(AnimatorComponentsTest, OffsetAndTimeMatcherWriteTheirParameters) {
  Engine::SceneObject& fig = Make("fig");
  Animator& animator = At<Animator>(fig);
  Animator& echo = At<Animator>(fig, "Echo");
  auto& matcher = At<AnimatorTimeMatcher>(fig, "Echo");
  Step();  // no base animator: nothing happens
  EXPECT_EQ(echo.GetFloat("atm_norm_time"), 0.0f);
  const float offset = animator.GetFloat("cycleOffset");
  // The default was -1, so a value from 0 to 1 shows that the component wrote one. It is random,
  // so only the range can be checked.
  EXPECT_GE(offset, 0.0f);
  EXPECT_LE(offset, 1.0f);
  EXPECT_EQ(echo.GetFloat("cycleOffset"), -1.0f);  // its object has no offset component

  matcher.baseAnimator = &animator;
  matcher.targetAnimators.push_back({&echo});
  matcher.targetAnimators.push_back({});  // an unset target is passed over
  // With the step above this makes ten, or 1.25 s of a one-second loop. The matcher sees the time
  // after nine: 9 * 0.125 = 1.125, with the finished loop kept in the whole part.
  Step(9);
  // The matcher reads before the animators step: one frame behind, loops counted.
  EXPECT_FLOAT_EQ(echo.GetFloat("atm_norm_time"), 1.125f);
}

}  // namespace
}  // namespace ComponentTesting

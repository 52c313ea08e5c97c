#pragma once
// The components fixture with what the animator, camera and particle components need: the
// animation and tween types, clips read from content, and a listener that writes down what the
// animation-state relays pass on.

#include <string>
#include <vector>

#include "components_fixture.h"
#include "engine/animation/clip_json.h"
#include "engine/animation/register_types.h"
#include "engine/scene/time.h"
#include "engine/tween/register_types.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/tween_manager.h"
#include "framework/components/animation/animation_state_relays.h"

namespace ComponentTesting {

// Writes "<state> <layer>" for each relayed notice, naming the states it knows.
class StateNotes : public Engine::Component {
 public:
  std::vector<std::string> heard;
  void Heard(Engine::Animator* animator, const Engine::AnimatorStateInfo& info, int layer) {
    std::string name = "?";
    for (const char* known : {"Idle", "Wave", "Hop", "Look"})
      if (info.IsName(known)) name = known;
    heard.push_back(name + " " + std::to_string(layer) + (animator ? "" : " without animator"));
  }
  static void Describe(Engine::TypeBuilder<StateNotes>& type) {
    type.Name("Test.StateNotes")
        .Base<Engine::Component>()
        .Constructor<>()
        .Method("Heard", &StateNotes::Heard);
  }
};

class MotionTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Engine::Tweens::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Animation::AddClipLoader();
    Engine::Register<StateNotes>();
    Engine::Tweens::AttachToFrameLoop();
  }
  void TearDown() override {
    Engine::TweenManager::Current().Reset();
    Lumora::ClearAnimationStateTellers();
    ComponentTest::TearDown();
  }
  // Frames of 1/8 s, which add up exactly.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Frame(0.125f);
  }
  // A call list that hands the relayed values to the notes on the template's root.
  static std::string ToNotes() {
    return R"([{"target": {"ref": "", "component": "Test.StateNotes"}, "method": "Heard"}])";
  }
};

}  // namespace ComponentTesting

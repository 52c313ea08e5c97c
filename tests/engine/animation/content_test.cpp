// Clips, controllers and animators set up from content files.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/clip_json.h"
#include "engine/animation/register_types.h"
#include "engine/base/files.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/template.h"

namespace {

using namespace Engine;
using MathTest::Near;

// Every test starts and ends with empty scenes and resources, so no object or loaded asset passes
// from one test to the next. Files go below the content root that SetUp chose.
class AnimationContent : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::ResetAll();
    Resources::Reset();
    SceneTypes::RegisterTypes();
    Animation::RegisterTypes();
    Animation::AddClipLoader();
    Resources::SetContentRoot(DataPaths::InData("content"));
  }
  void TearDown() override {
    // Scenes are cleared before resources because animators in them were given pointers to
    // controllers and clips made or loaded through Resources.
    Scenes::ResetAll();
    Resources::Reset();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on and
  // fails again at its first load.
  static void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic(Resources::ContentRoot() / path, text).ok());
  }
};

// Loading the template brings in the rest by asset path: the template names the controller, and
// the controller names the two clips.
TEST_F(AnimationContent, AFigureFromATemplatePlaysItsController) {
  Write("models/figure/idle.clip", R"({"wrapMode": "Loop", "curves": [
      {"path": "Body/ArmL", "property": "localEulerAngles.x", "keys": [[0, 0], [1, 0]]}]})");
  // Here "tangents" stands at the top of the clip and applies to the curves that set none of their
  // own.
  Write("models/figure/walk.clip", R"({"wrapMode": "Loop", "tangents": "linear", "curves": [
      {"path": "Body/ArmL", "property": "localEulerAngles.x", "keys": [[0, -30], [0.5, 30], [1, -30]]},
      {"path": "Body", "property": "localPosition", "keys": [[0, 0, 0.3, 0], [1, 0, 0.4, 0]]}]})");
  // A duration of 0 makes the switch to Walk immediate, so the frame that fires it leaves no fade
  // to reckon with in the numbers below.
  Write("data/anim/figure.json", R"({"type": "Engine.AnimatorController",
      "parameters": [{"name": "Go", "parameterType": "Trigger"}],
      "layers": [{"defaultState": "Idle",
        "states": [{"name": "Idle", "motion": {"asset": "models/figure/idle"}},
                   {"name": "Walk", "motion": {"asset": "models/figure/walk"}, "speed": 2}],
        "transitions": [{"from": "Idle", "to": "Walk", "duration": 0,
                         "conditions": [{"mode": "If", "parameter": "Go"}]}]}]})");
  Write("templates/figure.json", R"({"name": "Figure",
      "components": [{"type": "Engine.Animator", "speed": 0.5,
                      "controller": {"asset": "data/anim/figure"}}],
      "children": [{"name": "Body", "children": [{"name": "ArmL"}]}]})");

  auto* walk = Resources::Load<AnimationClip>("models/figure/walk");
  ASSERT_NE(walk, nullptr);
  // The JSON gives no name, so the clip takes that of its file.
  EXPECT_EQ(walk->Name(), "walk");
  // One curve for the arm and three for the position vector.
  EXPECT_EQ(walk->curves().size(), 4u);
  auto* figureTemplate = Resources::Load<Template>("templates/figure");
  ASSERT_NE(figureTemplate, nullptr);
  SceneObject& figure = Instantiate(*figureTemplate);
  auto* animator = figure.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->Controller(), nullptr);
  // The default state is current before any frame has run.
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));

  animator->SetTrigger("Go");
  FrameLoop::RunFrame(0.25f);  // fires into Walk
  FrameLoop::RunFrame(0.25f);  // a quarter of a Walk loop: speed 0.5 times the state's 2
  // The second frame moves Walk by 0.25 * 0.5 * 2 = 0.25 seconds of its one-second clip. The frame
  // that fired the trigger adds nothing to Walk's time.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
  Transform& arm = *figure.GetTransform().Find("Body/ArmL");
  // A quarter second is halfway from -30 to 30 degrees, hence no rotation.
  EXPECT_TRUE(Near(arm.localRotation(), Quaternion::Euler(0, 0, 0)));
  // A quarter of the way from 0.3 to 0.4.
  EXPECT_TRUE(Near(figure.GetTransform().Find("Body")->localPosition(), {0, 0.325f, 0}));
}

TEST_F(AnimationContent, AClonedFigureAnimatesItsOwnLimbs) {
  auto& clip = Resources::Create<AnimationClip>();
  clip.wrapMode = WrapMode::Loop;
  // Height equals clip time on this line, so the positions below read directly as playback time.
  clip.SetCurve("Body", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
  auto& controller = Resources::Create<AnimatorController>();
  controller.AddState("Bob", &clip);
  SceneObject& figure = SceneObject::Create("Figure");
  SceneObject& body = SceneObject::Create("Body");
  // The clip's path "Body" is followed from the animator's object, so the limb has to be a child
  // of the figure.
  body.GetTransform().SetParent(&figure.GetTransform(), false);
  Animator& animator = figure.AddComponent<Animator>();
  animator.SetController(&controller);
  animator.speed = 2;
  FrameLoop::RunFrame(0.125f);

  // Copied after the original has already played a frame, so that shared or copied playback time
  // would show in the checks.
  SceneObject& copy = Instantiate(figure);
  FrameLoop::RunFrame(0.125f);
  // Two frames of 0.125 at speed 2 bring the original to 0.5, while the copy has had one and
  // stands at 0.25. Were the copy's animator bound to the original's Body, these two values could
  // not both hold.
  EXPECT_FLOAT_EQ(body.GetTransform().localPosition().y, 0.5f);
  // The copy has the controller and speed, and starts the default state afresh.
  EXPECT_FLOAT_EQ(copy.GetTransform().Find("Body")->localPosition().y, 0.25f);
}

}  // namespace

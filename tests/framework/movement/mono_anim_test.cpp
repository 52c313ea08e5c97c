/*
 * Runs the triggered animations through their life: run, complete, stop, revert, and the events
 * raised on the way. Tally receives those events by method name, and Events wires one tally to one
 * animation. The tests set the configuration first, call Run, step frames and then compare the
 * value or transform with what it was before. The last test loads wired content and starts it
 * through a runner that selects by tag.
 */
#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_types.h"
#include "framework/movement/mono_anim/faders.h"
#include "framework/movement/mono_anim/mono_wait.h"
#include "framework/movement/mono_anim/transform_anims.h"
#include "framework/movement/mono_anim/value_runs.h"
#include "framework/util/register_types.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::MonoAnim;

// Counts the events and keeps the values in the order they arrive, so the back of the list is the
// latest one. The names in Describe must match the strings used when wiring.
struct Tally : Engine::Component {
  int start = 0, complete = 0, revert = 0, stop = 0;
  std::vector<float> values;
  void Started() { ++start; }
  void Completed() { ++complete; }
  void Reverted() { ++revert; }
  void Stopped() { ++stop; }
  void Value(float f) { values.push_back(f); }
  static void Describe(Engine::TypeBuilder<Tally>& type) {
    type.Base<Engine::Component>()
        .Constructor<>()
        .Method("Started", &Tally::Started)
        .Method("Completed", &Tally::Completed)
        .Method("Reverted", &Tally::Reverted)
        .Method("Stopped", &Tally::Stopped)
        .Method("Value", &Tally::Value);
  }
};

class MonoAnimTest : public MovementTesting::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    Engine::Ui::RegisterTypes();
    Lumora::Util::RegisterTypes();
    Engine::Register<Tally>();
  }
  template <class T>
  static T& Make(const std::string& name = "anim") {
    return SceneObject::Create(name).AddComponent<T>();
  }
  // Counts each event of an animation, wired to it as content would.
  struct Events {
    // Has to be declared first: the references below bind to its counters as the members are
    // initialized in order. The scene owns the component, so an Events must not be read after the
    // scene is reset.
    Tally* tally = &SceneObject::Create("tally").AddComponent<Tally>();
    int& start = tally->start;
    int& complete = tally->complete;
    int& revert = tally->revert;
    int& stop = tally->stop;
    void Watch(AMonoAnimBase& a) const {
      a.eventConfig.onStart.Add({tally, "Started", {}});
      a.eventConfig.onComplete.Add({tally, "Completed", {}});
      a.eventConfig.onRevert.Add({tally, "Reverted", {}});
      a.eventConfig.onStop.Add({tally, "Stopped", {}});
    }
  };
};

TEST_F(MonoAnimTest, RunRevertStopAndTags) {
  auto& run = Make<MonoFloatRun>();
  Events e;
  e.Watch(run);
  // Reverting what has not run raises no event.
  run.Revert();
  EXPECT_EQ(e.revert, 0);  // never ran
  std::vector<float>& seen = e.tally->values;
  run.animConfig.onValue.Add({e.tally, "Value", {}});
  run.Run();
  Frame(0.1f, 3);
  EXPECT_EQ(e.start, 1);
  EXPECT_EQ(e.complete, 1);
  EXPECT_FLOAT_EQ(seen.back(), 1);
  EXPECT_TRUE(run.IsRunning());  // the end of a tween changes nothing
  run.Run();                     // reverts first
  EXPECT_EQ(e.revert, 1);
  // The revert inside Run puts the value back at once, before a frame has passed.
  EXPECT_FLOAT_EQ(run.LatestValue(), 0);
  Frame(0.1f);
  // Stop ends the run where it stands, so the Revert that follows has nothing to undo: the value
  // stays and no second revert is counted.
  run.Stop();
  float kept = run.LatestValue();
  run.Revert();
  EXPECT_EQ(e.stop, 1);
  EXPECT_EQ(e.revert, 1);
  EXPECT_FLOAT_EQ(run.LatestValue(), kept);

  run.baseConfig.tags = "fade;intro";
  EXPECT_TRUE(run.IsTagged("intro"));
  EXPECT_FALSE(run.IsTagged("Intro"));
  run.baseConfig.tags = "a, b";
  // Comma and space each split, which leaves an empty entry between them.
  EXPECT_EQ(run.baseConfig.Tags(), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(run.IsTagged(Lumora::LogicOperatorType::AND, {"a", "b"}));
  EXPECT_FALSE(run.IsTagged(Lumora::LogicOperatorType::AND, {"a", "c"}));
  EXPECT_TRUE(run.IsTagged(Lumora::LogicOperatorType::OR, {"c", "b"}));
  // With no tags asked for, OR finds no match.
  EXPECT_FALSE(run.IsTagged(Lumora::LogicOperatorType::OR, {}));
  run.baseConfig.tags = "";
  EXPECT_TRUE(run.IsTagged(""));
}

TEST_F(MonoAnimTest, RunOnEnableAndRevertOnDisable) {
  SceneObject& o = SceneObject::Create("o");
  // Inactive until both flags are set, because activation is what starts the run.
  o.SetActive(false);
  auto& color = o.AddComponent<MonoColorRun>();
  color.baseConfig.runOnEnable = true;
  color.baseConfig.revertOnDisable = true;
  o.SetActive(true);
  Frame(0.1f, 4);
  EXPECT_EQ(color.LatestValue(), Engine::Color(0, 0, 0, 1));
  o.SetActive(false);
  // Deactivating brings back the starting white, not the black the run ended on.
  EXPECT_EQ(color.LatestValue(), Engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(color.IsRunning());
}

TEST_F(MonoAnimTest, TransformKindsAndPunches) {
  auto& move = Make<MonoTranslate>();
  // Only x is animated, so y and z have to keep the 1 and 2 set below.
  move.animConfig.axis = Lumora::Axis::X;
  move.animConfig.useFrom = true;
  move.animConfig.from = {-5, 0, 0};
  move.animConfig.target = {5, 0, 0};
  move.GetTransform().SetLocalPosition({0, 1, 2});
  move.Run();
  // The from value is applied within Run, before a frame has passed.
  EXPECT_EQ(move.GetTransform().localPosition(), Vector3(-5, 1, 2));
  Frame(0.1f, 3);
  EXPECT_EQ(move.GetTransform().localPosition(), Vector3(5, 1, 2));
  move.Revert();
  // Revert returns to the position before Run, not to the from value.
  EXPECT_EQ(move.GetTransform().localPosition(), Vector3(0, 1, 2));

  auto& scale = Make<MonoScale>();
  Events e;
  e.Watch(scale);
  scale.animConfig.target = {2, 2, 2};
  scale.Run();
  // All axes together need a single tween; a choice of axes takes one tween for each.
  EXPECT_EQ(scale.Tweens().size(), 1u);
  scale.animConfig.axis = Lumora::Axis::X | Lumora::Axis::Y;
  scale.Run();
  EXPECT_EQ(scale.Tweens().size(), 2u);
  Frame(0.1f, 3);
  // The first run had no frame to finish in, so both completions come from the second: one for
  // each of its tweens.
  EXPECT_EQ(e.complete, 2);
  // The z of 1 shows that the second run left out that axis.
  EXPECT_EQ(scale.GetTransform().localScale(), Vector3(2, 2, 1));
  // No axis at all is allowed and makes no tween.
  scale.animConfig.axis = Lumora::Axis(0);
  scale.Run();
  EXPECT_TRUE(scale.Tweens().empty());

  auto& punch = Make<MonoPunch>();
  // A scale other than one, so that Revert is seen to restore the scale it had and not a default.
  punch.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
  punch.Run();
  ASSERT_EQ(punch.Tweens().size(), 1u);  // the scale alone
  Frame(0.1f);
  EXPECT_NE(punch.GetTransform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
  punch.Revert();
  EXPECT_EQ(punch.GetTransform().localScale(), Vector3(1.5f, 1.5f, 1.5f));

  auto& turn = Make<MonoRotate>();
  turn.animConfig.target = {0, 90, 0};
  turn.Run();
  Frame(0.1f, 3);
  EXPECT_NEAR(turn.GetTransform().localEulerAngles().y, 90, 1e-3f);
  turn.Revert();
  EXPECT_NEAR(turn.GetTransform().localEulerAngles().y, 0, 1e-3f);
}

TEST_F(MonoAnimTest, FadersAndWaits) {
  auto& fader = Make<MonoCanvasGroupFader>();
  // Added after the fader, so the fader must find its group no later than Run.
  Engine::CanvasGroup& group = fader.Owner().AddComponent<Engine::CanvasGroup>();
  group.alpha = 0.3f;
  fader.animConfig.useFrom = true;
  // Interactable is to be true only at an alpha of one: it is off during the fade, on at its end
  // and off again once Revert brings back 0.3.
  fader.animConfig.onlyAtOneAlpha = static_cast<int>(CGFadeConfig::CGOption::Interactable);
  fader.Run();
  EXPECT_EQ(group.alpha, 0);
  Frame(0.1f);
  EXPECT_FALSE(group.interactable);
  Frame(0.1f, 2);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable);
  fader.Revert();
  EXPECT_FLOAT_EQ(group.alpha, 0.3f);
  EXPECT_FALSE(group.interactable);

  Events none;
  // There is no graphic on this object. It still counts as running, but nothing starts or
  // completes.
  auto& lonely = Make<MonoGraphicFader>();
  none.Watch(lonely);
  lonely.Run();
  Frame(0.1f, 3);
  EXPECT_TRUE(lonely.IsRunning());
  EXPECT_EQ(none.start + none.complete, 0);

  auto& wait = Make<MonoWait>();
  Events e;
  e.Watch(wait);
  wait.Run();
  EXPECT_EQ(e.start, 1);
  Frame(0.1f);
  // The half second spent paused does not count towards the wait.
  wait.Pause();
  Frame(0.1f, 5);
  EXPECT_EQ(e.complete, 0);
  wait.Resume();
  Frame(0.1f);
  EXPECT_EQ(e.complete, 0);
  Frame(0.1f);  // the third counted frame: 0.25 - 0.3 <= 0
  EXPECT_EQ(e.complete, 1);
}

TEST_F(MonoAnimTest, ContentWiresValuesAndSequencesAndTheRunnerPicksByTag) {
  SceneObject& root = Load("anims");
  auto& runner = Find<MonoAnimRunner>(root, "");
  auto& group = Find<Engine::CanvasGroup>(root, "Panel");
  auto& mover = Find<MonoTranslate>(root, "Mover");
  auto* hidden = root.GetTransform().Find("Hidden")->Owner().GetComponent<MonoScale>();
  runner.Run();
  EXPECT_FALSE(mover.IsRunning());    // untagged
  EXPECT_FALSE(hidden->IsRunning());  // inactive, and the runner does not look there
  Frame(0.1f, 3);                     // the wait ends: it runs the mover
  // The run is longer than the 0.3 s passed so far, so the alpha is still on its way.
  EXPECT_GT(group.alpha, 0);          // the run's values go to the group
  EXPECT_LT(group.alpha, 1);
  EXPECT_TRUE(mover.IsRunning());
  // The from position is already applied, although the delay still holds the movement back.
  EXPECT_EQ(mover.GetTransform().localPosition().x, -5);
  Frame(0.1f, 3);  // the mover waits out its delay of 0.5 s
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_EQ(mover.GetTransform().localPosition().x, -5);
  Frame(0.1f, 6);
  EXPECT_NEAR(mover.GetTransform().localPosition().x, 0, 1.01f);  // half way or so: linear
  EXPECT_EQ(mover.tweenConfig.easing.type, AMonoTweenAnimBase::EaseType::Ease);
  Frame(0.1f, 6);
  EXPECT_NEAR(mover.GetTransform().localPosition().x, 5, 1e-3f);
  // Unlike Run, this also reaches the mover, which has no matching tag.
  runner.RevertAll();
  EXPECT_FALSE(mover.IsRunning());
  EXPECT_FLOAT_EQ(group.alpha, 0);

  int visited = 0;
  // With the inactive ones included, three animations carry the tag.
  MonoAnimRunner::Iterate(root, "intro", true, [&](AMonoAnimBase&) { ++visited; });
  EXPECT_EQ(visited, 3);
  runner.includeInactive = true;
  runner.RunAll();
  EXPECT_TRUE(hidden->IsRunning());
}

}  // namespace

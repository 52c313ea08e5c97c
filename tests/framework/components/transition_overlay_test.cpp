// Full-screen transitions: cover, wait for the caller's work, uncover; one at a time.

#include "framework/components/transitions/transition_overlay.h"
#include "components_fixture.h"
#include "engine/base/log.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "framework/components/lifetime/lifetime_components.h"

namespace ComponentTesting {
namespace {

using Lumora::TransitionOverlay;
using Words = std::vector<std::string>;

// Covers and uncovers over the given time, telling each step.
class Fade : public TransitionOverlay {
 public:
  Words steps;
  void OnStartTransition() override { steps.push_back("start"); }
  // Both halves share one coroutine, and its "done" word is recorded only after the wait has
  // ended. That lets the tests tell a half that began from one that finished.
  Engine::Routine TransitionIn(float time, bool realtime) override {
    return Play(this, "in", time, realtime);
  }
  Engine::Routine TransitionOut(float time, bool realtime) override {
    return Play(this, "out", time, realtime);
  }
  void OnEndTransition() override { steps.push_back("end"); }
  // The name is taken by value because the coroutine frame then holds its own copy. A reference to
  // the temporary string made from "in" would dangle once the routine is suspended.
  static Engine::Routine Play(Fade* self, std::string name, float time, bool realtime) {
    self->steps.push_back(name);
    if (realtime)
      co_await Engine::WaitRealSeconds(time);
    else
      co_await Engine::WaitSeconds(time);
    self->steps.push_back(name + " done");
  }
  static void Describe(Engine::TypeBuilder<Fade>& type) {
    // The template in SetUp finds the class by this registered name, so the two strings must
    // match.
    type.Name("Test.Fade").Base<TransitionOverlay>().Constructor<>();
  }
};

class TransitionTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // The type has to be registered before Make builds the template that names it.
    Engine::Register<Fade>();
    // The second component keeps the overlay alive through a scene switch. Without it, the
    // reference held by the scene test would outlive its object.
    Write("templates/fade.json", R"({"components": [{"type": "Test.Fade"},
      {"type": "Lumora.KeepOnSceneLoad"}]})");
    // The sink captures this fixture, so TearDown must remove it before the fixture is gone.
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) { lines.push_back(e.message); });
  }
  void TearDown() override {
    Engine::Log::RemoveSink(sink);
    // The time scale is static, and one test leaves it at 0, which would freeze game time for
    // whatever runs next.
    Engine::Time::SetTimeScale(1);
    ComponentTest::TearDown();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame(0.1f);
  }
  Engine::Log::SinkId sink = 0;
  Words lines;
};

TEST_F(TransitionTest, CoversWaitsForTheWorkAndUncoversOneAtATime) {
  Fade& fade = At<Fade>(Make("fade"));
  bool during = false;
  fade.Transition(
      [&] {
        during = fade.Transitioning();
        // The refusal must leave no trace but the log line: a second "start" among the steps would
        // mean that the nested call had begun a transition.
        fade.Transition(nullptr, 0, 0);  // refused from inside the work
        return TransitionOverlay::Wait(Engine::WaitSeconds(0.25f));
      },
      0.2f, 0.2f, -1, 0.1f);
  EXPECT_TRUE(fade.Transitioning());
  // No frame has run yet, so the call itself starts the covering and returns at its first wait.
  EXPECT_EQ(fade.steps, (Words{"start", "in"}));
  Run(12);
  EXPECT_TRUE(during);
  EXPECT_EQ(fade.steps, (Words{"start", "in", "in done", "out", "out done", "end"}));
  EXPECT_FALSE(fade.Transitioning());
  EXPECT_EQ(lines, Words{"<color=#FF0000FF>GAME: </color>Already transitioning"});

  // In real time it runs while the game is held.
  fade.steps.clear();
  Engine::Time::SetTimeScale(0);
  // At time scale 0 a WaitSeconds makes no progress, so "end" can be reached only if the real-time
  // flag gets to both halves.
  fade.Transition(nullptr, 0.1f, 0.1f, 0.1f, 0, true);
  Run(8);
  EXPECT_EQ(fade.steps.back(), "end");
}

TEST_F(TransitionTest, ATransitionCutOffByDeactivationDoesNotBlockTheNext) {
  Engine::SceneObject& o = Make("fade");
  Fade& fade = At<Fade>(o);
  fade.Transition(nullptr, 1, 1);
  Run(2);
  // The covering takes 1 s and is cut off after 0.2 s, so its "end" does not come. The busy state
  // must clear all the same, or the next transition would be refused and logged.
  o.SetActive(false);
  Run(1);
  EXPECT_FALSE(fade.Transitioning());
  o.SetActive(true);
  fade.steps.clear();
  fade.Transition(nullptr, 0.1f, 0.1f);
  Run(5);
  EXPECT_EQ(fade.steps.back(), "end");
  EXPECT_TRUE(lines.empty());
}

TEST_F(TransitionTest, TheSceneSwitchesWhileTheScreenIsCovered) {
  Lumora::SceneSwitcher& door = ShopWithDoor("Street");
  Fade& fade = At<Fade>(Make("fade"));
  std::string coveredIn;
  fade.Transition(
      [&] {
        door.Switch();
        // Taking the last step inside the work shows when it runs: "in done" means the covering
        // had finished and the uncovering had not begun.
        coveredIn = fade.steps.back();
        return TransitionOverlay::Wait();
      },
      0.2f, 0.2f);
  Run(8);
  EXPECT_EQ(coveredIn, "in done");
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Street");
  EXPECT_EQ(fade.steps.back(), "end");
  EXPECT_FALSE(fade.Transitioning());
}

}  // namespace
}  // namespace ComponentTesting

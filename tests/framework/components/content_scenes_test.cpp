// The demonstration scenes of the components, wired in content alone, played frame by frame.

#include "components_fixture.h"
#include "engine/input/event_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "framework/components/spawning/simple_spawner.h"
#include "framework/components/transitions/fade_overlay.h"
#include "framework/pooling/pooling.h"

namespace ComponentTesting {
namespace {

// Keeps the base fixture's registration and resets but plays the real scenes, so a change to that
// content can break these tests without any change in code.
class DemoScenes : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // Has to follow the base SetUp, which sets the root to the test folder and would otherwise
    // undo this.
    Engine::Resources::SetContentRoot("");  // the game's own content
  }
  void TearDown() override {
    // The base fixture resets neither the event system nor the pools. A raycast set by a test
    // captures that test's local variables, so it must not outlive the test.
    Engine::EventSystem::Current().Reset();
    Lumora::Pooling::Reset();
    ComponentTest::TearDown();
  }
  // Every name is registered, but only the first scene is loaded; the others are there for a
  // switch during play. The list needs at least one name.
  static Engine::Scene& Load(std::initializer_list<const char*> names) {
    for (const char* name : names)
      Engine::SceneManager::AddScene(
          name, [name](Engine::Scene& scene) { Engine::ContentScenes::Build(name, scene); });
    return Engine::SceneManager::LoadScene(*names.begin());
  }
  static Engine::SceneObject& Find(std::string_view path) {
    for (Engine::SceneObject* root : Engine::SceneManager::ActiveScene()->RootObjects()) {
      const std::string_view name = root->Name();
      if (path == name) return *root;
      // The slash check keeps one root from answering for another with a longer name. For
      // "Gate2D/Inside" the root Gate fits as a prefix, but the next character is 2, so it is
      // skipped; Gate2D then matches and looks up "Inside". Only the active scene is searched.
      if (path.starts_with(name) && path.size() > name.size() && path[name.size()] == '/')
        if (Engine::Transform* t = root->GetTransform().Find(path.substr(name.size() + 1)))
          return t->Owner();
    }
    throw std::runtime_error("no object at " + std::string(path));
  }
  static void RunSeconds(float seconds) {
    // Adding a half rounds to the nearest frame, so 0.2 seconds gives 12 frames even if the
    // product lands just below 12.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
};

TEST_F(DemoScenes, AValueGoesThroughATriggerAndATransformerIntoASpawner) {
  Load({"ComponentsSpawner"});
  RunSeconds(2);
  const auto& jar = *Find("Jar").GetComponent<Lumora::SimpleSpawner>();
  ASSERT_EQ(jar.Spawneds().size(), 5u);
  for (const auto& pearl : jar.Spawneds()) {
    // The cast is to a reference, so an entry that is no scene object throws and fails the test.
    const Engine::Vector3 at =
        dynamic_cast<Engine::SceneObject&>(*pearl.Get()).GetTransform().position();
    EXPECT_NEAR(at.y, 0.15f, 0.05f) << "on the table";
    EXPECT_LT(std::abs(at.x), 1.5f);
  }

  // A click on the table orders 3, which makes 7.
  Engine::SceneObject& table = Find("Table");
  // Every pointer position now hits the table, so the coordinates of the click below do not
  // matter.
  Engine::EventSystem::Current().SetWorldRaycast([&](Engine::Vector2, Engine::PointerHit& hit) {
    hit.object = &table;
    return true;
  });
  // A click takes both a press and a release on the same object.
  for (auto phase : {Engine::PointerEvent::Phase::Down, Engine::PointerEvent::Phase::Up}) {
    Engine::PointerEvent e;
    e.phase = phase;
    e.button = Engine::PointerButton::Left;
    e.position = Engine::Vector2(300, 400);
    Engine::EventSystem::Current().HandlePointer(e);
  }
  // No frame runs after the click, so the order has to be carried out while the event is being
  // handled.
  EXPECT_EQ(jar.Spawneds().size(), 7u);
}

TEST_F(DemoScenes, ContactsAndVolumesLightTheirLampsInBothWorlds) {
  Load({"ComponentsContacts"});
  EXPECT_FALSE(Find("Floor/Landed").ActiveSelf());
  RunSeconds(0.45f);  // the pearls fall through their gates
  EXPECT_TRUE(Find("Gate/Inside").ActiveSelf());
  EXPECT_TRUE(Find("Gate2D/Inside").ActiveSelf());
  RunSeconds(1.55f);
  // The flat world's objects have the same names with 2D added, so one set of checks serves both.
  // Inside must go out again once the pearl has left, while Passed stays lit.
  for (const char* side : {"", "2D"}) {
    const std::string s = side;
    EXPECT_FALSE(Find("Gate" + s + "/Inside").ActiveSelf()) << side;
    EXPECT_TRUE(Find("Gate" + s + "/Passed").ActiveSelf()) << side;
    EXPECT_TRUE(Find("Floor" + s + "/Landed").ActiveSelf()) << side;
  }
  EXPECT_NEAR(Find("Ball").GetTransform().position().y, 0.15f, 0.02f);
  EXPECT_LT(Find("Ghost").GetTransform().position().y, -1);  // ignored by the floor
}

TEST_F(DemoScenes, ATransitionSwitchesTheSceneWhileTheScreenIsCovered) {
  Load({"ComponentsTransition", "ComponentsTransitionStreet"});
  Frame();
  auto* found = Engine::FindObjectOfType<Lumora::FadeOverlay>();  // kept apart from the scene
  ASSERT_NE(found, nullptr);
  Lumora::FadeOverlay& fade = *found;
  // The group is held on its own because the checks go on after the scene it was started from has
  // been replaced.
  Engine::Ref<Engine::CanvasGroup> cover(fade.group.Get());
  EXPECT_TRUE(fade.Transitioning());
  RunSeconds(0.2f);
  // The limits are wide, so a frame more or less does not matter; what counts is that the cover is
  // partly drawn and the old scene still active.
  EXPECT_GT(cover->alpha, 0.3f);
  EXPECT_LT(cover->alpha, 0.7f);
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "ComponentsTransition");

  RunSeconds(0.3f);  // covered: the street is there behind it
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "ComponentsTransitionStreet");
  EXPECT_EQ(cover->alpha, 1);
  // About 1.3 seconds in all, by which time the cover must be fully clear and the transition over.
  RunSeconds(0.8f);
  EXPECT_EQ(cover->alpha, 0);
  EXPECT_FALSE(fade.Transitioning());
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "ComponentsTransitionStreet");
}

}  // namespace
}  // namespace ComponentTesting

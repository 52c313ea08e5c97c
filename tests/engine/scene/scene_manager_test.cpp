// Scene loading: single and additive loads, kept objects, notices, and builder failures.

#include <memory>
#include <stdexcept>

#include "engine/scene/object_search.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

// The name is captured by value because the builder runs later, at load time. It serves as both
// object name and probe label, so trace entries start with it. The second root has no probe and
// adds nothing to the trace, but lets tests check root count and order.
SceneBuilder Builds(std::string root) {
  return [root](Scene& scene) {
    SceneObject& o = SceneObject::Create(root, &scene);
    o.AddComponent(std::make_unique<Probe>(root));
    SceneObject::Create(root + "-second", &scene);
  };
}

// Registers two scenes and records load and unload notices in one list, so their relative order
// can be checked. Build indexes follow the order of registration: menu is 0 and game is 1.
class Scenes_ : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EXPECT_EQ(SceneManager::AddScene("menu", Builds("Menu")), 0);
    EXPECT_EQ(SceneManager::AddScene("game", Builds("Level")), 1);
    SceneManager::SceneLoaded().Add([this](Scene& s, LoadSceneMode mode) {
      notices.push_back("loaded " + s.Name() +
                        (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::SceneUnloaded().Add(
        [this](Scene& s) { notices.push_back("unloaded " + s.Name()); });
  }
  std::vector<std::string> notices;
};

TEST_F(Scenes_, SingleLoadReplacesScenesButKeepsSurvivors) {
  Scene& menu = SceneManager::LoadScene("menu");
  EXPECT_EQ(SceneManager::ActiveScene(), &menu);
  EXPECT_EQ(menu.BuildIndex(), 0);
  // The whole scene is built before any life moment, and the notice comes after them.
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"Menu:OnLoaded", "Menu:OnCreate", "Menu:OnEnable"}));
  ASSERT_EQ(menu.RootCount(), 2u);
  EXPECT_EQ(menu.RootObjects()[0]->Name(), "Menu");

  SceneObject& services = SceneObject::Create("Services");
  services.AddComponent(std::make_unique<Probe>("Services"));
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&services.GetTransform());
  SceneManager::DontDestroyOnLoad(child);  // keeps the whole root
  // Weak references are taken before the next load, since they can be tested after their targets
  // are destroyed while the plain references to them cannot.
  Ref<SceneObject> menuRoot = menu.RootObjects()[0];
  Ref<Scene> menuRef = &menu;
  // Drops the entries that creating Services produced, so the next comparison covers the scene
  // change alone.
  TakeTrace();

  Scene& game = SceneManager::LoadScene(1);
  EXPECT_FALSE(menuRoot);
  EXPECT_FALSE(menuRef);
  EXPECT_TRUE(services.Alive());
  EXPECT_TRUE(services.HasFlag(ObjectFlags::DontDestroyOnLoad));
  EXPECT_TRUE(services.GetScene().IsPersistent());
  EXPECT_EQ(&child.GetScene(), &services.GetScene());
  EXPECT_EQ(SceneManager::ActiveScene(), &game);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  // The old scene is torn down before the new one gets its first moment. Services has a probe too,
  // and its absence here shows that the load neither disabled nor recreated it.
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"Menu:OnDisable", "Menu:OnDestroy", "Level:OnLoaded",
                                      "Level:OnCreate", "Level:OnEnable"}));
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded menu single", "unloaded menu",
                                               "loaded game single"}));
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);  // Level and the kept Services
}

// An additive load leaves the active scene alone, so objects created without a scene still go to
// menu. Unloading the active scene passes the role to one that is still loaded, or to none.
TEST_F(Scenes_, AdditiveLoadKeepsTheActiveSceneAndUnloadPicksTheNext) {
  Scene& menu = SceneManager::LoadScene("menu");
  Scene& game = SceneManager::LoadScene("game", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::ActiveScene(), &menu);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(&SceneManager::GetSceneAt(1), &game);
  EXPECT_EQ(SceneManager::GetSceneByName("game"), &game);
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), &menu);
  EXPECT_EQ(&SceneObject::Create("new").GetScene(), &menu);

  std::vector<std::string> changes;
  // Either pointer may be null, which stands for no active scene; unloading the last scene reports
  // "game>none".
  SceneManager::ActiveSceneChanged().Add([&](Scene* from, Scene* to) {
    changes.push_back((from ? from->Name() : "none") + ">" + (to ? to->Name() : "none"));
  });
  SceneManager::UnloadScene(menu);
  EXPECT_EQ(SceneManager::ActiveScene(), &game);
  EXPECT_FALSE(menu.IsLoaded());
  SceneManager::UnloadScene(game);
  EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"menu>game", "game>none"}));
  EXPECT_EQ(notices.back(), "unloaded game");
  // With nothing loaded, a new object brings up an empty scene of its own.
  EXPECT_EQ(SceneObject::Create("orphan").GetScene().Name(), "Untitled");
}

TEST_F(Scenes_, CallerErrorsThrow) {
  EXPECT_THROW(SceneManager::LoadScene("nowhere"), std::invalid_argument);
  // Only indexes 0 and 1 are registered, so 2 is the first one out of range.
  EXPECT_THROW(SceneManager::LoadScene(2), std::invalid_argument);
  EXPECT_THROW(SceneManager::AddScene("menu", nullptr), std::invalid_argument);
  Scene& menu = SceneManager::LoadScene("menu");
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&menu.RootObjects()[0]->GetTransform());
  Scene& other = SceneManager::CreateScene("other");
  // The child hangs under a root of menu, and only a root can be moved to another scene.
  EXPECT_THROW(SceneManager::MoveObjectToScene(child, other), std::invalid_argument);
  EXPECT_THROW(SceneManager::SetActiveScene(SceneManager::PersistentScene()),
               std::invalid_argument);
  EXPECT_THROW(SceneManager::UnloadScene(SceneManager::PersistentScene()), std::invalid_argument);
  SceneManager::UnloadScene(other);
  // The scene was unloaded by the line before, so a second unload is refused rather than ignored.
  EXPECT_THROW(SceneManager::UnloadScene(other), std::invalid_argument);
}

// The builder fails after it has already made an object with a probe. Life moments wait until the
// whole scene is built, so the probe gets none, and discarding the object must not trigger
// OnDisable or OnDestroy either.
TEST_F(Scenes_, ABuilderThatThrowsLeavesNoHalfScene) {
  SceneManager::AddScene("broken", [](Scene& scene) {
    SceneObject::Create("made", &scene).AddComponent(std::make_unique<Probe>("made"));
    throw std::runtime_error("bad content");
  });
  SceneManager::LoadScene("menu");
  TakeTrace();
  EXPECT_THROW(SceneManager::LoadScene("broken", LoadSceneMode::Additive), std::runtime_error);
  // Only menu remains, still loaded from before the failed additive load.
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneByName("broken"), nullptr);
  EXPECT_EQ(SceneObject::Find("made"), nullptr);
  EXPECT_EQ(TakeTrace(), std::vector<std::string>{});  // never created, so never destroyed
  // The failed scene gives neither a loaded nor an unloaded notice.
  EXPECT_EQ(notices, std::vector<std::string>{"loaded menu single"});
}

TEST_F(Scenes_, RootOrderFollowsSiblingIndex) {
  Scene& scene = SceneManager::LoadScene("menu");
  SceneObject& third = SceneObject::Create("third");
  // The new object joins the active scene behind the two built roots. Moving it to the front
  // shifts them by one, so "Menu-second" goes from index 1 to 2.
  third.GetTransform().SetAsFirstSibling();
  std::vector<std::string> names;
  for (SceneObject* root : scene.RootObjects()) names.push_back(root->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"third", "Menu", "Menu-second"}));
  EXPECT_EQ(scene.RootObjects()[2]->GetTransform().GetSiblingIndex(), 2);
}

}  // namespace

/*
 * Checks that scenes listed in build.json can be loaded by name or index and are built from their
 * JSON files. SetUp writes the list, one template and two scenes, then AddBuildList makes them
 * known to SceneManager; the tests load them and look at the roots and at where references lead.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

using Engine::LoadSceneMode;
using Engine::Scene;
using Engine::SceneObject;
namespace SceneManager = Engine::SceneManager;

class ContentSceneTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("scenes/build.json", R"({"scenes": ["Home", "Shop"]})");
    // An empty ref means the template's own root object, so in the scene it leads to the Start
    // object made from it.
    Write("templates/button.json", R"({"name": "Button",
      "components": [{"type": "Test.Counter", "label": "button", "target": {"ref": ""}}]})");
    // Start and Spot refer to each other from different roots, so the references can only be
    // filled in once both roots exist. Start's entry names Test.Counter again, which changes the
    // counter the template gave it: label stays "button" and other is added.
    Write("scenes/Home.json", R"({"objects": [
      {"name": "Canvas", "children": [
        {"template": "button", "name": "Start",
         "components": [{"type": "Test.Counter", "other": {"ref": "World/Spot"}}]}]},
      {"name": "World", "children": [
        {"name": "Spot", "components": [{"type": "Test.Counter", "label": "spot",
                                         "target": {"ref": "Canvas/Start"}}]}]}
    ]})");
    Write("scenes/Shop.json", R"({"objects": [{"name": "Counter"}]})");
    // The list has to be written before this reads it. Position gives the index: Home is 0 and
    // Shop is 1.
    ASSERT_EQ(Engine::ContentScenes::AddBuildList(), 2);
  }

  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i).RootObjects())
        names.push_back(SceneManager::GetSceneAt(i).Name() + ":" + root->Name());
    return names;
  }
};

TEST_F(ContentSceneTest, ASceneIsBuiltFromItsFileWithReferencesAcrossRoots) {
  Scene& home = SceneManager::LoadScene("Home");
  EXPECT_EQ(home.BuildIndex(), 0);
  ASSERT_EQ(home.RootCount(), 2u);
  SceneObject& canvas = *home.RootObjects()[0];
  SceneObject& world = *home.RootObjects()[1];
  Counter& start = CounterOf(canvas, "Start");
  Counter& spot = CounterOf(world, "Spot");
  EXPECT_EQ(start.label, "button");
  EXPECT_EQ(start.target.Get(), &start.Owner());  // the template's own reference
  EXPECT_EQ(start.other.Get(), &spot);            // the scene's override, to a later root
  EXPECT_EQ(spot.target.Get(), &start.Owner());
  // OnLoaded copies the label, so this shows that members were filled in before it ran.
  EXPECT_EQ(spot.labelSeenOnLoad, "spot");
}

TEST_F(ContentSceneTest, ScenesLoadByNameAndIndexSingleOrAdditive) {
  SceneManager::LoadScene("Home");
  SceneManager::LoadScene(1, LoadSceneMode::Additive);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Home:Canvas", "Home:World", "Shop:Counter"}));
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Home");
  // With no mode given a load replaces all open scenes, even the two opened together above.
  SceneManager::LoadScene(1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Shop:Counter"}));
  SceneManager::LoadScene("Home", LoadSceneMode::Additive);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Shop:Counter", "Home:Canvas", "Home:World"}));
}

TEST_F(ContentSceneTest, AMissingSceneFileLeavesAnEmptySceneAndSaysSo) {
  Write("scenes/build.json", R"({"scenes": ["Gone", 3]})");
  TestSupport::ExpectLogError("content/scenes/build.json: /scenes/1: a scene name is text");
  // The list's entry is named as well as the file that is not there.
  TestSupport::ExpectLogError("content/scenes/build.json: /scenes/0: no scene \"Gone\"");
  TestSupport::ExpectLogError("content/scenes/Gone.json: /: cannot be read");
  // One, not two: the entry 3 is no name and is dropped, while Gone counts although it has no
  // file.
  ASSERT_EQ(Engine::ContentScenes::AddBuildList(), 1);
  EXPECT_EQ(SceneManager::LoadScene("Gone").RootCount(), 0u);
}

}  // namespace
}  // namespace ContentTesting

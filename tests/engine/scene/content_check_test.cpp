/*
 * Runs the content check over a folder that mixes good and broken files, and compares the whole
 * list of problems, order included: data, templates, scenes, then what OnValidate reported. It
 * also checks that after the run no scene is open, the playing flag is on and a normal load still
 * works.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/scene/content_check.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

class ContentCheckTest : public ContentTest {};

TEST_F(ContentCheckTest, ReportsEveryProblemOfEveryFileWithoutRunningAnything) {
  Write("data/good.json", R"({"type": "Test.ShopConfig", "days": 1})");
  Write("data/bad.json", R"({"type": "Test.ShopConfig", "dais": 1, "days": 1})");
  // days is left at 0, so the file reads without a problem and only OnValidate objects.
  Write("data/empty.json", R"({"type": "Test.ShopConfig", "name": "Empty"})");
  Write("templates/good.json", R"({"components": [{"type": "Test.Counter"}]})");
  Write("templates/bad.json",
        R"({"components": [{"type": "Test.Counter", "other": {"ref": "X"}}]})");
  Write("templates/user.json", R"({"include": "bad"})");
  Write("scenes/build.json", R"({"scenes": ["Main"]})");
  Write("scenes/Main.json",
        R"({"objects": [{"template": "good"}, {"template": "gone"}, {"name": "A", "x": 1},
                        {"name": "B", "components": [{"type": "Test.Counter", "count": -1}]}]})");
  const std::vector<std::string> expected = {
      "content/data/bad.json: /dais: unknown member \"dais\" of Test.ShopConfig",
      // Once, though "user" includes "bad".
      "content/templates/bad.json: /components/0/other/ref: no object at \"X\"",
      "content/scenes/Main.json: /objects/1/template: unknown template \"gone\"",
      "content/scenes/Main.json: /objects/2/x: unknown key \"x\" of an object",
      // What the assets' and components' own validation found.
      "Empty: a shop needs at least one day",
      "B (Counter): a negative count",
  };
  // The problems are logged as well as returned: four name a file under content/, the other two
  // come from OnValidate.
  TestSupport::ExpectLogError("content/", 4);
  TestSupport::ExpectLogError("a shop needs at least one day");
  TestSupport::ExpectLogError("a negative count");
  // Both are static and shared by all counters, so what earlier tests left in them has to go
  // first.
  Counter::loads = 0;
  Counter::validatedWhilePlaying.clear();

  EXPECT_EQ(Engine::ContentCheck::Run(), expected);
  // No OnLoaded ran, yet OnValidate did five times: once for each of the three templates, and
  // twice in Main, for the object made from good and for B.
  EXPECT_EQ(Counter::loads, 0);
  // The counters of the templates bad, good and user, then the scene's.
  EXPECT_EQ(Counter::validatedWhilePlaying, (std::vector<bool>{false, false, false, false, false}));
  EXPECT_TRUE(Engine::ContentFlags::IsPlaying());
  EXPECT_EQ(Engine::SceneManager::SceneCount(), 0);
  EXPECT_NE(Engine::Resources::Load<ShopConfig>("data/good"), nullptr);
}

}  // namespace
}  // namespace ContentTesting

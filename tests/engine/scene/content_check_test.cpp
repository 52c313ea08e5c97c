#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/scene/content_check.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

class ContentCheckTest : public ContentTest {};

TEST_F(ContentCheckTest, ReportsEveryProblemOfEveryFileWithoutRunningAnything) {
  Write("data/good.json", R"({"type": "Test.ShopConfig", "days": 1})");
  Write("data/bad.json", R"({"type": "Test.ShopConfig", "dais": 1})");
  Write("templates/good.json", R"({"components": [{"type": "Test.Counter"}]})");
  Write("templates/bad.json",
        R"({"components": [{"type": "Test.Counter", "other": {"ref": "X"}}]})");
  Write("templates/user.json", R"({"include": "bad"})");
  Write("scenes/build.json", R"({"scenes": ["Main"]})");
  Write("scenes/Main.json",
        R"({"objects": [{"template": "good"}, {"template": "gone"}, {"name": "A", "x": 1}]})");
  const std::vector<std::string> expected = {
      "content/data/bad.json: /dais: unknown member \"dais\" of Test.ShopConfig",
      // Once, though "user" includes "bad".
      "content/templates/bad.json: /components/0/other/ref: no object at \"X\"",
      "content/scenes/Main.json: /objects/1/template: unknown template \"gone\"",
      "content/scenes/Main.json: /objects/2/x: unknown key \"x\" of an object",
  };
  TestSupport::ExpectLogError("content/", static_cast<int>(expected.size()));
  Counter::loads = 0;

  EXPECT_EQ(Engine::ContentCheck::Run(), expected);
  EXPECT_EQ(Counter::loads, 0);
  EXPECT_EQ(Engine::SceneManager::SceneCount(), 0);
  EXPECT_NE(Engine::Resources::Load<ShopConfig>("data/good"), nullptr);
}

}  // namespace
}  // namespace ContentTesting

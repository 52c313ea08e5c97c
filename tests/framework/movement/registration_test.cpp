// Every concrete component and data asset of the movement and pooling modules can be made from a
// content file by its registered name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/pooling/pooling.h"
#include "framework/pooling/register_types.h"
#include "movement_fixture.h"

namespace {

class RegistrationTest : public MovementTesting::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    Lumora::PoolingTypes::RegisterTypes();
    Engine::Resources::SetContentRoot(Engine::DataPaths::InData("content"));
  }
  void TearDown() override {
    MovementTest::TearDown();
    Lumora::Pooling::Reset();
  }
  static void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Engine::WriteFileAtomic(Engine::Resources::ContentRoot() / path, text).ok());
  }
};

TEST_F(RegistrationTest, EveryComponentAndAssetLoadsFromContentByName) {
  const Engine::Type& component = Engine::TypeOf<Engine::Component>();
  const Engine::Type& asset = Engine::TypeOf<Engine::DataAsset>();
  int components = 0, assets = 0;
  std::set<std::string> loaded;
  for (const char* module : {"Lumora.Movement", "Lumora.Pooling"}) {
    for (const Engine::Type* type : Engine::TypeRegistry::Instance().InModule(module)) {
      const std::string& name = type->FullName();
      // Engine kinds that a member names are described on first use, in whichever module asks.
      if (type->IsAbstract() || !type->CanCreate() || !name.starts_with("Lumora.")) continue;
      if (component.IsAssignableFrom(type)) {
        const std::string file = "t" + std::to_string(components++);
        Write("templates/" + file + ".json",
              R"({"name": "Host", "components": [{"type": ")" + name + R"("}]})");
        Engine::SceneObject& host = Engine::InstantiateTemplate(file);
        ASSERT_EQ(host.Components().size(), 2u) << name;  // the transform and the component
        EXPECT_EQ(Engine::Value::From(host.Components()[1].get()).GetType(), type) << name;
        loaded.insert(name);
      } else if (asset.IsAssignableFrom(type)) {
        const std::string file = "data/a" + std::to_string(assets++);
        Write(file + ".json", R"({"type": ")" + name + R"("})");
        EXPECT_EQ(Engine::Resources::LoadValue(file).GetType(), type) << name;
        loaded.insert(name);
      }
    }
  }
  Frame(0.1f, 2);  // and each lives through its first frames with its defaults

  std::vector<std::string> expected = {"Lumora.Pool",
                                       "Lumora.PoolDebugger",
                                       "Lumora.Time.TimeIntervalScriptable",
                                       "Lumora.GridNav.GridNav",
                                       "Lumora.GridNav.GridNavCostArea",
                                       "Lumora.GraphNav.Node",
                                       "Lumora.GraphNav.GraphMap"};
  for (const char* name :
       {"SimplePath", "SimpleMover", "SimplePathMover", "OWNode", "OWNodeReplacement",
        "OWNodeGroup", "OWNodeGroupConnector", "NodeMover", "Mover_V2", "Mover_V2_Test"})
    expected.push_back(std::string("Lumora.Pathing.") + name);
  for (const char* name : {"MonoCanvasGroupFader",
                           "MonoGraphicFader",
                           "MonoColorRun",
                           "MonoFloatRun",
                           "MonoPunch",
                           "MonoRotate",
                           "MonoScale",
                           "MonoTranslate",
                           "MonoWait",
                           "MonoAnimRunner",
                           "QuickTimer",
                           "CanvasGroupFader",
                           "Fader",
                           "SpriteFader",
                           "Glider",
                           "Zoomer",
                           "Roller",
                           "Pulser",
                           "Tilter",
                           "Spinner",
                           "Mover"})
    expected.push_back(std::string("Lumora.MonoAnim.") + name);
  for (const std::string& name : expected) EXPECT_TRUE(loaded.count(name)) << name;
  for (const std::string& name : loaded)
    EXPECT_TRUE(std::count(expected.begin(), expected.end(), name)) << name;
  EXPECT_EQ(components + assets, int(expected.size()));
}

}  // namespace

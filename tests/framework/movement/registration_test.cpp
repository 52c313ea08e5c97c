// Every concrete component and data asset of the movement and pooling modules can be made from a
// content file by its registered name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "framework/pooling/pooling.h"
#include "framework/pooling/register_types.h"
#include "movement_fixture.h"
#include "support/content_registration.h"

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
};

TEST_F(RegistrationTest, EveryComponentAndAssetLoadsFromContentByName) {
  std::set<std::string> loaded = TestSupport::LoadEachByName("Lumora.Movement", "Lumora.");
  loaded.merge(TestSupport::LoadEachByName("Lumora.Pooling", "Lumora."));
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
  EXPECT_EQ(loaded.size(), expected.size());
}

}  // namespace

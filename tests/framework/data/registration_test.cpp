// Every concrete component and data asset of the module can be made from a content file by its
// registered name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "support/content_registration.h"

namespace DataTesting {

// Takes its setup from DataTest unchanged; the separate name only groups the test.
class RegistrationTest : public DataTest {};

// Compares what really loaded with a list kept by hand. A new concrete kind in the module has to
// be added to one of the lists below, or the size check at the end fails.
TEST_F(RegistrationTest, EveryComponentAndAssetLoadsFromContentByName) {
  const std::set<std::string> loaded = TestSupport::LoadEachByName("Lumora.Data");
  // Each kind that content may place or create, by the name content uses.
  const std::string data = "Lumora.DataArchitecture.", idle = "Lumora.Idle.";
  std::vector<std::string> expected;
  // Each value kind comes in two forms, one component and one asset, so these nine words give
  // eighteen names.
  for (const char* kind : {"Bool", "Int", "Float", "Double", "String", "Color", "Vector2",
                           "Vector3", "EngineObject"}) {
    expected.push_back(data + "Mono" + kind);
    expected.push_back(data + "Scriptable" + kind);
  }
  // Kinds that have no such pair and are spelled out in full, 21 in number.
  for (const char* name : {"MonoSlider",
                           "MonoChaseFloat",
                           "MonoChaseSlider",
                           "MonoRandomNumbers",
                           "MonoRandomValue",
                           "DataSetter",
                           "TestDataGiver",
                           "ReflectionEventListener",
                           "ReflectionTargetViewer",
                           "ReflectionTargetViewerMulti",
                           "Invoker",
                           "MultiInvoker",
                           "InvocationsViewer",
                           "ReflectionInjectorMono",
                           "ReflectionInjectorScriptable",
                           "ParameterPackViewer",
                           "ParametersBlueprint",
                           "ScriptableCombinerDouble",
                           "ScriptableCombinerFloat",
                           "ScriptableEvent",
                           "SceneObjectRuntimeSet"}) {
    expected.push_back(data + name);
  }
  // These six live under the idle prefix, not the data one.
  for (const char* name : {"WorldChangeListener", "Universes", "World",
                           "ParametersBlueprintManager", "DemoGenerator", "DemoGeneratorManager"}) {
    expected.push_back(idle + name);
  }
  // Reports each missing name by itself and goes on, so one run shows the whole gap.
  for (const std::string& name : expected) EXPECT_TRUE(loaded.count(name)) << name;
  // The loop above cannot notice a surplus kind; equal sizes, 18 + 21 + 6 = 45, rule that out. A
  // name listed twice would also break the match.
  EXPECT_EQ(loaded.size(), expected.size());
}

}  // namespace DataTesting

// Every concrete component and data asset of the module can be made from a content file by its
// registered name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

namespace DataTesting {

class RegistrationTest : public DataTest {};

TEST_F(RegistrationTest, EveryComponentAndAssetLoadsFromContentByName) {
  const auto types = Engine::TypeRegistry::Instance().InModule("Lumora.Data");
  const Engine::Type& component = Engine::TypeOf<Engine::Component>();
  const Engine::Type& asset = Engine::TypeOf<Engine::DataAsset>();
  int components = 0, assets = 0;
  std::set<std::string> loaded;
  for (const Engine::Type* type : types) {
    if (type->IsAbstract() || !type->CanCreate()) continue;
    const std::string& name = type->FullName();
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
  // Each kind that content may place or create, by the name content uses.
  const std::string data = "Lumora.DataArchitecture.", idle = "Lumora.Idle.";
  std::vector<std::string> expected;
  for (const char* kind : {"Bool", "Int", "Float", "Double", "String", "Color", "Vector2",
                           "Vector3", "EngineObject"}) {
    expected.push_back(data + "Mono" + kind);
    expected.push_back(data + "Scriptable" + kind);
  }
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
  for (const char* name : {"WorldChangeListener", "Universes", "World",
                           "ParametersBlueprintManager", "DemoGenerator", "DemoGeneratorManager"}) {
    expected.push_back(idle + name);
  }
  for (const std::string& name : expected) EXPECT_TRUE(loaded.count(name)) << name;
  EXPECT_EQ(components + assets, int(expected.size()));
}

}  // namespace DataTesting

// The value holders, setters, combiners and chasers as content builds them: components and
// assets by their reflected names, events wired to members by name.

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "framework/data/channels/data_setter.h"
#include "framework/data/values/chasing_values.h"
#include "framework/data/values/combiner.h"
#include "framework/data/values/value_holders.h"
#include "support/log_capture.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ValuesContentTest : public DataTest {};

TEST_F(ValuesContentTest, APanelOfHoldersFollowsItsSource) {
  // Each child holds one component, and a reference is written as a child's name plus a component
  // type. Source calls Echo's Value when it changes, while Setter reads Source's Value and puts it
  // into Sink as text.
  Write("templates/panel.json", R"({"name": "Panel", "children": [
    {"name": "Source", "components": [{"type": "Lumora.DataArchitecture.MonoFloat", "_value": 1.5,
      "onValue": {"calls": [{"method": "Value",
        "target": {"ref": "Echo", "component": "Lumora.DataArchitecture.MonoDouble"}}]}}]},
    {"name": "Echo", "components": [{"type": "Lumora.DataArchitecture.MonoDouble"}]},
    {"name": "Sink", "components": [{"type": "Lumora.DataArchitecture.MonoString"}]},
    {"name": "Setter", "components": [{"type": "Lumora.DataArchitecture.DataSetter",
      "dataSource": {"ref": "Source", "component": "Lumora.DataArchitecture.MonoFloat"},
      "setRules": [{"getPath": ["Value"], "converter": "String",
        "setTarget": {"target": {"ref": "Sink", "component": "Lumora.DataArchitecture.MonoString"},
                      "path": ["Value"]}}]}]},
    {"name": "Chaser", "components": [{"type": "Lumora.DataArchitecture.MonoChaseFloat",
      "targetValue": 10, "chaseSpeed": 8}]}
  ]})");
  Engine::SceneObject& panel = Engine::InstantiateTemplate("panel");
  auto& source = On<MonoFloat>(panel, "Source");
  auto& sink = On<MonoString>(panel, "Sink");
  EXPECT_EQ(sink.Value(), "1.5");  // copied when the setter was enabled
  // One write goes out by two routes: the wired onValue call to Echo, and the setter to Sink,
  // where the text is "2" with no decimals.
  source.SetValue(2.0f);
  EXPECT_EQ(sink.Value(), "2");
  EXPECT_EQ(On<MonoDouble>(panel, "Echo").Value(), 2.0);

  auto& chaser = On<MonoChaseFloat>(panel, "Chaser");
  std::vector<float> seen;
  chaser.OnValueChanged.Add([&] { seen.push_back(chaser.Value()); });
  // At speed 8 a quarter-second frame moves the value by 2, so it gets from 0 to 10 in five
  // frames. The last two frames find it at the target and must raise no event.
  for (int i = 0; i < 7; ++i) Frame(0.25f);
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 6, 8, 10}));
}

TEST_F(ValuesContentTest, CombinerAssetsRecomputeWhenAVariableIsWritten) {
  Write("data/a.json", R"({"type": "Lumora.DataArchitecture.ScriptableDouble", "_value": 3})");
  Write("data/b.json", R"({"type": "Lumora.DataArchitecture.ScriptableDouble", "_value": 4})");
  Write("data/sum.json", R"({"type": "Lumora.DataArchitecture.ScriptableCombinerDouble",
    "constant": 2, "$type": "Product", "variables": [{"asset": "data/a"}, {"asset": "data/b"}]})");
  auto* sum = Engine::Resources::Load<ScriptableCombinerDouble>("data/sum");
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->Value(), 0);  // the stored result until something is written
  // Loading data/a here has to give the same object the combiner holds, or the write would not
  // reach it. The result is then 2 * 5 * 4 = 40.
  Engine::Resources::Load<ScriptableDouble>("data/a")->SetValue(5.0);
  EXPECT_EQ(sum->Value(), 40);
  EXPECT_EQ(sum->GetFormulaString(), "2 * product(variables) = 40");
}

}  // namespace DataTesting

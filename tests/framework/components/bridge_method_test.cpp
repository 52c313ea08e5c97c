// Values of wired events written into members named in content.

#include "framework/components/reflection/bridge_method.h"
#include "components_fixture.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using Lumora::BridgeMethod;

TEST_F(ComponentTest, ABridgeWritesEachValueIntoItsTargetMember) {
  Write("templates/bridge.json", R"({"components": [
    {"type": "Test.Tray"},
    {"type": "Lumora.BridgeMethod", "target": {"target": {"ref": "", "component": "Test.Tray"},
                                                "path": ["level"]}},
    {"type": "Lumora.BridgeMethod", "safeTryCatch": true,
     "target": {"target": {"ref": "", "component": "Test.Tray"}, "path": ["label"]}},
    {"type": "Lumora.BridgeMethod"}]})");
  Engine::SceneObject& o = Make("bridge");
  std::vector<BridgeMethod*> bridges = o.GetComponents<BridgeMethod>();
  ASSERT_EQ(bridges.size(), 3u);
  Tray& tray = At<Tray>(o);
  bridges[0]->BridgeFloat(2.5f);
  EXPECT_EQ(tray.level, 2.5f);
  bridges[0]->BridgeInt(5);  // numbers convert
  EXPECT_EQ(tray.level, 5.0f);
  bridges[1]->BridgeString("jasmine");
  EXPECT_EQ(tray.label, "jasmine");

  // A value the member cannot take: one error line when guarded, a failure to the caller if not.
  TestSupport::ExpectLogError("");
  bridges[1]->BridgeVector3({1, 2, 3});
  EXPECT_EQ(tray.label, "jasmine");
  EXPECT_ANY_THROW(bridges[0]->BridgeString("full"));
  EXPECT_EQ(tray.level, 5.0f);

  // Without a target nothing happens.
  EXPECT_NO_THROW(bridges[2]->BridgeObject(&tray));
}

}  // namespace
}  // namespace ComponentTesting

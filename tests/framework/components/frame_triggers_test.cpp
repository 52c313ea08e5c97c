// Triggers that fold marks into frames, notice a passing reference, and set members by a value.

#include "framework/components/triggers/frame_triggers.h"
#include "components_fixture.h"
#include "engine/render/debug_draw.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Words = std::vector<std::string>;

TEST_F(ComponentTest, MarksWithinAFrameGiveOneCallInEachPass) {
  Write("templates/dirty.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.DirtyTrigger", "onUpdateDirty": )" +
                                    ToRecorder("Note", "update") + R"(, "onLateUpdateDirty": )" +
                                    ToRecorder("Note", "late") + "}]}");
  Engine::SceneObject& o = Make("dirty");
  DirtyTrigger& t = At<DirtyTrigger>(o);
  Recorder& r = At<Recorder>(o);
  for (int i = 0; i < 3; ++i) t.SetDirty();
  Frame();
  EXPECT_EQ(r.heard, (Words{"update", "late"}));
  Frame();
  EXPECT_EQ(r.heard.size(), 2u);

  t.SetEnabled(false);
  t.SetDirty();
  Frame();
  EXPECT_EQ(r.heard.size(), 2u);
  t.SetEnabled(true);
  Frame();
  EXPECT_EQ(r.heard, (Words{"update", "late", "update", "late"}));
}

TEST_F(ComponentTest, APassingWithinTheRadiusIsNoticedAtTheClosestPoint) {
  Write("templates/passing.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.PositionPassingTrigger", "radius": 1.5, "reference": {"ref": "Cart"},
     "onPassing": )" + ToRecorder("Bang") +
                                      R"(}],
    "children": [{"name": "Cart", "transform": {"localPosition": [-5, 1, 0]}}]})");
  Engine::SceneObject& o = Make("passing");
  PositionPassingTrigger& t = At<PositionPassingTrigger>(o);
  Recorder& r = At<Recorder>(o);
  Engine::Transform& cart = *t.Reference();
  // One step a frame along a straight line that passes 1 above the object.
  std::vector<int> heardAt;
  for (int x = -5; x <= 5; ++x) {
    cart.SetPosition({static_cast<float>(x), 1, 0});
    const std::size_t before = r.heard.size();
    Frame();
    if (r.heard.size() > before) heardAt.push_back(x);
  }
  EXPECT_EQ(heardAt, std::vector<int>{1});  // the first frame whose distance stopped falling

  // Too far to count; and a new reference starts without history.
  t.radius = 0.5f;
  for (int x = 5; x >= -5; --x) {
    cart.SetPosition({static_cast<float>(x), 1, 0});
    Frame();
  }
  EXPECT_EQ(r.heard.size(), 1u);
  t.SetReference(&o.GetTransform());
  EXPECT_FALSE(t.PrevDistSqr1.has_value());
  t.SetReference(&o.GetTransform());

  // Its gizmo is the radius around the object.
  Engine::DebugDraw::Reset();
  o.GetTransform().SetPosition({2, 0, 1});
  t.OnDrawGizmos();
  ASSERT_EQ(Engine::DebugDraw::GizmoSpheres().size(), 1u);
  EXPECT_EQ(Engine::DebugDraw::GizmoSpheres()[0].center, Engine::Vector3(2, 0, 1));
  EXPECT_EQ(Engine::DebugDraw::GizmoSpheres()[0].radius, 0.5f);
  Engine::DebugDraw::Reset();
}

TEST_F(ComponentTest, AnEnumTriggerSwitchesTheMatchingEntries) {
  Write("templates/enum.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.EnumTrigger", "startValue": 2, "resetOnEnable": true,
     "onEnum": )" + ToRecorder("Int") +
                                   R"(, "entries": [
      {"value": 0, "target": {"obj": {"ref": "", "component": "Test.Recorder"}, "path": "Flag"}},
      {"value": 1, "target": {"obj": {"ref": "", "component": "Test.Recorder"}, "path": "Flag"}},
      {"value": 2, "target": {"obj": {"ref": "", "component": "Test.Recorder"}, "path": "Flag"}}]},
    {"type": "Lumora.EnumTrigger", "mode": "SetObj", "entries": [
      {"value": 0, "obj": {"ref": "B"}},
      {"value": 0, "targetObj": {"obj": {"ref": "A", "component": "Test.Tray"}, "path": "item"}, "obj": {"ref": "B"}},
      {"value": 1, "targetObj": {"obj": {"ref": "A", "component": "Test.Tray"}, "path": "item"}, "obj": {"ref": "A"}},
      {"value": 1, "targetObj": {"obj": {"ref": "A", "component": "Test.Tray"}, "path": "missing"}, "obj": {"ref": "A"}}]}],
    "children": [{"name": "A", "components": [{"type": "Test.Tray"}]}, {"name": "B"}]})");
  Engine::SceneObject& o = Make("enum");
  Recorder& r = At<Recorder>(o);
  // Enabling resets to the start value and triggers.
  EXPECT_EQ(r.heard, (Words{"int 2", "false", "false", "true"}));
  r.heard.clear();
  std::vector<EnumTrigger*> triggers = o.GetComponents<EnumTrigger>();
  triggers[0]->SetEnum_Int(1);
  EXPECT_EQ(r.heard, (Words{"int 1", "false", "true", "false"}));
  r.heard.clear();
  triggers[0]->SetEnum_Object(Engine::Value());
  EXPECT_EQ(r.heard, (Words{"int 0", "true", "false", "false"}));
  EXPECT_EQ(triggers[0]->LastSetValue, 0);

  Tray& a = At<Tray>(o, "A");
  // A member that is not there is reported, and the entries go on.
  TestSupport::ExpectLogError("No MemberInfo A (Tray).missing");
  triggers[1]->SetEnum_Enum(Engine::Value::From(EnumTrigger::Modes::SetObj));
  EXPECT_EQ(a.item.Get(), &a.Owner());
  // So is a matching entry whose target has no object; the next entry still gets its write.
  TestSupport::ExpectLogError("No target object");
  triggers[1]->SetEnum_Int(0);
  EXPECT_EQ(a.item.Get(), &o.GetTransform().Find("B")->Owner());

  triggers[1]->enumType = "Lumora.EnumTrigger.Modes";
  EXPECT_TRUE(triggers[1]->GetEnumType() && triggers[1]->GetEnumType()->IsEnum());
  triggers[1]->enumType = "No.Such";
  EXPECT_EQ(triggers[1]->GetEnumType(), nullptr);
}

}  // namespace
}  // namespace ComponentTesting

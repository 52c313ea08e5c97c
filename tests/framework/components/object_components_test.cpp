// Switching, restarting and ordering objects, copying draw order, keeping colliders apart and
// setting the shadow distance, wired in content.

#include "framework/components/objects/object_components.h"
#include "components_fixture.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "framework/components/triggers/frame_triggers.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Words = std::vector<std::string>;

// Builds small hierarchies from JSON templates and checks what the components do to their targets.
// An empty "ref" names the root of the template, also when a child holds it. Some components act
// while the template is made or switched on, others only when called or as frames pass, so the
// order of steps within a test matters. Recorded words add up until they are cleared, and the
// shadow distance is a global setting that its test resets at the end.
TEST_F(ComponentTest, ATogglerSwitchesObjectsAndComponentsAndReportsTheRest) {
  Write("templates/toggler.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.ObjectToggler", "objects": [{"ref": "A"},
      {"ref": "", "component": "Test.Recorder"}]}],
    "children": [{"name": "A"}]})");
  Engine::SceneObject& o = Make("toggler");
  ObjectToggler& t = At<ObjectToggler>(o);
  Recorder& r = At<Recorder>(o);
  Engine::SceneObject& a = o.GetTransform().Find("A")->Owner();
  // Starts off while A starts on, so the toggle must flip each target from its own state instead
  // of giving them one common value.
  r.SetEnabled(false);
  t.objects.push_back(&o.GetScene());
  t.objects.push_back(&a.GetTransform());  // it has a flag, but no switch
  // Two errors are expected from one call, so the walk has to go on after the first target it
  // cannot switch.
  TestSupport::ExpectLogError("can not be toggled");
  TestSupport::ExpectLogError("does not have enabled property");
  t.Toggle();
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_TRUE(r.Enabled());
  EXPECT_TRUE(a.GetTransform().Enabled());
  // Takes the two unsuitable targets off again, so that the calls below log no further errors.
  t.objects.pop_back();
  t.objects.pop_back();
  t.SetAll(false);
  // Setting twice must leave the targets off, where toggling twice would bring them back.
  t.SetAll(false);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(r.Enabled());
  t.initValue = Bool3(true);
  t.SetInit();
  EXPECT_TRUE(a.ActiveSelf() && r.Enabled());
}

TEST_F(ComponentTest, AReEnablerRestartsItsTargetOncePerFrameWhenAsked) {
  Write("templates/reenabler.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.EnumTrigger", "triggerOnEnable": true, "onEnum": [
      {"target": {"ref": "", "component": "Test.Recorder"}, "method": "Int"}]},
    {"type": "Lumora.ReEnabler", "oncePerFrame": true,
     "targetMono": {"ref": "", "component": "Lumora.EnumTrigger"}}]})");
  Engine::SceneObject& o = Make("reenabler");
  Recorder& r = At<Recorder>(o);
  ReEnabler& re = At<ReEnabler>(o);
  // Moves on from the frame in which the object was made; clearing the words then drops what the
  // first enabling wrote. From here each restart of the EnumTrigger adds one word.
  Frame();
  r.heard.clear();
  re.ReEnable();
  re.ReEnable();
  // The second call falls in the same frame and is dropped.
  EXPECT_EQ(r.heard.size(), 1u);
  Frame();
  re.ReActive();  // the whole object this time, the same gate
  EXPECT_EQ(r.heard.size(), 2u);
  // No frame has passed since ReActive, so the next restart gets through only because the gate is
  // off.
  re.oncePerFrame = false;
  re.ReEnable();
  EXPECT_EQ(r.heard.size(), 3u);
}

TEST_F(ComponentTest, SiblingIndexesGoByValueThenBySiblingOrder) {
  Write("templates/siblings.json", R"({"children": [
    {"name": "A", "components": [{"type": "Lumora.SiblingIndexer", "value": 5}]},
    {"name": "B", "components": [{"type": "Lumora.SiblingIndexer", "value": 1}],
     "children": [{"name": "Deep", "components": [{"type": "Lumora.SiblingIndexer"}]}]},
    {"name": "Plain"},
    {"name": "C", "components": [{"type": "Lumora.SiblingIndexer", "value": 5}]}]})");
  Engine::SceneObject& o = Make("siblings");
  std::vector<int> indexes;
  for (const char* name : {"A", "B", "C", "Plain", "B/Deep"})
    indexes.push_back(SiblingIndexer::GetIndex(o.GetTransform().Find(name)->Owner()));
  // B has the lowest value and gets 0. A and C tie at 5 and keep their sibling order, 1 and 2.
  // Plain has no indexer and yields 0, and Deep counts only among its own siblings.
  EXPECT_EQ(indexes, (std::vector<int>{1, 0, 2, 0, 0}));
}

TEST_F(ComponentTest, SortingIsCopiedFromTheParentWithOffsets) {
  Write("templates/sorting.json", R"({"components": [
    {"type": "Engine.SpriteRenderer", "sortingLayerID": 1, "sortingOrder": 3}],
    "children": [{"name": "Child", "components": [{"type": "Engine.SpriteRenderer"},
      {"type": "Lumora.InheritSorting", "parentType": "Renderer", "offsetOrder": 2,
       "manualParent": {"ref": "", "component": "Engine.SpriteRenderer"}}]},
      {"name": "Ui", "components": [{"type": "Engine.Canvas", "sortingOrder": 7}],
       "children": [{"name": "Nested", "components": [{"type": "Engine.Canvas"}],
         "children": [{"name": "Art", "components": [{"type": "Engine.SpriteRenderer"},
           {"type": "Lumora.InheritSorting", "offsetLayer": 1}]}]}]}]})");
  Engine::SceneObject& o = Make("sorting");
  auto& child = At<Engine::SpriteRenderer>(o, "Child");
  EXPECT_EQ(child.sortingLayerID, 1);
  // The renderer on the root has order 3, and the offset adds 2. The layer has no offset and stays
  // 1.
  EXPECT_EQ(child.sortingOrder, 5);
  // A nested canvas that does not sort on its own gives nothing; once it does, it gives its own.
  InheritSorting& inherit = At<InheritSorting>(o, "Ui/Nested/Art");
  auto& art = At<Engine::SpriteRenderer>(o, "Ui/Nested/Art");
  // The outer canvas, with its order of 7, is not used in place of the nested one.
  EXPECT_EQ(art.sortingOrder, 0);
  At<Engine::Canvas>(o, "Ui/Nested").overrideSorting = true;
  At<Engine::Canvas>(o, "Ui/Nested").sortingOrder = 4;
  // Sorting is copied when asked for, so the canvas changes above need this call. Order 4 comes
  // over unchanged, and layer 0 plus the offset gives 1.
  inherit.Inherit();
  EXPECT_EQ(art.sortingOrder, 4);
  EXPECT_EQ(art.sortingLayerID, 1);
}

TEST_F(ComponentTest, ShadowDistanceIsGivenBackOnlyWhenNobodyChangedIt) {
  Engine::QualitySettings::SetShadowDistance(100);
  Write("templates/shadows.json", R"({"children": [
    {"name": "A", "active": false, "components": [{"type": "Lumora.ShadowDistanceChanger", "distance": 50}]},
    {"name": "B", "active": false, "components": [{"type": "Lumora.ShadowDistanceChanger", "distance": 80}]}]})");
  Engine::SceneObject& o = Make("shadows");
  Engine::SceneObject& a = o.GetTransform().Find("A")->Owner();
  Engine::SceneObject& b = o.GetTransform().Find("B")->Owner();
  // Each changer remembers the distance it finds: A finds 100 and sets 50, then B finds 50 and
  // sets 80.
  a.SetActive(true);
  b.SetActive(true);
  EXPECT_EQ(Engine::QualitySettings::shadowDistance(), 80);
  // The distance is now 80 and not the 50 that A set, so A leaves it alone.
  a.SetActive(false);
  EXPECT_EQ(Engine::QualitySettings::shadowDistance(), 80);
  b.SetActive(false);
  // B still finds its own 80 and gives back the 50 it met, not the 100 from the start.
  EXPECT_EQ(Engine::QualitySettings::shadowDistance(), 50);
  Engine::QualitySettings::Reset();
}

TEST_F(ComponentTest, IgnoredCollidersFallThroughEachOther) {
  Write("templates/ghost.json", R"({"children": [
    {"name": "Floor", "transform": {"localPosition": [0, -0.5, 0]},
     "components": [{"type": "Engine.BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Ghost", "transform": {"localPosition": [0, 2, 0]},
     "components": [{"type": "Engine.Rigidbody"}, {"type": "Engine.BoxCollider"}]},
    {"name": "Crate", "transform": {"localPosition": [3, 2, 0]},
     "components": [{"type": "Engine.Rigidbody"}, {"type": "Engine.BoxCollider"}]}],
    "components": [{"type": "Lumora.CollisionIgnorer", "ignoreOnAwake": true,
      "colliders1": [{"ref": "Floor"}], "colliders2": [{"ref": "Ghost"}]}]})");
  Engine::SceneObject& o = Make("ghost");
  // Frames as long as the fixed step keep the physics in pace with the loop.
  for (int i = 0; i < 50; ++i) Frame(Engine::Time::FixedDeltaTime());
  // The top of the floor lies at -0.5 + 0.5 = 0. A box resting on it has its centre at 0.5, as the
  // crate shows, so a centre below -0.5 means that the ghost fell through.
  EXPECT_LT(o.GetTransform().Find("Ghost")->position().y, -0.5f);
  EXPECT_NEAR(o.GetTransform().Find("Crate")->position().y, 0.5f, 0.05f);
}

TEST_F(ComponentTest, ATextureRunnerScrollsTheOffsetOfItsRenderer) {
  Write("templates/belt.json", R"({"components": [{"type": "Lumora.TextureRunner",
    "speed": [0.5, 0]}], "children": [{"name": "Art", "components": [{"type": "Engine.SpriteRenderer"}]}]})");
  auto material = std::make_shared<Engine::Material>();
  // The vector holds the texture scale in x and y and the offset in z and w. Only the offset may
  // move.
  material->SetVector("_MainTex_ST", Engine::Vector4(2, 1, 0.1f, 0));
  // The material comes after the template is made, so the runner reads it again.
  Engine::SceneObject& o = Make("belt");
  auto& art = At<Engine::SpriteRenderer>(o, "Art");
  art.SetSharedMaterial(material);
  TextureRunner& runner = At<TextureRunner>(o);
  runner.OnCreate();
  EXPECT_EQ(runner.curr, Engine::Vector4(2, 1, 0.1f, 0));
  for (int i = 0; i < 4; ++i) Frame(0.25f);
  Engine::MaterialPropertyBlock block;
  art.GetPropertyBlock(block);
  ASSERT_NE(block.Get("_MainTex_ST"), nullptr);
  const Engine::Vector4 st = std::get<Engine::Vector4>(*block.Get("_MainTex_ST"));
  // Four frames of 0.25 s at speed 0.5 add 0.5 to the initial 0.1. The result goes to the property
  // block of the renderer, so the shared material keeps its 0.1.
  EXPECT_NEAR(st.z, 0.6f, 1e-4f);
  EXPECT_EQ(st.x, 2);
  EXPECT_EQ(material->GetVector("_MainTex_ST").z, 0.1f);

  // Standing still writes nothing; a slot of its own leaves the whole renderer's block alone.
  runner.speed = Engine::Vector2::zero;
  // From here the runner writes to the block of slot 0 and no longer to the one for the whole
  // renderer.
  runner.matIndex = 0;
  Frame(0.25f);
  art.GetPropertyBlock(block, 0);
  // The block still held the earlier vector, so null also shows that reading a slot replaces the
  // old contents.
  EXPECT_EQ(block.Get("_MainTex_ST"), nullptr);
  runner.speed = Engine::Vector2(0, 1);
  Frame(0.25f);
  art.GetPropertyBlock(block, 0);
  ASSERT_NE(block.Get("_MainTex_ST"), nullptr);
  const Engine::Vector4 slot = std::get<Engine::Vector4>(*block.Get("_MainTex_ST"));
  // The runner carries its offset over to the slot: z stays where it stopped, and w gains 1 *
  // 0.25. That product is exact in binary, so w can be compared for equality.
  EXPECT_NEAR(slot.z, 0.6f, 1e-4f);
  EXPECT_EQ(slot.w, 0.25f);
  art.GetPropertyBlock(block);
  // The block of the whole renderer keeps the w of 0 from before the change of slot.
  EXPECT_EQ(std::get<Engine::Vector4>(*block.Get("_MainTex_ST")).w, 0);
}

}  // namespace
}  // namespace ComponentTesting

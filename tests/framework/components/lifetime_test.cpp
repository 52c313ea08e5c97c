// Components that make, clear, keep and destroy objects, and switch scenes.

#include "components_fixture.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "framework/components/lifetime/lifetime_components.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;

// Drives the components through their own calls and reads the result from child counts, object
// flags or the active scene. Engine::Ref serves as the witness of destruction: it tests false once
// its object is gone, so nothing has to touch a dead object. DestroyImmediate acts before the next
// line, while emptiness is noticed only as Frame() runs. A template must be written before Make
// can build it.
TEST_F(ComponentTest, ASelfInstantiatorMakesItsInstanceOnceUnlessToldOtherwise) {
  Write("templates/cup.json", R"({"name": "Cup"})");
  Write("templates/tray.json", R"({"components": [
    {"type": "Lumora.SelfInstantiator", "template": {"asset": "templates/cup"}}]})");
  Engine::SceneObject& tray = Make("tray");
  SelfInstantiator& maker = At<SelfInstantiator>(tray);
  // The child is there before any explicit call, so the component made it while the tray itself
  // was being made.
  EXPECT_EQ(tray.GetTransform().childCount(), 1);
  maker.DoInstantiate();
  EXPECT_EQ(tray.GetTransform().childCount(), 1);
  maker.onlyOnce = false;
  // Kept for its address only, since the call below destroys this child. The count cannot show
  // that: one cleared and one made leaves 1 either way.
  Engine::Transform& first = tray.GetTransform().GetChild(0);
  maker.DoInstantiate();
  ASSERT_EQ(tray.GetTransform().childCount(), 1);
  EXPECT_NE(&tray.GetTransform().GetChild(0), &first);  // cleared, then made afresh
  // Without clearing, the new instance joins the old one: 1 + 1 = 2.
  maker.clearAll = false;
  maker.DoInstantiate();
  EXPECT_EQ(tray.GetTransform().childCount(), 2);

  // A scene object serves as well, cloned with its components and placed at the identity.
  Engine::SceneObject& saucer = Engine::SceneObject::Create("Saucer");
  saucer.AddComponent<Recorder>();
  // A position other than zero, so that a clone which merely copied it would fail the check below.
  saucer.GetTransform().SetLocalPosition(Engine::Vector3(1, 2, 3));
  maker._template = &saucer;
  maker.clearAll = true;
  maker.DoInstantiate();
  ASSERT_EQ(tray.GetTransform().childCount(), 1);
  Engine::Transform& clone = tray.GetTransform().GetChild(0);
  EXPECT_NE(&clone.Owner(), &saucer);
  EXPECT_NE(clone.Owner().GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(clone.localPosition(), Engine::Vector3::zero);
  maker._template = nullptr;
  EXPECT_THROW(maker.DoInstantiate(), std::logic_error);
}

TEST_F(ComponentTest, AnEmptiedObjectGoesAndDestroyedInstancesGoWithTheirKeeper) {
  Engine::SceneObject& box = Engine::SceneObject::Create("box");
  Engine::SceneObject& item = Engine::SceneObject::Create("item");
  // The child must be in place before the first frame, or the box would already count as empty
  // there.
  item.GetTransform().SetParent(&box.GetTransform(), false);
  box.AddComponent<DestroyWhenEmpty>();
  Engine::Ref<Engine::SceneObject> watched(&box);
  Frame();
  EXPECT_TRUE(watched);
  Engine::DestroyImmediate(&item);
  Frame();
  EXPECT_FALSE(watched);

  Engine::SceneObject& keeper = Engine::SceneObject::Create("keeper");
  Engine::SceneObject& a = Engine::SceneObject::Create("a");
  Engine::Ref<Engine::SceneObject> kept(&a);
  // The object is not a child of the keeper, so only this registration can take it along.
  keeper.AddComponent<InstancedObjectsDestroyer>().AddObject(&a);
  Engine::DestroyImmediate(&keeper);
  EXPECT_FALSE(kept);
}

TEST_F(ComponentTest, ScenesSwitchByNameButNeverToThemselves) {
  SceneSwitcher& door = ShopWithDoor("Shop");
  Engine::Scene& shop = *Engine::SceneManager::ActiveScene();
  // The expectation has to be set before the call that logs. A refused switch leaves the very same
  // scene object active, hence the comparison by address.
  TestSupport::ExpectLogError("Trying to load current scene. This will cause infinite loop.");
  door.Switch();
  EXPECT_EQ(Engine::SceneManager::ActiveScene(), &shop);
  door.sceneName = "Street";
  door.Switch();
  EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Street");
}

TEST_F(ComponentTest, AHiddenAuxiliaryObjectOutlivesItsSceneButNotItsChildren) {
  Engine::SceneManager::AddScene("One", [](Engine::Scene&) {});
  Engine::SceneManager::AddScene("Two", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("One");
  Engine::SceneObject& helper = Engine::SceneObject::Create("helper");
  Engine::SceneObject::Create("part").GetTransform().SetParent(&helper.GetTransform(), false);
  HideAndDontSaver::Set(helper);
  EXPECT_TRUE(helper.HasFlag(Engine::ObjectFlags::HideInHierarchy));
  EXPECT_TRUE(helper.HasFlag(Engine::ObjectFlags::DontSave));
  Engine::Ref<Engine::SceneObject> alive(&helper);
  Engine::SceneManager::LoadScene("Two");
  // An assertion, because the lines below use the helper and must not run if it went with its
  // scene.
  ASSERT_TRUE(alive);
  EXPECT_EQ(helper.GetTransform().childCount(), 0);
  EXPECT_EQ(helper.GetComponent<HideAndDontSaver>(), nullptr);

  Engine::SceneObject& other = Engine::SceneObject::Create("other");
  // Explicit flags replace the default pair; zero leaves none set.
  HideAndDontSaver::Set(other, 0u);
  EXPECT_EQ(other.Flags(), 0u);
}

}  // namespace
}  // namespace ComponentTesting

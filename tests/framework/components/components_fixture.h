/*
 * Puts the engine's process-wide state into a known condition around each test and offers the
 * steps to drive it. A test writes JSON below the content root, builds an object from it, fetches
 * its components by path and runs frames. Types have to be registered before content that names
 * them is built, and the root has to be set before anything is written, so SetUp does both.
 * Content reaches the two helper components by their registered names, and what it sends ends up
 * in public members that the test reads directly.
 */
#pragma once
// Components wired in content: each test gets an empty content folder of its own, a clean scene
// world and asset store with the framework's types, and a recorder component that content can
// send values to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/graphics/register_types.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_types.h"
#include "framework/components/lifetime/lifetime_components.h"
#include "framework/components/register_types.h"
#include "framework/core/runtime/register_types.h"
#include "framework/data/register_types.h"
#include "framework/util/register_types.h"

namespace ComponentTesting {

// Keeps what content sends it, as text.
class Recorder : public Engine::Component {
 public:
  // Entries stand in order of arrival. The number methods put their type in front, so a test can
  // tell which one was called and whether a value was converted on the way. std::to_string writes
  // six decimals: Float(2.5f) leaves "float 2.500000".
  std::vector<std::string> heard;
  void Double(double v) { heard.push_back("double " + std::to_string(v)); }
  void Float(float v) { heard.push_back("float " + std::to_string(v)); }
  void Long(long long v) { heard.push_back("long " + std::to_string(v)); }
  void Int(int v) { heard.push_back("int " + std::to_string(v)); }
  void Note(const std::string& text) { heard.push_back(text); }
  void Bang() { heard.push_back("bang"); }
  void Flag(bool v) { heard.push_back(v ? "true" : "false"); }
  static void Describe(Engine::TypeBuilder<Recorder>& type) {
    // Content finds the type and its methods by these strings, so a new method has to be added
    // here as well before a call list can name it.
    type.Name("Test.Recorder")
        .Base<Engine::Component>()
        .Constructor<>()
        .Method("Double", &Recorder::Double)
        .Method("Float", &Recorder::Float)
        .Method("Long", &Recorder::Long)
        .Method("Int", &Recorder::Int)
        .Method("Note", &Recorder::Note)
        .Method("Bang", &Recorder::Bang)
        .Method("Flag", &Recorder::Flag);
  }
};

// Plain members for content and reflection targets to write into.
class Tray : public Engine::Component {
 public:
  // The members differ in type so that tests can try writes that fit, writes that convert and
  // writes that must be refused.
  float level = 0;
  std::string label;
  bool on = false;
  int count = 0;
  Engine::Ref<Engine::Object> item;
  static void Describe(Engine::TypeBuilder<Tray>& type) {
    type.Name("Test.Tray")
        .Base<Engine::Component>()
        .Constructor<>()
        .Field("level", &Tray::level)
        .Field("label", &Tray::label)
        .Field("on", &Tray::on)
        .Field("count", &Tray::count)
        .Field("item", &Tray::item);
  }
};

// A call list in content that calls the recorder on the template's root, with a constant
// argument or with the event's own values.
inline std::string ToRecorder(const std::string& method, const std::string& argument = "") {
  // ToRecorder("Note", "hi") ends in "method": "Note", "argument": "hi"}], while
  // ToRecorder("Bang") closes right after the method. An empty argument counts as none, so an
  // empty text cannot be sent as a constant. Both strings go in unescaped and must not contain
  // quotes or backslashes.
  return R"([{"target": {"ref": "", "component": "Test.Recorder"}, "method": ")" + method +
         (argument.empty() ? "\"}]" : R"(", "argument": ")" + argument + "\"}]");
}

class ComponentTest : public testing::Test {
 protected:
  void SetUp() override {
    // Clears first as well as last, because tests outside this fixture may have left scenes or
    // resources behind in the same process.
    Reset();
    Engine::SceneTypes::RegisterTypes();
    Engine::Graphics::RegisterTypes();
    Engine::PhysicsTypes::RegisterTypes();
    Engine::Ui::RegisterTypes();
    Lumora::Util::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Lumora::Data::RegisterTypes();
    Lumora::Components::RegisterTypes();
    Engine::Register<Recorder>();
    Engine::Register<Tray>();
    Engine::Resources::SetContentRoot(Engine::DataPaths::InData("content"));
    Engine::Schedulers::InstallFrameHooks();
  }
  void TearDown() override {
    Engine::Schedulers::Reset();
    Reset();
  }
  static void Reset() {
    Engine::Scenes::ResetAll();
    Engine::Physics::Reset();
    Engine::Resources::Reset();
  }

  void Write(const std::string& path, const std::string& text) const {
    // The path is relative to the content root: "templates/rig.json" is what Make("rig") builds. A
    // failed ASSERT leaves only this helper, so the test is marked as failed but runs on.
    ASSERT_TRUE(Engine::WriteFileAtomic(Engine::Resources::ContentRoot() / path, text).ok());
  }
  // The shop with a door that switches to the street, both as content scenes; the shop loaded.
  Lumora::SceneSwitcher& ShopWithDoor(const std::string& doorTo) const {
    Write("scenes/Shop.json", R"({"objects": [{"name": "Door", "components": [
      {"type": "Lumora.SceneSwitcher", "sceneName": ")" +
                                  doorTo + R"("}]}]})");
    Write("scenes/Street.json", R"({"objects": [{"name": "Lamp"}]})");
    // The builder runs when the scene is loaded, which for Street is after this loop has ended.
    // The name is therefore captured by value; a reference to the loop variable would dangle.
    for (const char* name : {"Shop", "Street"})
      Engine::SceneManager::AddScene(
          name, [name](Engine::Scene& scene) { Engine::ContentScenes::Build(name, scene); });
    Engine::Scene& shop = Engine::SceneManager::LoadScene("Shop");
    // Door is the only object in the shop's file, so it is the first root.
    return *shop.RootObjects()[0]->GetComponent<Lumora::SceneSwitcher>();
  }
  static Engine::SceneObject& Make(const std::string& name) {
    return Engine::InstantiateTemplate(name);
  }
  template <class T>
  static T& At(Engine::SceneObject& root, std::string_view path = "") {
    // An empty path means the root itself. A wrong path or a missing component throws with the
    // path in the message, so the test fails with a reason and does not crash on a null pointer.
    Engine::Transform* t = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no object at " + std::string(path));
    T* found = t->Owner().GetComponent<T>();
    if (!found) throw std::runtime_error("no such component at " + std::string(path));
    return *found;
  }
  static void Frame(float dt = 1.0f / 60.0f) { Engine::FrameLoop::RunFrame(dt); }
};

}  // namespace ComponentTesting

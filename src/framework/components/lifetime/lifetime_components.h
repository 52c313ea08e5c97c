#pragma once
// Small components that make, clear, keep or destroy objects at set moments of their life, keep
// auxiliary objects out of saving, and load scenes by name.

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Scene;
class Template;
}  // namespace Engine

namespace Lumora {

// Destroys every child of its object at once: when created (if asked) and on Clear.
class SelfClearer : public Engine::Component {
 public:
  bool clearOnAwake = false;
  void OnCreate() override;
  void Clear();
  static void Describe(Engine::TypeBuilder<SelfClearer>& type);
};

// Destroys its own object at the end of the frame: before its first frame (if asked) and on
// Destroy.
class SelfDestroyer : public Engine::Component {
 public:
  bool destroyOnStart = false;
  void OnStart() override;
  void Destroy();
  static void Describe(Engine::TypeBuilder<SelfDestroyer>& type);
};

// Makes an instance of a template under its object: when created (if asked) and on
// DoInstantiate, by default only once, clearing the children first and resetting the instance.
class SelfInstantiator : public Engine::Component {
 public:
  // "template" in content: a scene object to clone, or a template asset to build.
  Engine::Ref<Engine::Object> _template;
  bool clearAll = true;
  bool resetTransform = true;
  bool atCreation = true;
  bool onlyOnce = true;

  void OnCreate() override;
  void DoInstantiate();
  static void Describe(Engine::TypeBuilder<SelfInstantiator>& type);

 private:
  bool instanced = false;
};

// Destroys its own object at once in the first frame that finds it without children.
class DestroyWhenEmpty : public Engine::Component {
 public:
  void OnUpdate() override;
  static void Describe(Engine::TypeBuilder<DestroyWhenEmpty>& type);
};

// Keeps the survival of its object across scene loads.
class KeepOnSceneLoadSingle : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<KeepOnSceneLoadSingle>& type);
};
class KeepOnSceneLoad : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<KeepOnSceneLoad>& type);
};

// Visible while a scene is edited, hidden while it plays.
class InactiveIngame : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<InactiveIngame>& type);
};

// Loads a scene by name; its own scene is refused with an error, as that would loop.
class SceneSwitcher : public Engine::Component {
 public:
  std::string sceneName;
  Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
  void Switch();
  static void Describe(Engine::TypeBuilder<SceneSwitcher>& type);
};

// Marks its object as an auxiliary one that nobody sees, edits or saves and that outlives the
// scene it was made in; when that scene goes, or stops being the active one, the marker removes
// itself and takes the object's children with it.
class HideAndDontSaver : public Engine::Component {
 public:
  static HideAndDontSaver& Set(Engine::SceneObject& go, std::optional<unsigned> flags = {});

  void OnCreate() override;
  void OnDestroy() override;
  static void Describe(Engine::TypeBuilder<HideAndDontSaver>& type);

 private:
  void Scene_Unloaded(Engine::Scene& scene);
  void Scene_ActiveChanged(Engine::Scene* from, Engine::Scene* to);
  void Leave();

  Engine::Scene* _home = nullptr;
};

}  // namespace Lumora

// Destroys the objects handed to it when it is destroyed itself, in the order they came.
class InstancedObjectsDestroyer : public Engine::Component {
 public:
  void AddObject(Engine::Object* object);
  void OnDestroy() override;
  static void Describe(Engine::TypeBuilder<InstancedObjectsDestroyer>& type);

 private:
  std::vector<Engine::Ref<Engine::Object>> instancedObjects;
};

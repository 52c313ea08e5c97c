/*
 * Implements components that act on their own object, its children or the scene at engine
 * callbacks or on request. Most are one call behind a content flag. SelfInstantiator also
 * remembers that it has made its copy. HideAndDontSaver has the longest path: OnCreate records the
 * home scene, moves a root object out of it and subscribes to scene events; either event can lead
 * to Leave, which destroys the marker, and OnDestroy then clears the children and unsubscribes.
 * InstancedObjectsDestroyer gathers references during its life and works through them at its end.
 */
#include "framework/components/lifetime/lifetime_components.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/hierarchy_extensions.h"

namespace Lumora {

void SelfClearer::OnCreate() {
  if (clearOnAwake) Clear();
}
void SelfClearer::Clear() { ObjectExtensions::ClearChildren(GetTransform(), true); }

void SelfDestroyer::OnStart() {
  if (destroyOnStart) Destroy();
}
// The target is the owning object, so its other components and its children go with this one.
void SelfDestroyer::Destroy() { Engine::Destroy(&Owner()); }

void SelfInstantiator::OnCreate() {
  if (atCreation) DoInstantiate();
}

void SelfInstantiator::DoInstantiate() {
  // The latch is read before the clearing, so a repeated call with onlyOnce set leaves the first
  // instance in place. With onlyOnce off, each call makes another copy, and clearAll decides
  // whether it replaces the earlier ones or joins them.
  if (onlyOnce && instanced) return;
  Engine::Transform& parent = GetTransform();
  if (clearAll) ObjectExtensions::ClearChildren(parent, true);
  // Looked at after the clearing, which takes a template that sat among the children with it.
  auto* object = dynamic_cast<Engine::SceneObject*>(_template.Get());
  auto* asset = dynamic_cast<Engine::Template*>(_template.Get());
  // An empty reference and one to another kind of object both end here, since both casts give
  // null. With clearAll set, the children are already cleared by then.
  if (!object && !asset)
    throw std::logic_error("a self instantiator needs a scene object or a template to copy");
  Engine::SceneObject& instance =
      object ? Engine::Instantiate(*object, &parent) : Engine::Instantiate(*asset, &parent);
  if (resetTransform) ObjectExtensions::ResetToIdentity(instance.GetTransform(), true);
  // Set only once a copy exists, so a call that threw does not use up the single permitted
  // instance.
  instanced = true;
}

void DestroyWhenEmpty::OnUpdate() {
  // An object that starts without children is destroyed in its first update, so whoever fills it
  // later must do so before then.
  if (GetTransform().childCount() == 0) Engine::DestroyImmediate(&Owner());
}

void KeepOnSceneLoadSingle::OnCreate() { Engine::SceneManager::DontDestroyOnLoad(Owner()); }
void KeepOnSceneLoad::OnCreate() { Engine::SceneManager::DontDestroyOnLoad(Owner()); }

void InactiveIngame::OnCreate() { Owner().SetActive(false); }

void SceneSwitcher::Switch() {
  // The name is compared with the scene this object is in, not with the active one, and the check
  // applies whatever mode is set.
  if (sceneName == Owner().GetScene().Name()) {
    Engine::Log::Error("Trying to load current scene. This will cause infinite loop.", this);
    return;
  }
  Engine::SceneManager::LoadScene(sceneName, mode);
}

HideAndDontSaver& HideAndDontSaver::Set(Engine::SceneObject& go, std::optional<unsigned> flags) {
  HideAndDontSaver& marker = go.AddComponent<HideAndDontSaver>();
  // Applied after the marker is added, so that given flags replace the ones OnCreate sets if it
  // has run by then. Without a value, those of OnCreate stand.
  if (flags) go.SetFlags(*flags);
  return marker;
}

void HideAndDontSaver::OnCreate() {
  Engine::SceneObject& go = Owner();
  // Must be read before the move below: afterwards GetScene would give the persistent scene, and
  // the handlers would no longer recognise the scene the object was made in.
  _home = &go.GetScene();
  // Outliving its scene is what keeps it out of the scene's unloading; a root object moves to
  // the scene of kept objects for that, without the flag of an object kept on purpose.
  if (!go.GetTransform().parent() && _home != &Engine::SceneManager::PersistentScene()) {
    Engine::SceneManager::MoveObjectToScene(go, Engine::SceneManager::PersistentScene());
  }
  go.SetFlags(static_cast<unsigned>(Engine::ObjectFlags::HideAndDontSave));
  // Each handler is removed before it is added, so running OnCreate again leaves one subscription
  // and not two.
  Engine::SceneManager::SceneUnloaded().Remove(this, &HideAndDontSaver::Scene_Unloaded);
  Engine::SceneManager::SceneUnloaded().Add(this, &HideAndDontSaver::Scene_Unloaded);
  Engine::SceneManager::ActiveSceneChanged().Remove(this, &HideAndDontSaver::Scene_ActiveChanged);
  Engine::SceneManager::ActiveSceneChanged().Add(this, &HideAndDontSaver::Scene_ActiveChanged);
}

void HideAndDontSaver::Scene_Unloaded(Engine::Scene& scene) {
  if (&scene == _home) Leave();
}
void HideAndDontSaver::Scene_ActiveChanged(Engine::Scene* from, Engine::Scene* to) {
  // A notice whose old and new scene are both the home scene is no departure and is ignored.
  if (from == _home && to != _home) Leave();
}

void HideAndDontSaver::Leave() {
  // Cleared first so that a later notice about the same scene finds no match: when the active
  // scene changes from A to B and A is then unloaded, the first event ends the marker and the
  // second does not match A any more.
  _home = nullptr;
  // Only this component is destroyed here, not its object; the children are cleared by OnDestroy.
  // It stays the last statement, as no member may be used after it.
  if (Alive()) Engine::DestroyImmediate(this);
}

// Runs however the marker ends, so removing it by hand clears the children too. Both subscriptions
// must go here, or the scene events would still call a destroyed component.
void HideAndDontSaver::OnDestroy() {
  ObjectExtensions::ClearChildren(GetTransform(), true);
  Engine::SceneManager::SceneUnloaded().Remove(this, &HideAndDontSaver::Scene_Unloaded);
  Engine::SceneManager::ActiveSceneChanged().Remove(this, &HideAndDontSaver::Scene_ActiveChanged);
}

void SelfClearer::Describe(Engine::TypeBuilder<SelfClearer>& type) {
  type.Name("Lumora.SelfClearer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("clearOnAwake", &SelfClearer::clearOnAwake)
      .Method("Clear", &SelfClearer::Clear);
}
void SelfDestroyer::Describe(Engine::TypeBuilder<SelfDestroyer>& type) {
  type.Name("Lumora.SelfDestroyer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("destroyOnStart", &SelfDestroyer::destroyOnStart)
      .Method("Destroy", &SelfDestroyer::Destroy);
}
// The member _template is registered as "template", the name content uses. The instanced latch is
// left unregistered, so it is run-time state and not a setting.
void SelfInstantiator::Describe(Engine::TypeBuilder<SelfInstantiator>& type) {
  type.Name("Lumora.SelfInstantiator")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("template", &SelfInstantiator::_template)
      .Field("clearAll", &SelfInstantiator::clearAll)
      .Field("resetTransform", &SelfInstantiator::resetTransform)
      .Field("atCreation", &SelfInstantiator::atCreation)
      .Field("onlyOnce", &SelfInstantiator::onlyOnce)
      .Method("DoInstantiate", &SelfInstantiator::DoInstantiate);
}
void DestroyWhenEmpty::Describe(Engine::TypeBuilder<DestroyWhenEmpty>& type) {
  type.Name("Lumora.DestroyWhenEmpty").Base<Engine::Component>().Constructor<>();
}
void KeepOnSceneLoadSingle::Describe(Engine::TypeBuilder<KeepOnSceneLoadSingle>& type) {
  type.Name("Lumora.KeepOnSceneLoadSingle").Base<Engine::Component>().Constructor<>();
}
void KeepOnSceneLoad::Describe(Engine::TypeBuilder<KeepOnSceneLoad>& type) {
  type.Name("Lumora.KeepOnSceneLoad").Base<Engine::Component>().Constructor<>();
}
void InactiveIngame::Describe(Engine::TypeBuilder<InactiveIngame>& type) {
  type.Name("Lumora.InactiveIngame").Base<Engine::Component>().Constructor<>();
}
void SceneSwitcher::Describe(Engine::TypeBuilder<SceneSwitcher>& type) {
  type.Name("Lumora.SceneSwitcher")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("sceneName", &SceneSwitcher::sceneName)
      .Field("mode", &SceneSwitcher::mode)
      .Method("Switch", &SceneSwitcher::Switch);
}
void HideAndDontSaver::Describe(Engine::TypeBuilder<HideAndDontSaver>& type) {
  type.Name("Lumora.HideAndDontSaver").Base<Engine::Component>().Constructor<>();
}

}  // namespace Lumora

void InstancedObjectsDestroyer::AddObject(Engine::Object* object) {
  instancedObjects.emplace_back(object);
}

void InstancedObjectsDestroyer::OnDestroy() {
  // Each reference is tested right before its own destruction and not in advance, because
  // destroying one object can take a later one in the list with it, such as a child.
  for (const auto& object : instancedObjects)
    if (object) Engine::DestroyImmediate(object.Get());
}

void InstancedObjectsDestroyer::Describe(Engine::TypeBuilder<InstancedObjectsDestroyer>& type) {
  // Registered without the "Lumora." prefix, matching the class, which is declared outside that
  // namespace.
  type.Name("InstancedObjectsDestroyer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Method("AddObject", &InstancedObjectsDestroyer::AddObject);
}

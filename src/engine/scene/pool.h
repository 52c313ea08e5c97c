#pragma once
// A pool of scene objects made from named templates. Spawn hands out an instance that was given
// back earlier (the last one given back first) or makes a new one through the pool's factory;
// Despawn takes an instance back, inactive, under the pool's own object. A pool is a component
// on that object, so a delayed despawn runs as one of its routines.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Pool : public Component {
 public:
  // Makes a new instance of the named template; it throws for a name it does not know.
  using Factory = std::function<SceneObject&(const std::string& templateName)>;
  // Makes a new instance of a template object, for spawns that name the template by object.
  using Cloner = std::function<SceneObject&(const SceneObject& templateObject)>;

  explicit Pool(Factory factory, Cloner cloner = nullptr);

  // An instance under `parent` (the default parent when null, and a root of the scene when that
  // is unset too), active. A reused instance keeps
  // its world placement; a new one takes the template's local placement under the parent. The
  // forms with a position and rotation place it there, in world space.
  SceneObject& Spawn(const std::string& templateName, Transform* parent = nullptr);
  SceneObject& Spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
  SceneObject& Spawn(const SceneObject& templateObject, Transform* parent = nullptr);
  SceneObject& Spawn(const SceneObject& templateObject, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
  // The spawned instance's component of type T, or null when it has none.
  template <class T>
  T* Spawn(const std::string& templateName, Transform* parent = nullptr) {
    return Spawn(templateName, parent).GetComponent<T>();
  }

  // Takes the instance back: deactivated, then placed under `parent` or the pool's object. A
  // second despawn of an instance already back is ignored; an object that this pool did not
  // make is an error in the log and is left alone.
  void Despawn(SceneObject& instance, Transform* parent = nullptr);
  // The same after `delay` seconds of game time (a time scale of 0 holds it). Nothing happens
  // when the instance is inactive or gone at one of the frames before then.
  void Despawn(SceneObject& instance, float delay, Transform* parent = nullptr);

  // Where spawns that name no parent go: a pool of interface items keeps them on its canvas.
  void SetDefaultParent(Transform* parent);

  // Makes instances of the template until `count` of them wait in the pool.
  void Prewarm(const std::string& templateName, int count);

  bool IsInstance(const SceneObject& object) const;
  // True for an instance of this pool that waits in it.
  bool IsDespawned(const SceneObject& object) const;
  // A new instance of the template object even when given-back ones wait, placed as Spawn
  // places a new one; later spawns of that template reuse it once it is given back.
  SceneObject& Create(const SceneObject& templateObject, Transform* parent = nullptr);
  // The same for a named template, made through the factory.
  SceneObject& Create(const std::string& templateName, Transform* parent = nullptr);
  // Every live instance, in the order they were made, those in use and those given back.
  std::vector<SceneObject*> Instances() const;
  // Every live instance the pool made, those in use and those back in the pool.
  int InstanceCount() const;
  int SpawnedCount() const;
  int DespawnedCount() const;
  int DespawnedCount(const std::string& templateName) const;

 private:
  struct Instance {
    Ref<SceneObject> object;
    std::string templateName;  // the key of its free list
    bool despawned = false;
  };

  SceneObject& Take(const std::string& key, const std::function<SceneObject&()>& make,
                    Transform* parent, const Vector3* position, const Quaternion* rotation);
  // Templates made from an object are listed under a key that no template name can take.
  static std::string ObjectKey(const SceneObject& templateObject);
  Instance* Find(const SceneObject& object);
  const Instance* Find(const SceneObject& object) const;
  void Prune() const;

  Factory factory_;
  Cloner cloner_;
  Ref<Transform> defaultParent_;
  mutable std::vector<Instance> instances_;
  // Instances given back, by template, the latest last.
  mutable std::map<std::string, std::vector<Ref<SceneObject>>> free_;
};

}  // namespace Engine

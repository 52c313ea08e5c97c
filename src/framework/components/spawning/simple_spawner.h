#pragma once
// Keeps a chosen number of instances of one template under a spawn root: asked for N, it adds or
// removes instances at the end of its list until it holds exactly N. Instances come from the
// per-template pool, or are made and destroyed when pooling is off. Content drives it with a
// count (from a slider, a list's size); a derived spawner may supply its own template.

#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

class SimpleSpawner : public Engine::Component {
 public:
  struct ConfigBase {
    bool clearRootOnAwake = false;    // destroy every child of the spawn root when created
    bool usePooling = true;           // take instances from, and give them back to, the pool
    bool despawnBeforeSpawn = false;  // Spawn removes everything first, then builds anew
    bool despawnOnDisable = false;    // remove every instance when disabled
    bool spawnResetTransform = true;  // a new instance sits at the root's origin, unturned
    bool spawnResetScale = true;      // ... and, with the above, at scale 1
    static void Describe(Engine::TypeBuilder<ConfigBase>& type);
  };
  struct ConfigEvents {
    ObjectEvent onSpawned;    // the new instance
    ObjectEvent onDespawned;  // the removed instance
    static void Describe(Engine::TypeBuilder<ConfigEvents>& type);
  };

  Engine::Ref<Engine::Transform> customSpawnRoot;
  Engine::Ref<Engine::Object> _template;  // "template" in content
  ConfigBase config;
  ConfigEvents events;

  virtual Engine::Object* Template() const { return _template.Get(); }
  void SetTemplate(Engine::Object* value) { _template = value; }
  const ConfigBase& Config() const { return config; }
  const ConfigEvents& Events() const { return events; }
  // The live instances in the order they were made. Not saved.
  const std::vector<Engine::Ref<Engine::Object>>& Spawneds() const { return _spawneds; }
  // The custom root while it lives, else the spawner's own transform.
  Engine::Transform& SpawnRoot() const;

  // Adds instances at the end, or removes them newest first, until there are `count` (none for a
  // negative count). Without a template it changes nothing, beyond the removal that
  // despawnBeforeSpawn asks for.
  void Spawn(int count);
  // One more instance at each step of the walk, `count` steps; nothing without a template.
  Engine::LazySequence<Engine::Object*> SpawnMore(int count);
  // Takes the instance out of the list, if it is there, and despawns it either way.
  void Despawn(Engine::Object* inst);

  Engine::Object* DoSpawn(Engine::Object* templ);
  void DoDespawn(Engine::Object* instance);
  void DoDespawnAll();

  void OnCreate() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<SimpleSpawner>& type);

 private:
  static Engine::Generator<Engine::Object*> WalkSpawnMore(Engine::Ref<SimpleSpawner> self,
                                                          int count);
  std::vector<Engine::Ref<Engine::Object>> _spawneds;
};

}  // namespace Lumora

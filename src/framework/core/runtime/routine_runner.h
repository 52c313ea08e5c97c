#pragma once
// A global stepper of routines owned by components: each frame, driven by the update hub in game
// time, it advances every routine of a live, active owner by exactly one step. What a routine
// awaits is not examined here; hosts that need waits use the engine's scheduler.

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/core/runtime/updater.h"

namespace Lumora {

class RoutineRunner : public Engine::Component, public IUpdatee {
 public:
  // A routine is shared so that its adder can remove it again by the same handle.
  using RoutinePtr = std::shared_ptr<Engine::Routine>;
  struct Entry {
    RoutinePtr routine;
    Engine::Ref<Engine::Component> owner;
  };

  static inline Engine::Ref<RoutineRunner> _global;
  // Changes made while a pass runs; shared by every runner, as there is only the global one.
  static inline std::vector<std::pair<RoutinePtr, Engine::Ref<Engine::Component>>> _CachedToAdd;
  static inline std::vector<RoutinePtr> _CachedToRemove;

  // The shared state above goes with the scenes when they are reset.
  static void HookReset();

  // The routines being stepped, in the order they were first stored.
  std::vector<Entry> Routines;
  bool IsUpdating = false;

  // The live shared runner, made on a persistent marked "KX_RoutineRunner" object when needed.
  static RoutineRunner& Global();

  // Steps the routine once at once; one that has finished by then is not stored. Storing a
  // routine that is already there gives it the new owner.
  void AddRoutine(RoutinePtr routine, Engine::Component* mono);
  void RemoveRoutine(const RoutinePtr& routine);
  // Every routine owned by mono.
  void RemoveRoutine(const Engine::Component* mono);
  bool HasRoutine(const RoutinePtr& routine) const;

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<RoutineRunner>& type);

 private:
  void Store(RoutinePtr routine, Engine::Ref<Engine::Component> mono);
  void Erase(const RoutinePtr& routine);
};

}  // namespace Lumora

#pragma once
// The game scene's singleton that drives the data registry: sets it up when enabled, saves it
// every 10 seconds of game time and when the application pauses, and saves and tears it down
// when disabled. Game code reaches game data as UniverseController::Current()->Universe.

#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/core/runtime/singleton_mono.h"
#include "game/data/universe.h"

namespace Mirou {

class UniverseController : public Lumora::SingletonMono<UniverseController> {
 public:
  Engine::Ref<Mirou::Universe> Universe;

  // The registry of the current controller; throws when there is none, a setup error.
  static Mirou::Universe& Data();

  void OnEnable() override;
  void OnPause(bool paused) override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<UniverseController>& type);

 private:
  Engine::Routine SaveRoutine();

  Engine::RoutineHandle _saving;
};

}  // namespace Mirou

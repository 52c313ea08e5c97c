#pragma once
// Switches for one particle system that wired events can reach (play, pause, stop emitting, stop
// and clear), and reports of when it is done, when it stops and when it emits a particle.

#include <functional>

#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

class ParticlesWrapper : public Engine::Component {
 public:
  class PSEvent : public Detail::OneValueEvent<Engine::ParticleSystem*> {
   public:
    static void Describe(Engine::TypeBuilder<PSEvent>& type);
  };
  using SystemAction = std::function<void(Engine::ParticleSystem*)>;
  using EmitAction = std::function<void(Engine::ParticleSystem*, const Engine::ParticleState&)>;

  Engine::Ref<Engine::ParticleSystem> ps;
  bool autoEvents = false;  // raise the two events below after each enabling
  PSEvent onComplete;       // the system and its children have no particle left
  PSEvent onStop;           // its playback stopped

  // True plays the system with its children; false pauses, stops emitting, or stops and clears
  // this system alone.
  void Play();
  void PlayOrPause(bool b);
  void PlayOrStopEmit(bool b);
  void PlayOrClear(bool b);

  // Each waits on a routine of this component, which ends with it and then reports nothing.
  void OnComplete(SystemAction action);
  void OnStop(SystemAction action);
  // Called once for each particle born while the system emits, with its record; it reads the
  // newest particle once a frame, so of several born in one frame only the last is reported.
  void OnEmit(EmitAction action);

  void OnEnable() override;
  // The waits run on while this component alone is disabled; the object's deactivation ends them
  // at once, so that a quick reactivation starts afresh.
  void OnDisable() override;
  static void Describe(Engine::TypeBuilder<ParticlesWrapper>& type);

 private:
  static Engine::Routine EmitRoutine(Engine::Ref<Engine::ParticleSystem> ps, EmitAction action);
};

}  // namespace Lumora

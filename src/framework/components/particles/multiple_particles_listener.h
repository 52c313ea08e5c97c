#pragma once
// Watches a set of particle systems, listed or found below its object, and reports for each one
// (or once for the whole set) when it is done and when it stops, after each enabling.

#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

class MultipleParticlesListener : public Engine::Component {
 public:
  // Carries the system, or none for the whole set.
  class PSEvent : public Detail::OneValueEvent<Engine::ParticleSystem*> {
   public:
    static void Describe(Engine::TypeBuilder<PSEvent>& type);
  };

  bool autoSearchOnEnable = false;
  bool autoSearchOnce = false;  // search at the first enabling only
  bool autoSearchOnlyRoots = true;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  bool grouped = false;
  PSEvent onComplete;
  PSEvent onStop;

  // Every system on this object and below, inactive ones too, in hierarchy order; with
  // autoSearchOnlyRoots, without those below another system of the list.
  void AutoSearch();

  void OnEnable() override;
  // The waits run on while this component alone is disabled; the object's deactivation ends them
  // at once, so that a quick reactivation starts afresh.
  void OnDisable() override;
  static void Describe(Engine::TypeBuilder<MultipleParticlesListener>& type);

 private:
  bool autoSearched = false;
};

}  // namespace Lumora

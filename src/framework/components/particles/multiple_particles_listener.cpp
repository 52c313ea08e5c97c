/*
 * Finds or takes a list of particle systems and turns their end and their stop into events. Each
 * enabling optionally refreshes the list through AutoSearch and then starts waits through
 * ParticleWaits, one pair for the whole group or one pair per system. The waits run on this
 * component, and OnDisable ends them only when the object itself is no longer active.
 */
#include "framework/components/particles/multiple_particles_listener.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/components/particles/particle_waits.h"

namespace Lumora {

using Engine::ParticleSystem;
using ParticleWaits::Until;

void MultipleParticlesListener::AutoSearch() {
  // A search replaces the list, including entries that were filled in by hand.
  particles.clear();
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true))
    particles.emplace_back(system);
  if (!autoSearchOnlyRoots) return;
  auto listed = [&](const Engine::Transform& t) {
    return std::any_of(particles.begin(), particles.end(),
                       [&](const auto& p) { return p && &p->GetTransform() == &t; });
  };
  // The roots go to a second list because the nesting test still needs the full one. The walk goes
  // up all ancestors, not just the direct parent: with systems on A and C in A > B > C, C passes
  // the unlisted B, meets A and is dropped.
  std::vector<Engine::Ref<ParticleSystem>> roots;
  for (const auto& p : particles) {
    bool nested = false;
    for (const Engine::Transform* t = p->GetTransform().parent(); t && !nested; t = t->parent())
      nested = listed(*t);
    if (!nested) roots.push_back(p);
  }
  particles = std::move(roots);
}

void MultipleParticlesListener::OnEnable() {
  if (autoSearchOnEnable && (!autoSearchOnce || !autoSearched)) {
    autoSearched = true;
    AutoSearch();
  }
  // A wait over an empty set would count as reached at once and raise both events, so nothing is
  // started.
  if (particles.empty()) return;
  if (grouped) {
    ParticleWaits::Wait(*this, particles, Until::NotAlive, [this] { onComplete.Invoke(nullptr); });
    ParticleWaits::Wait(*this, particles, Until::Stopped, [this] { onStop.Invoke(nullptr); });
    return;
  }
  for (const Engine::Ref<ParticleSystem>& p : particles) {
    // The lambda holds its own copy of the reference, resolved when the event is raised; a system
    // destroyed meanwhile also ends the wait, and the event then carries null.
    ParticleWaits::Wait(*this, {p}, Until::NotAlive, [this, p] { onComplete.Invoke(p.Get()); });
    ParticleWaits::Wait(*this, {p}, Until::Stopped, [this, p] { onStop.Invoke(p.Get()); });
  }
}

void MultipleParticlesListener::OnDisable() {
  // The object also counts as inactive when one of its parents was deactivated, so that ends the
  // waits too.
  if (!Owner().ActiveInHierarchy()) Engine::StopAllRoutines(*this);
}

void MultipleParticlesListener::PSEvent::Describe(Engine::TypeBuilder<PSEvent>& type) {
  type.Name("Lumora.MultipleParticlesListener.PSEvent")
      .Base<Engine::PersistentCallList>()
      .Constructor<>();
}

void MultipleParticlesListener::Describe(Engine::TypeBuilder<MultipleParticlesListener>& type) {
  using T = MultipleParticlesListener;
  type.Name("Lumora.MultipleParticlesListener")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("autoSearchOnEnable", &T::autoSearchOnEnable)
      .Field("autoSearchOnce", &T::autoSearchOnce)
      .Field("autoSearchOnlyRoots", &T::autoSearchOnlyRoots)
      .Field("particles", &T::particles)
      .Field("grouped", &T::grouped)
      .Field("onComplete", &T::onComplete)
      .Field("onStop", &T::onStop)
      .Field("autoSearched", &T::autoSearched)
      .Private()
      .Method("AutoSearch", &T::AutoSearch);
}

}  // namespace Lumora

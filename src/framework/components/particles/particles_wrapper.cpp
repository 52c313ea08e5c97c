/*
 * Drives one particle system through simple switches and reports its end, its stop and its new
 * particles to callbacks. The switches act at once and do nothing when no system is set.
 * OnComplete and OnStop go through ParticleWaits, while OnEmit runs its own frame by frame
 * routine. With autoEvents, OnEnable uses the first two to raise the wired events.
 */
#include "framework/components/particles/particles_wrapper.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"
#include "framework/components/particles/particle_waits.h"

namespace Lumora {

using Engine::ParticleStopBehavior;
using Engine::ParticleSystem;

void ParticlesWrapper::Play() {
  if (ParticleSystem* s = ps.Get()) s->Play(true);
}

void ParticlesWrapper::PlayOrPause(bool b) {
  if (ParticleSystem* s = ps.Get()) b ? s->Play(true) : s->Pause(false);
}

void ParticlesWrapper::PlayOrStopEmit(bool b) {
  if (ParticleSystem* s = ps.Get())
    b ? s->Play(true) : s->Stop(false, ParticleStopBehavior::StopEmitting);
}

void ParticlesWrapper::PlayOrClear(bool b) {
  if (ParticleSystem* s = ps.Get())
    b ? s->Play(true) : s->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticlesWrapper::OnComplete(SystemAction action) {
  ParticleWaits::Wait(*this, {ps}, ParticleWaits::Until::NotAlive,
                      [system = ps, action = std::move(action)] {
                        if (action) action(system.Get());
                      });
}

void ParticlesWrapper::OnStop(SystemAction action) {
  ParticleWaits::Wait(*this, {ps}, ParticleWaits::Until::Stopped,
                      [system = ps, action = std::move(action)] {
                        if (action) action(system.Get());
                      });
}

void ParticlesWrapper::OnEmit(EmitAction action) {
  Engine::StartRoutine(*this, EmitRoutine(ps, std::move(action)));
}

// The parameters are taken by value because the routine outlives the call that starts it and must
// own them across its suspensions.
Engine::Routine ParticlesWrapper::EmitRoutine(Engine::Ref<ParticleSystem> ps, EmitAction action) {
  if (!ps || !action) co_return;
  while (ps && !ps->isEmitting()) co_await Engine::NextFrame{};
  Engine::ParticleState buffer[1];
  Engine::ParticleState last;
  int lastCount = ps ? ps->particleCount() : 0;
  while (ps && ps->isEmitting()) {
    const int n = ps->particleCount();
    // Reads a single record at the last index, for example index 4 of 5 particles; a read that
    // does not return exactly one record is ignored.
    const bool read = ps->GetParticles(buffer, 1, n - 1) == 1;
    const Engine::ParticleState& newest = buffer[0];
    // Born during the last frame: it has lived no longer than the frame's step.
    if (read && n != lastCount && newest.Hash() != last.Hash() &&
        newest.remainingLifetime() >= newest.startLifetime() - Engine::Time::DeltaTime()) {
      action(ps.Get(), newest);
      // This is a copy, since the next read overwrites the buffer that newest refers to.
      last = newest;
    }
    lastCount = n;
    co_await Engine::NextFrame{};
  }
}

// Both waits start afresh at each enabling, and each raises its event once.
void ParticlesWrapper::OnEnable() {
  if (!autoEvents) return;
  OnComplete([this](ParticleSystem* s) { onComplete.Invoke(s); });
  OnStop([this](ParticleSystem* s) { onStop.Invoke(s); });
}

void ParticlesWrapper::OnDisable() {
  if (!Owner().ActiveInHierarchy()) Engine::StopAllRoutines(*this);
}

void ParticlesWrapper::PSEvent::Describe(Engine::TypeBuilder<PSEvent>& type) {
  type.Name("Lumora.ParticlesWrapper.PSEvent").Base<Engine::PersistentCallList>().Constructor<>();
}

void ParticlesWrapper::Describe(Engine::TypeBuilder<ParticlesWrapper>& type) {
  using T = ParticlesWrapper;
  type.Name("Lumora.ParticlesWrapper")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("ps", &T::ps)
      .Field("autoEvents", &T::autoEvents)
      .Field("onComplete", &T::onComplete)
      .Field("onStop", &T::onStop)
      .Method("Play", &T::Play)
      .Method("PlayOrPause", &T::PlayOrPause)
      .Method("PlayOrStopEmit", &T::PlayOrStopEmit)
      .Method("PlayOrClear", &T::PlayOrClear)
      .Method("OnComplete", &T::OnComplete)
      .Method("OnStop", &T::OnStop)
      .Method("OnEmit", &T::OnEmit);
}

}  // namespace Lumora

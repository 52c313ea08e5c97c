/*
 * Turns a set of particle systems and a moment into a wait condition, which Wait hands to the
 * timed routines together with the callback.
 */
#include "framework/components/particles/particle_waits.h"

#include <algorithm>

#include "framework/core/scene/timed_routines.h"

namespace Lumora::ParticleWaits {

namespace {
class SystemsWait : public Engine::WaitCondition {
 public:
  SystemsWait(std::vector<Engine::Ref<Engine::ParticleSystem>> systems, Until until)
      : systems_(std::move(systems)), until_(until) {}
  // Every system must have reached the moment in the same test. Nothing is remembered between
  // tests, so a system that finished and was played again holds the wait once more.
  bool KeepWaiting() override {
    return !std::all_of(systems_.begin(), systems_.end(),
                        [this](const auto& s) { return Reached(s, until_); });
  }

 private:
  std::vector<Engine::Ref<Engine::ParticleSystem>> systems_;
  Until until_;
};
}  // namespace

bool Reached(const Engine::Ref<Engine::ParticleSystem>& system, Until until) {
  const Engine::ParticleSystem* s = system.Get();
  if (!s) return true;
  // NotAlive asks with the children included, so a system whose children still live keeps the wait
  // going.
  return until == Until::Stopped ? s->isStopped() : !s->IsAlive(true);
}

void Wait(Engine::Component& owner, std::vector<Engine::Ref<Engine::ParticleSystem>> systems,
          Until until, std::function<void()> onComplete) {
  ObjectExtensions::DORAWait(owner, std::make_shared<SystemsWait>(std::move(systems), until),
                             std::move(onComplete));
}

}  // namespace Lumora::ParticleWaits

#pragma once
// The waits that the particle components start: each holds while a system (or any of a set)
// is still alive, or not yet stopped, and then calls back. A system that is gone counts as done.

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/wait.h"

namespace Lumora::ParticleWaits {

enum class Until { NotAlive, Stopped };

// Whether the system has reached the moment; a destroyed or absent one has.
bool Reached(const Engine::Ref<Engine::ParticleSystem>& system, Until until);

// Waits on `owner` until every system of the set has reached the moment; tested at once, then
// once a frame.
void Wait(Engine::Component& owner, std::vector<Engine::Ref<Engine::ParticleSystem>> systems,
          Until until, std::function<void()> onComplete);

}  // namespace Lumora::ParticleWaits

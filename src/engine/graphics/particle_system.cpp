/*
 * Runs the particle simulation: playback state, emission, motion and the removal of old particles.
 * OnUpdate passes the game's frame time to Step, which uses up the start delay, walks the cycle in
 * windows that EmitWindow turns into particle counts, then moves and ages what is alive. Random
 * values for a run come from random_, which Play seeds when it starts from Stopped, so the order
 * of draws is part of what a seed repeats. Systems with nothing to do give up their per-frame
 * calls in Step and get them back in Play or Emit.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // f is not called on this system separately, so the search has to include the owner itself.
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& s) {
    // A playing system is left alone and a paused one goes on from where it was; a stopped one
    // starts a new run. Particles left from an earlier run are kept.
    if (s.state_ == State::Playing) return;
    if (s.state_ == State::Stopped) {
      std::uint32_t seed =
          s.useAutoRandomSeed ? std::uint32_t(Random::Range(0, 0x7FFFFFFF)) : s.randomSeed;
      // Must come before the start delay is drawn, as Draw takes its number from random_.
      s.random_ = RandomState::FromSeed(seed);
      s.time_ = 0.0f;
      s.emitCarry_ = 0.0f;
      s.delayLeft_ = s.Draw(s.startDelay);
    }
    s.state_ = State::Playing;
    s.WakeFrameCalls();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& s) {
    // Step goes on moving and ageing live particles in this state; it just emits no more.
    s.state_ = State::Stopped;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  // Step returns at once while paused, so ages and the cycle's clock hold still. Collect doesn't
  // look at the state and keeps drawing the particles.
  ForSystems(withChildren, [](ParticleSystem& s) { s.state_ = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
  // Playback is untouched, so a playing system goes on emitting.
  ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

int ParticleSystem::GetParticles(ParticleState* out, int size, int offset) const {
  if (!out || size <= 0 || offset < 0 || offset >= particleCount()) return 0;
  // With 10 particles, a size of 8 and an offset of 6, this copies 4. The caller's array must have
  // room for that many.
  const int n = std::min(size, particleCount() - offset);
  std::copy_n(particles_.begin() + offset, n, out);
  return n;
}

std::size_t ParticleState::Hash() const {
  // FNV-1a over each member's value, so that padding never counts.
  std::size_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint32_t bits) {
    for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xFF)) * 1099511628211ull;
  };
  // A member added to the struct should be added here too, or records that differ in it alone will
  // hash alike.
  for (float v :
       {position.x, position.y, position.z, velocity.x, velocity.y, velocity.z, age, lifetime,
        startSize, rotation, startColor.r, startColor.g, startColor.b, startColor.a})
    mix(v == 0 ? 0u : std::bit_cast<std::uint32_t>(v));  // -0 equals 0, so hashes alike
  mix(serial);
  return h;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return isPlaying() || !particles_.empty();
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true))
    if (system->isPlaying() || !system->particles_.empty()) return true;
  return false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  if (!particles_.empty()) WakeFrameCalls();  // the new particles move even while stopped
}

// Particles due in [from, to) of the cycle: the steady rate, and bursts whose time falls there.
void ParticleSystem::EmitWindow(float from, float to) {
  // The fraction of a particle is carried over, so the rate holds at any frame length: at 10 a
  // second, a window of 0.25 s gives 2.5, emits 2 and keeps 0.5, and the next one emits 3.
  emitCarry_ += rateOverTime * (to - from);
  int due = int(std::floor(emitCarry_));
  emitCarry_ -= float(due);
  for (const ParticleBurst& burst : bursts) {
    // A burst fires at least once, even with cycles at 0. Time 1, cycles 3 and interval 0.5 fire
    // at 1, 1.5 and 2.
    for (int c = 0; c < std::max(burst.cycles, 1); ++c) {
      float t = burst.time + float(c) * burst.repeatInterval;
      // The end is left out, so a burst on the border of two windows fires in the second one and
      // not twice.
      if (t >= from && t < to) due += burst.count;
    }
  }
  Emit(due);
}

void ParticleSystem::Step(float dt) {
  if (state_ == State::Paused || dt <= 0.0f) return;
  if (state_ == State::Playing) {
    float run = dt;
    // A delay that ends inside this step leaves the rest for emission: 0.3 left and a step of 0.5
    // give 0.2 of playing time.
    if (delayLeft_ > 0.0f) {
      float used = std::min(delayLeft_, run);
      delayLeft_ -= used;
      run -= used;
    }
    // A step that crosses the end of a cycle is split there: with duration 1, a clock at 0.9 and
    // 0.3 to run, the windows are 0.9 to 1 and 0 to 0.2.
    while (run > 0.0f && state_ == State::Playing) {
      float end = std::min(time_ + run, duration);
      float used = end - time_;
      // What is left of the frame may be too small to move the cycle's clock at all.
      if (used <= 0.0f && end < duration) break;
      EmitWindow(time_, end);
      run -= used;
      time_ = end;
      if (time_ >= duration) {
        // A looping cycle of length 0 would never use up run, so it stops instead of going round
        // forever.
        if (looping && duration > 0.0f) {
          time_ = 0.0f;
        } else {
          state_ = State::Stopped;
        }
      }
    }
  }
  // Most of a scene's effects wait to be played: one with nothing to emit or move leaves the
  // per-frame calls until Play.
  if (particles_.empty()) {
    if (state_ == State::Stopped) SleepFrameCalls();
    return;
  }
  Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier * dt;
  // Gravity points down in the world, so for local particles it is turned into the emitter's axes;
  // a tilted emitter's particles still fall straight down.
  if (simulationSpace == SimulationSpace::Local)
    gravity = GetTransform().InverseTransformDirection(gravity);
  for (ParticleState& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already counts in the move.
    p.velocity += gravity;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const ParticleState& p) { return p.age >= p.lifetime; });
}

float ParticleSystem::Draw(const MinMaxFloat& range) {
  // Equal ends take no number from the generator, so giving a constant range some width shifts the
  // later draws of the same seed.
  if (range.min == range.max) return range.min;
  return Mathf::LerpUnclamped(range.min, range.max, random_.NextFloat01Inclusive());
}

// Draws points in a cube until one falls inside the sphere, which keeps them uniform. About half
// are accepted, so the count of random numbers used varies.
Vector3 ParticleSystem::InsideUnitSphere() {
  for (;;) {
    Vector3 p(random_.NextFloat01Inclusive() * 2 - 1, random_.NextFloat01Inclusive() * 2 - 1,
              random_.NextFloat01Inclusive() * 2 - 1);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is dropped, not put off, and takes neither a random number nor a
  // serial.
  if (int(particles_.size()) >= maxParticles) return;
  ParticleState p;
  Vector3 position, direction(0, 1, 0);
  switch (shape) {
    case ParticleShape::Cone: {
      Vector3 disc = InsideUnitSphere();
      disc.y = 0;
      if (disc.magnitude() > 1.0f) disc = disc.normalized();
      position = disc * radius;
      float spread = std::tan(angle * Mathf::Deg2Rad);
      // Particles lean away from the axis by how far out they start: with an angle of 25, straight
      // up at the centre and the full 25 degrees at the rim. With no radius, a fresh sample gives
      // the lean.
      Vector3 out = radius > 0 ? disc : Vector3::Scale(InsideUnitSphere(), Vector3(1, 0, 1));
      direction = (Vector3(0, 1, 0) + Vector3(out.x, 0, out.z) * spread).normalized();
      break;
    }
    case ParticleShape::Sphere:
      position = InsideUnitSphere() * radius;
      direction = position.sqrMagnitude() > 0 ? position.normalized() : Vector3(0, 1, 0);
      break;
    case ParticleShape::Box:
      position = Vector3::Scale(
          Vector3(random_.NextFloat01Inclusive() - 0.5f, random_.NextFloat01Inclusive() - 0.5f,
                  random_.NextFloat01Inclusive() - 0.5f),
          boxSize);
      break;
  }
  p.velocity = direction * Draw(startSpeed);
  // Keeps the division by lifetime in Collect away from 0.
  p.lifetime = std::max(Draw(startLifetime), 1e-4f);
  p.startSize = Draw(startSize);
  p.rotation = Draw(startRotation);
  // One number blends all the channels, so the colour lies on the line between the two ends.
  p.startColor =
      startColor.min == startColor.max
          ? startColor.min
          : Color::LerpUnclamped(startColor.min, startColor.max, random_.NextFloat01Inclusive());
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = GetTransform();
    // The emitter's transform is applied once at birth, so moving the emitter later leaves these
    // particles where they are.
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(p.velocity);
  } else {
    p.position = position;
  }
  p.serial = ++emitted_;
  particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
  RendererComponent::OnEnable();
  // Starts this system alone; children have their own OnEnable and playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnUpdate() {
  Step(Time::DeltaTime());
  // Asked after Step, so that a system whose last particle has just died stops demanding frames.
  if (IsAlive(false)) FrameDemand::KeepAwake();
}

}  // namespace Engine

/*
 * Answers a handle's questions through a weak pointer to the tween. Queries go through Live or
 * Core, which treat a killed tween like a freed one, so a dead handle yields false, zero or null.
 */
#include "engine/tween/tween.h"

namespace Engine {

detail::TweenCore* TweenHandle::Live() const {
  auto core = core_.lock();
  // The lock ends with this call, so the bare pointer is good only while another owner keeps the
  // tween; the queries below use it at once and do not store it.
  return core && !core->killed ? core.get() : nullptr;
}

std::shared_ptr<detail::TweenCore> TweenHandle::Core() const {
  auto core = core_.lock();
  return core && !core->killed ? core : nullptr;
}

std::shared_ptr<detail::TweenCore> TweenHandle::Controlled() const {
  auto core = Core();
  if (core && core->nested)
    throw std::logic_error("a tween inside a sequence is moved only by its sequence");
  return core;
}

bool TweenHandle::IsPlaying() const {
  auto* c = Live();
  return c && c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const {
  auto* c = Live();
  return c && c->complete;
}

bool TweenHandle::IsStarted() const {
  auto* c = Live();
  return c && c->started;
}

bool TweenHandle::IsSequence() const {
  auto* c = Live();
  return c && c->IsSequence();
}

float TweenHandle::Duration(bool includeLoops) const {
  auto* c = Live();
  if (!c) return 0;
  return includeLoops ? c->FullDuration() : c->duration;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  auto* c = Live();
  if (!c) return 0;
  if (includeLoops || c->duration <= 0) return c->Elapsed();
  // With a duration of 2, an elapsed time of 5 and two completed loops, the present pass stands at
  // 1.
  const float inPass = c->Elapsed() - c->duration * static_cast<float>(c->CompletedLoops());
  // A finished tween reports a whole pass, since the subtraction gives 0 once its last pass counts
  // as completed.
  return c->complete ? c->duration : inPass;
}

float TweenHandle::Delay() const {
  auto* c = Live();
  return c ? c->delay : 0;
}

int TweenHandle::Loops() const {
  auto* c = Live();
  return c ? c->loops : 0;
}

int TweenHandle::CompletedLoops() const {
  auto* c = Live();
  return c ? c->CompletedLoops() : 0;
}

}  // namespace Engine

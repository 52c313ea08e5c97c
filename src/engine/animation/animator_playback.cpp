// The animator's time: stepping the states, following transitions, writing the pose, and the
// frame loop's pass over the enabled animators.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// After tweens and routines (order 0), so a pose has the last word over them.
constexpr int kHookOrder = 100;

// The enabled animators and the one frame hook that steps them all.
struct Registry {
  std::vector<Animator*> enabled;
  // The pass walks a copy, since an update may enable or disable animators; the copy's memory is
  // kept from frame to frame.
  std::vector<Animator*> snapshot;
  // Means something only while the enabled list isn't empty.
  FrameLoop::HookId hook = 0;
};

Registry& Animators() {
  static Registry registry;
  return registry;
}

void StepAll() {
  Registry& r = Animators();
  r.snapshot.assign(r.enabled.begin(), r.enabled.end());
  for (Animator* animator : r.snapshot) {
    // An animator stepped earlier in this pass may have destroyed or disabled this one.
    if (!animator->Alive() || !animator->IsActiveAndEnabled()) continue;
    // Left to whoever calls Update on it.
    if (animator->updateMode == AnimatorUpdateMode::Manual) continue;
    const float dt = animator->updateMode == AnimatorUpdateMode::UnscaledTime
                         ? Time::UnscaledDeltaTime()
                         : Time::DeltaTime();
    // A playing clip moves something every frame.
    if (animator->Controller() && animator->speed != 0.0f) FrameDemand::KeepAwake();
    try {
      animator->Update(dt);
    } catch (const std::exception& error) {
      // One failing animator doesn't keep the others from their step.
      Log::Exception(error, animator);
    }
  }
}

}  // namespace

void Animator::OnEnable() {
  Registry& r = Animators();
  // Tested before the push: only the first animator to be enabled adds the hook, and OnDisable
  // takes it away with the last.
  if (r.enabled.empty()) r.hook = FrameLoop::AddHook(FramePoint::AfterUpdate, StepAll, kHookOrder);
  r.enabled.push_back(this);
}

void Animator::OnDisable() {
  Registry& r = Animators();
  std::erase(r.enabled, this);
  if (r.enabled.empty()) FrameLoop::RemoveHook(r.hook);
}

std::size_t Animation::ActiveAnimatorCount() { return Animators().enabled.size(); }

// One step in a fixed order: time and transitions for all layers, clip events, state notices,
// pose, then the move and IK passes. Parameters set by an event or behaviour here are read by
// transitions in the next update.
void Animator::Update(float deltaTime) {
  if (!controller_) {
    // The controller has gone while its layers remain, so they are cleared too.
    if (!layers_.empty()) SetController(nullptr);
    return;
  }
  if (layers_.empty()) Start();
  AnimatorController* controller = controller_.Get();
  for (int layer = 0; layer < layerCount(); ++layer) {
    Advance(layer, deltaTime);
    FollowTransitions(layer);
  }
  SendEvents();
  // Receivers and behaviours may have swapped the controller, and the pose must not be written
  // from plays of the old one.
  if (!Unchanged(controller) || !TellEnterUpdateExit()) return;
  Evaluate();
  // These come after the pose, so that behaviours can work on top of it.
  if (TellPass(false)) TellPass(true);
}

void Animator::Advance(int layer, float deltaTime) {
  Layer& l = layers_[layer];
  const float scaled = deltaTime * speed;
  auto step = [&](Playback& p) {
    if (p.state < 0) return;
    const float before = p.time;
    // Both speeds multiply: a frame of 0.02 s at animator speed 2 and state speed 0.5 moves the
    // state by 0.02 s.
    const float delta = scaled * StateAt(layer, p.state).speed;
    if (Loops(layer, p.state)) {
      // Looping time grows or falls without bound; it is wrapped only when the clip is read.
      p.time += delta;
    } else {
      // A state that holds its end runs on past it, but plays back from the end when reversed,
      // and never before its start.
      const float length = LengthOf(layer, p.state);
      // With length 1 and time 3, a step of -0.1 gives 0.9 and not 2.9.
      if (delta < 0 && p.time > length) p.time = length;
      p.time = std::max(0.0f, p.time + delta);
    }
    QueueEvents(layer, p, before);
  };
  step(l.current);
  if (!l.fading) return;
  step(l.next);
  // The absolute value lets a fade also finish when playing backwards. The states' own speeds
  // don't affect it, and speed 0 holds it still.
  l.fadeTime += std::fabs(scaled);
  // The destination takes over at the time it has reached during the fade.
  if (l.fadeTime >= l.fadeDuration) JumpTo(layer, l.next.state, l.next.time);
}

void Animator::FollowTransitions(int layer) {
  Layer& l = layers_[layer];
  // A running fade can't be interrupted by another transition.
  if (l.fading || l.current.state < 0) return;
  const AnimatorControllerLayer& description = controller_->layers[layer];
  const std::string& current = StateAt(layer, l.current.state).name;
  // Transitions from any state come before the current state's own.
  for (const bool fromAny : {true, false}) {
    for (const AnimatorStateTransition& t : description.transitions) {
      if (t.from.empty() != fromAny || (!fromAny && t.from != current)) continue;
      // With neither a condition nor an exit time it would fire at once, so it is ignored.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      const int to = controller_->FindState(layer, StringToHash(t.to));
      // A destination that isn't in the layer is skipped. The self test is for transitions from
      // any state; one that names its own state as destination may restart it.
      if (to < 0 || (fromAny && to == l.current.state && !t.canTransitionToSelf)) continue;
      // The time isn't wrapped, so on a looping state an exit time of 2.5 waits for two and a half
      // loops.
      if (t.hasExitTime && l.current.time / LengthOf(layer, l.current.state) < t.exitTime) continue;
      if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return parameters_.Holds(c); }))
        continue;
      // Only a transition that fires uses up triggers. Layers share the parameters, so a trigger
      // used here is already cleared when later layers look.
      parameters_.ConsumeTriggers(t.conditions);
      const float duration =
          t.hasFixedDuration ? t.duration : t.duration * LengthOf(layer, l.current.state);
      // The offset is a share of the destination's length: 0.5 of a 4 s state starts it at 2 s.
      FadeTo(layer, to, duration, t.offset * LengthOf(layer, to));
      // At most one transition per layer and step, so list order sets priority.
      return;
    }
  }
}

void Animator::Evaluate() {
  if (layers_.empty()) return;
  // Binds all clips of the controller together, so a change of state needs no new binding.
  if (bindings_.Stale()) {
    const std::vector<AnimationClip*> clips = controller_->animationClips();
    bindings_.Bind(GetTransform(), {clips.begin(), clips.end()}, *this);
  }
  for (int layer = 0; layer < layerCount(); ++layer) {
    const Layer& l = layers_[layer];
    const float cover = layer == 0 ? 1.0f : std::clamp(l.weight, 0.0f, 1.0f);
    // A layer that plays nothing or covers nothing leaves the pose below as it is.
    if (l.current.state < 0 || !(cover > 0)) continue;
    auto clipAt = [&](const Playback& p, float& time) -> const AnimationClip* {
      const AnimationClip* clip = StateAt(layer, p.state).motion.Get();
      // The play keeps its unwrapped time; only this copy is brought into the clip's range.
      time = clip ? clip->WrapTime(p.time, Loops(layer, p.state)) : 0;
      return clip;
    };
    float ta = 0, tb = 0;
    const AnimationClip* a = clipAt(l.current, ta);
    const AnimationClip* b = l.fading ? clipAt(l.next, tb) : nullptr;
    // The share of the fade that has passed: 0.05 s into a 0.2 s fade gives 0.25.
    const float weight = l.fading ? std::clamp(l.fadeTime / l.fadeDuration, 0.0f, 1.0f) : 0.0f;
    if (layer == 0)
      bindings_.Apply(a, ta, b, tb, weight);
    else
      bindings_.Overlay(a, ta, b, tb, weight, cover);
  }
}

}  // namespace Engine

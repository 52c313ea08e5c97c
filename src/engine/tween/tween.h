#pragma once
// Handles to tweens. A handle names a tween without owning it: it tests false once the tween is
// killed (or its manager is gone), and every call through a dead handle does nothing, so code
// can kill or pause a tween it kept without asking first. Settings chain:
//   manager.To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(done);

#include <memory>
#include <stdexcept>

#include "engine/base/curve.h"
#include "engine/tween/tween_awaiter.h"
#include "engine/tween/tween_core.h"

namespace Engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Alive: made, not killed, and its manager still there.
  explicit operator bool() const { return Live() != nullptr; }
  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  // Started: the delay is over and it has begun to move.
  bool IsStarted() const;
  bool IsSequence() const;

  // Seconds, past the delay; with loops counted by default. Zero for a dead tween.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;

  // Waits in a coroutine until the tween completes (true) or is killed first (false).
  TweenAwaiter AwaitCompletion() const { return TweenAwaiter(core_); }

  bool operator==(const TweenHandle& other) const { return Live() == other.Live() && Live(); }

  // For the module's own code: the tween while it is alive, else null.
  std::shared_ptr<detail::TweenCore> Core() const;

 protected:
  detail::TweenCore* Live() const;
  // The live tween for a control call; throws for one inside a sequence, which moves it.
  std::shared_ptr<detail::TweenCore> Controlled() const;

  std::weak_ptr<detail::TweenCore> core_;
};

// The calls every kind of tween shares; each returns the handle so that calls chain.
template <class Self>
class TweenApi : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;
  using Callback = detail::TweenCore::Callback;

  Self& SetEase(Ease ease, float amount = kEaseDefault, float period = kEaseDefault) {
    return Set([&](detail::TweenCore& c) {
      c.ease = ease, c.easeAmount = amount, c.easePeriod = period, c.customEase = nullptr;
    });
  }
  // A curve or any function from linear progress to the share of the change.
  Self& SetEase(EaseFunction ease) {
    return Set([&](detail::TweenCore& c) { c.customEase = std::move(ease); });
  }
  // The curve's value at the linear progress, read on the curve's own time axis from 0 to 1.
  Self& SetEase(const AnimationCurve& curve) {
    return SetEase(EaseFunction([curve](float t) { return curve.Evaluate(t); }));
  }
  // Passes in all: 1 plays once, -1 loops without end (0 counts as 1).
  Self& SetLoops(int loops) {
    return Set([&](detail::TweenCore& c) { c.loops = loops < 0 ? -1 : std::max(loops, 1); });
  }
  Self& SetLoops(int loops, LoopType type) {
    SetLoops(loops);
    return Set([&](detail::TweenCore& c) { c.loopType = type; });
  }
  Self& SetDelay(float seconds) {
    return Set([&](detail::TweenCore& c) { c.delay = std::max(seconds, 0.0f); });
  }
  // This tween's own speed factor, on top of the manager's.
  Self& SetTimeScale(float scale) {
    return Set([&](detail::TweenCore& c) { c.timeScale = scale; });
  }
  // True runs on unscaled time, so that the game's time scale does not hold the tween.
  Self& SetUpdate(bool ignoreTimeScale) {
    return Set([&](detail::TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
  }
  Self& SetUpdate(UpdateStep step, bool ignoreTimeScale = false) {
    return Set([&](detail::TweenCore& c) { c.step = step, c.ignoreTimeScale = ignoreTimeScale; });
  }
  Self& SetId(TweenId id) {
    return Set([&](detail::TweenCore& c) { c.id = std::move(id); });
  }
  Self& SetTarget(TweenId target) {
    return Set([&](detail::TweenCore& c) { c.target = std::move(target); });
  }
  // Kills the tween when the object is destroyed (and, by `behaviour`, while it is inactive).
  Self& SetLink(ObjectId object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    return Set([&](detail::TweenCore& c) { c.link = object, c.linkBehaviour = behaviour; });
  }
  Self& SetLink(const Object& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
    return SetLink(object.Id(), behaviour);
  }
  // Kills the tween where it stands, without completing it, at the first step after the token
  // is cancelled; a coroutine awaiting it then gets OperationCanceled.
  Self& SetCancellation(CancellationToken token) {
    return Set([&](detail::TweenCore& c) { c.cancellation = std::move(token); });
  }
  // For a value tween: the end given is a change, so the tween ends at its start plus that
  // value. Set it before the tween starts.
  Self& SetRelative(bool relative = true) {
    return Set([&](detail::TweenCore& c) {
      if (!c.initialised) c.relative = relative;
    });
  }
  // For a value tween: the duration given is in units a second, and the length follows from
  // the distance between start and end when the tween starts (or is retargeted).
  Self& SetSpeedBased(bool speedBased = true) {
    return Set([&](detail::TweenCore& c) {
      if (c.initialised || c.IsSequence() || speedBased == (c.speed > 0)) return;
      if (speedBased)
        c.speed = c.duration, c.duration = 0;
      else
        c.duration = c.speed, c.speed = 0;
    });
  }
  // False keeps the tween after it completes, so that it can be restarted or moved back.
  Self& SetAutoKill(bool autoKill) {
    return Set([&](detail::TweenCore& c) { c.autoKill = autoKill; });
  }

  // Callbacks replace any set before. OnStart runs when the tween first moves after its delay
  // (again after a restart); OnStepComplete at the end of each pass; OnKill when it dies.
  Self& OnStart(Callback f) {
    return Set([&](detail::TweenCore& c) { c.onStart = std::move(f); });
  }
  Self& OnUpdate(Callback f) {
    return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(f); });
  }
  Self& OnStepComplete(Callback f) {
    return Set([&](detail::TweenCore& c) { c.onStepComplete = std::move(f); });
  }
  Self& OnComplete(Callback f) {
    return Set([&](detail::TweenCore& c) { c.onComplete = std::move(f); });
  }
  Self& OnKill(Callback f) {
    return Set([&](detail::TweenCore& c) { c.onKill = std::move(f); });
  }

  Self& Play() {
    return Control([](detail::TweenCore& c) { c.Play(); });
  }
  Self& Pause() {
    return Control([](detail::TweenCore& c) { c.Pause(); });
  }
  Self& TogglePause() {
    return Control([](detail::TweenCore& c) { c.playing ? c.Pause() : c.Play(); });
  }
  // Back to the start value and playing; the delay is waited again unless told otherwise.
  Self& Restart(bool includeDelay = true) {
    return Control([&](detail::TweenCore& c) { c.Restart(includeDelay, true); });
  }
  // Back to the start value, paused.
  Self& Rewind(bool includeDelay = true) {
    return Control([&](detail::TweenCore& c) { c.Restart(includeDelay, false); });
  }
  // Jumps to the end, raising the callbacks it passes; an endless tween ends its current pass.
  Self& Complete() {
    return Control([](detail::TweenCore& c) { c.Complete(); });
  }
  // Moves to `seconds` past the delay (loops counted), raising the callbacks on the way.
  Self& Goto(float seconds, bool andPlay = false) {
    return Control([&](detail::TweenCore& c) {
      c.delayElapsed = c.delay;
      c.playing = andPlay;
      c.MoveTo(seconds, true);
    });
  }
  // Kills the tween, completing it first when asked. A tween inside a sequence may be killed too:
  // the sequence then passes over it.
  void Kill(bool complete = false) const {
    if (auto core = Core()) core->Kill(complete && !core->nested);
  }

 protected:
  template <class F>
  Self& Set(F&& change) {
    if (auto core = Core()) change(*core);
    return static_cast<Self&>(*this);
  }
  template <class F>
  Self& Control(F&& action) {
    if (auto core = Controlled()) action(*core);
    return static_cast<Self&>(*this);
  }
};

// Any tween or sequence.
class Tween : public TweenApi<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}
  template <class S>
  Tween(const TweenApi<S>& other) : TweenApi(other.Core()) {}
};

}  // namespace Engine

/*
 * Moves one tween along its time line and reports its end to waiting coroutines. Tick uses up the
 * delay and passes the remaining time to MoveTo, which clamps the position, has ApplyAt turn it
 * into a pass and an eased value for the subclass, then raises callbacks. A move, reset or kill
 * raises a counter in the tween, and an outer move that finds its number outdated after a callback
 * stops there. Waiters are raw pointers, so the tween and the awaiter each undo the registration
 * when destroyed.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/cancellation.h"
#include "engine/tween/tween_awaiter.h"

namespace Engine {
namespace detail {

TweenCore::TweenCore(TweenManager* owner) : manager(owner) {}

TweenCore::~TweenCore() {
  for (TweenAwaiter* waiter : waiters_) waiter->Detach();
}

float TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return duration * static_cast<float>(std::max(loops, 1));
}

void TweenCore::Tick(float dt) {
  if (killed || !playing || complete) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay counts toward the tween: with delay 0.5, 0.4 already waited and dt
    // 0.3, it moves by 0.2.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  MoveTo(elapsed_ + dt, true);
}

bool TweenCore::Run(const Callback& callback, unsigned move) {
  if (callback) callback();
  return !Interrupted(move);
}

void TweenCore::MoveTo(float target, bool callbacks, bool finish) {
  if (killed) return;
  auto self = shared_from_this();  // callbacks may drop every other owner
  const unsigned move = BeginMove();
  if (!initialised) {
    initialised = true;
    Startup();
    if (Interrupted(move)) return;
  }
  if (callbacks && !started) {
    started = true;
    if (!Run(onStart, move)) return;
  }
  const float full = FullDuration();
  float t = std::clamp(target, 0.0f, full);
  // An endless tween has no last position, so it finishes at the end of its current pass, at the
  // earliest the first: at 2.3 with duration 1 it lands on 3.
  if (finish && loops < 0)
    t = duration > 0 ? std::max(std::ceil(t / duration), 1.0f) * duration : 0;
  const bool atEnd = t >= full || finish;
  int loopsDone = loops < 0 ? 0 : std::max(loops, 1);
  if (duration > 0 && !(atEnd && loops >= 0))
    loopsDone = static_cast<int>(std::floor(t / duration));
  if (t < elapsed_) complete = false;
  elapsed_ = t;
  ApplyAt(t, atEnd);
  if (Interrupted(move)) return;
  if (!callbacks) {
    completedLoops_ = loopsDone;
    return;
  }
  if (!Run(onUpdate, move)) return;
  // The count goes up before the callback, so a pass whose callback throws or starts another move
  // is not reported twice.
  while (completedLoops_ < loopsDone) {
    ++completedLoops_;
    if (!Run(onStepComplete, move)) return;
  }
  completedLoops_ = loopsDone;
  if (atEnd && !complete) {
    complete = true;
    if (!nested) playing = false;
    if (!Run(onComplete, move)) return;
    WakeWaiters(true);
    if (Interrupted(move)) return;
    if (autoKill && !nested) Kill(false);
  }
}

void TweenCore::ApplyAt(float t, bool finalPass) {
  int loop = 0;
  float raw = 1;
  if (duration > 0) {
    loop = static_cast<int>(std::floor(t / duration));
    raw = t / duration - static_cast<float>(loop);
    // An end on a pass boundary belongs to the pass just done: after three one-second passes, loop
    // 3 with raw 0 becomes loop 2 with raw 1. Otherwise the start of a fourth pass would show.
    if (finalPass && loop > 0 && raw <= 0) {
      --loop;
      raw = 1;
    }
    raw = std::clamp(raw, 0.0f, 1.0f);
  } else if (finalPass && loops > 1) {
    loop = loops - 1;
  }
  if (loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1 - raw;
  const float eased =
      customEase ? customEase(raw) : EvaluateEase(ease, raw, easeAmount, easePeriod);
  Apply(eased, loop);
}

void TweenCore::Play() {
  if (killed || complete) return;
  playing = true;
}

void TweenCore::Restart(bool includeDelay, bool andPlay) {
  if (killed) return;
  ResetAsChild(true);
  // Set after the reset, which zeroes it; a skipped delay is stored as already waited.
  delayElapsed = includeDelay ? 0 : delay;
  playing = andPlay;
}

void TweenCore::ResetAsChild(bool show) {
  BeginMove();
  elapsed_ = 0;
  completedLoops_ = 0;
  complete = false;
  started = false;
  delayElapsed = 0;
  if (show && initialised) ShowStart();
}

void TweenCore::Complete() {
  if (killed || complete) return;
  delayElapsed = delay;
  MoveTo(loops < 0 ? elapsed_ : FullDuration(), true, loops < 0);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  auto self = shared_from_this();
  if (completeFirst) {
    Complete();
    // With autoKill on, completing may already have killed the tween and raised onKill.
    if (killed) return;
  }
  killed = true;
  playing = false;
  BeginMove();
  WakeWaiters(false);
  OnKilled();
  if (onKill) onKill();
}

void TweenCore::WakeWaiters(bool completed) {
  // One at a time: a resumed coroutine may end others that wait here, which then withdraw.
  while (!waiters_.empty()) {
    TweenAwaiter* waiter = waiters_.front();
    // Taken out before it resumes, as the coroutine may destroy the awaiter while it runs.
    waiters_.erase(waiters_.begin());
    waiter->Resume(completed, canceled);
  }
}

void TweenCore::RemoveWaiter(TweenAwaiter* waiter) { std::erase(waiters_, waiter); }

}  // namespace detail

TweenAwaiter::~TweenAwaiter() {
  if (!registered_) return;
  if (auto core = core_.lock()) core->RemoveWaiter(this);
}

bool TweenAwaiter::await_ready() noexcept {
  auto core = core_.lock();
  if (!core) return true;  // completed_ stays false
  if (core->killed) {
    canceled_ = core->canceled;
    return true;
  }
  if (core->complete) completed_ = true;
  return completed_;
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> handle) {
  handle_ = handle;
  registered_ = true;
  core_.lock()->AddWaiter(this);
}

bool TweenAwaiter::await_resume() const {
  if (canceled_) throw OperationCanceled();
  return completed_;
}

void TweenAwaiter::Resume(bool completed, bool canceled) {
  registered_ = false;
  completed_ = completed;
  canceled_ = canceled;
  // Comes last, because the coroutine may destroy this awaiter before the call returns.
  handle_.resume();
}

}  // namespace Engine

/*
 * Runs delayed and repeating callbacks as coroutines started on a component. Each public function
 * moves its arguments into a private routine, passes that to StartRoutine and returns the handle.
 * The routines take their parameters by value, since a coroutine keeps those in its own frame
 * after the starting call has returned.
 */
#include "framework/core/scene/timed_routines.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Lumora::ObjectExtensions {
namespace {

Engine::Routine WaitSecondsThen(float time, bool realtime, std::function<void()> onComplete) {
  if (realtime)
    co_await Engine::WaitRealSeconds{time};
  else
    co_await Engine::WaitSeconds{time};
  if (onComplete) onComplete();
}

// The shared pointer held by the routine keeps the condition alive between frames.
Engine::Routine WaitConditionThen(std::shared_ptr<Engine::WaitCondition> yield,
                                  std::function<void()> onComplete) {
  if (!yield) co_await Engine::NextFrame{};
  while (yield && yield->KeepWaiting()) co_await Engine::NextFrame{};
  if (onComplete) onComplete();
}

Engine::Routine RepeatCall(std::function<void(float, float)> call, float duration, float interval,
                           bool realtime, std::function<void()> doneCall) {
  float t = 0;
  if (call) call(0, 0);
  for (;;) {
    if (interval > 0) {
      if (realtime)
        co_await Engine::WaitRealSeconds{interval};
      else
        co_await Engine::WaitSeconds{interval};
    } else {
      co_await Engine::NextFrame{};
    }
    float step = realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // A frame is often shorter than the interval just waited: with interval 0.5 and a frame of
    // 0.016 the step is 0.5.
    if (interval > 0) step = std::max(interval, step);
    if (duration > 0) {
      // Trims the last advance to what is left. With duration 1 and interval 0.4, short frames
      // give calls at 0.4 and 0.8, then 0.2 remains and doneCall runs.
      t += std::min(step, duration - t);
      if (t >= duration) {
        if (doneCall) doneCall();
        co_return;
      }
    } else {
      // Without a positive duration the loop has no end of its own, and doneCall is never reached.
      t += step;
    }
    if (call) call(t, step);
  }
}

}  // namespace

Engine::RoutineHandle TovelWait(Engine::Component& c, float time, bool realtime,
                                std::function<void()> onComplete) {
  return Engine::StartRoutine(c, WaitSecondsThen(time, realtime, std::move(onComplete)));
}

Engine::RoutineHandle TovelWait(Engine::Component& c, std::shared_ptr<Engine::WaitCondition> yield,
                                std::function<void()> onComplete) {
  return Engine::StartRoutine(c, WaitConditionThen(std::move(yield), std::move(onComplete)));
}

Engine::RoutineHandle TovelRepeatCall(Engine::Component& c, std::function<void(float, float)> call,
                                      float duration, float interval, bool realtime,
                                      std::function<void()> doneCall) {
  return Engine::StartRoutine(
      c, RepeatCall(std::move(call), duration, interval, realtime, std::move(doneCall)));
}

}  // namespace Lumora::ObjectExtensions

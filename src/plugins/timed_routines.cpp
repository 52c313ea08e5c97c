/*
 * Runs callbacks after a wait or at an interval, as routines started on a component. The public
 * functions first settle the cases that need no routine, running the action on the spot or
 * returning null. The rest goes through Lease, which starts the coroutine and wraps its handle.
 * The shorter DoActionEveryTime overloads all forward to the one that takes both a count and a
 * completion callback.
 */
#include "plugins/timed_routines.h"

#include "engine/base/mathf.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"

namespace Tarnel {

void DisposableRoutine::Dispose() {
  if (target) routine.Stop();
}

namespace MonoExtensions {
namespace {

Engine::Routine Wait(float seconds, bool realtime) {
  if (realtime)
    co_await Engine::WaitRealSeconds{seconds};
  else
    co_await Engine::WaitSeconds{seconds};
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once Delay has returned.
Engine::Routine DelayThen(float seconds, bool realtime, std::function<void()> action) {
  co_await Wait(seconds, realtime);
  action();
}

Engine::Routine Repeat(float seconds, int count, bool realtime, std::function<void()> action,
                       std::function<void()> complete) {
  for (;;) {
    // Testing before the wait makes completion follow the last action without another interval: a
    // count of 3 gives three waits, three actions, then complete.
    if (count == 0) {
      if (complete) complete();
      co_return;
    }
    co_await Wait(seconds, realtime);
    // A negative count is left alone, so it never meets the zero test and the loop goes on.
    if (count > 0) --count;
    action();
  }
}

RoutineLease Lease(Engine::Component& t, Engine::Routine routine) {
  return std::make_shared<DisposableRoutine>(t, Engine::StartRoutine(t, std::move(routine)));
}

}  // namespace

RoutineLease Delay(Engine::Component& t, float timeSec, std::function<void()> action,
                   bool ignoreTimeScale) {
  // These checks precede the immediate call, so an inactive object does not get even a zero-time
  // action.
  if (!action || !t.Owner().ActiveInHierarchy() || timeSec < 0) return nullptr;
  if (Engine::Mathf::Approximately(timeSec, 0)) {
    action();
    return nullptr;
  }
  return Lease(t, DelayThen(timeSec, ignoreTimeScale, std::move(action)));
}

RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, int count,
                               std::function<void()> action, std::function<void()> compeleteAction,
                               bool doOnStart, bool ignoreTimeScale) {
  if (!action || !t.Owner().ActiveInHierarchy()) return nullptr;
  // Only a positive count may run in one go; an endless one would never return from this loop.
  if (count > 0 && Engine::Mathf::Approximately(timeSec, 0)) {
    for (int i = 0; i < count; ++i) action();
    if (compeleteAction) compeleteAction();
    return nullptr;
  }
  if (timeSec <= 0) return nullptr;
  // A count of 0 asks for no runs at all; lowering it below 0 here would repeat without end.
  if (doOnStart && count != 0) {
    action();
    // The immediate run uses up one of the count: 3 leaves three minus one, 2, for Repeat, and 1
    // leaves 0, which completes without waiting an interval.
    if (count > 0) --count;
  }
  return Lease(
      t, Repeat(timeSec, count, ignoreTimeScale, std::move(action), std::move(compeleteAction)));
}

RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, std::function<void()> action,
                               std::function<void()> compeleteAction, bool doOnStart,
                               bool ignoreTimeScale) {
  // -1 stands for repeating without end.
  return DoActionEveryTime(t, timeSec, -1, std::move(action), std::move(compeleteAction), doOnStart,
                           ignoreTimeScale);
}

RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, int count,
                               std::function<void()> action, bool doOnStart, bool ignoreTimeScale) {
  return DoActionEveryTime(t, timeSec, count, std::move(action), nullptr, doOnStart,
                           ignoreTimeScale);
}

RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, std::function<void()> action,
                               bool doOnStart, bool ignoreTimeScale) {
  return DoActionEveryTime(t, timeSec, -1, std::move(action), nullptr, doOnStart, ignoreTimeScale);
}

}  // namespace MonoExtensions
}  // namespace Tarnel

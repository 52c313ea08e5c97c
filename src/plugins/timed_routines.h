#pragma once
// Timed calls started on any scene component: one call after a wait, or a call repeated at an
// interval a given number of times. Each hands back a handle that stops it, or null when nothing
// was left running.

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace Tarnel {

class DisposableRoutine {
 public:
  DisposableRoutine(Engine::Component& target, Engine::RoutineHandle routine)
      : target(&target), routine(routine) {}
  // Stops the routine while its component is still there; further calls do nothing.
  void Dispose();
  bool Running() const { return target && routine.Running(); }

  Engine::Ref<Engine::Component> target;
  Engine::RoutineHandle routine;
};

using RoutineLease = std::shared_ptr<DisposableRoutine>;

namespace MonoExtensions {

// Runs action once after timeSec (real time with ignoreTimeScale). Null without an action, on an
// inactive object or for a negative time; a time of about 0 runs the action before returning.
RoutineLease Delay(Engine::Component& t, float timeSec, std::function<void()> action,
                   bool ignoreTimeScale = false);

// Runs action every timeSec, count times (a negative count repeats until disposed), then
// compeleteAction. With doOnStart the first run happens at once. A count above 0 with a time of
// about 0 runs everything before returning.
RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, int count,
                               std::function<void()> action, std::function<void()> compeleteAction,
                               bool doOnStart = false, bool ignoreTimeScale = false);
RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, std::function<void()> action,
                               std::function<void()> compeleteAction, bool doOnStart = false,
                               bool ignoreTimeScale = false);
RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, int count,
                               std::function<void()> action, bool doOnStart = false,
                               bool ignoreTimeScale = false);
RoutineLease DoActionEveryTime(Engine::Component& t, float timeSec, std::function<void()> action,
                               bool doOnStart = false, bool ignoreTimeScale = false);

}  // namespace MonoExtensions
}  // namespace Tarnel

#pragma once
// Timed routines started on a component: a wait then a call, and a call repeated with the
// elapsed time until a duration runs out. Each ends, without its final call, with its component.

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/wait.h"

namespace Lumora::ObjectExtensions {

Engine::RoutineHandle TovelWait(Engine::Component& c, float time, bool realtime,
                                std::function<void()> onComplete);
// The condition is tested at once and then once per frame; one already met calls onComplete
// before this returns. A null condition waits one frame.
Engine::RoutineHandle TovelWait(Engine::Component& c, std::shared_ptr<Engine::WaitCondition> yield,
                                std::function<void()> onComplete);
// The condition wait under the name that components and movers call it by.
inline Engine::RoutineHandle DORAWait(Engine::Component& c,
                                      std::shared_ptr<Engine::WaitCondition> wait,
                                      std::function<void()> onComplete) {
  return TovelWait(c, std::move(wait), std::move(onComplete));
}
// call(elapsed, step) at once with (0, 0), then after each wait (interval seconds, or a frame
// when interval is 0 or less); with duration > 0, doneCall comes in place of the call that
// reaches it.
Engine::RoutineHandle TovelRepeatCall(Engine::Component& c,
                                      std::function<void(float elapsed, float step)> call,
                                      float duration, float interval, bool realtime,
                                      std::function<void()> doneCall = nullptr);

}  // namespace Lumora::ObjectExtensions

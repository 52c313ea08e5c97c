/*
 * Runs a two-phase timer as a coroutine, started when the component is enabled and not blocked.
 * Cycle goes twice through the same switch, first with the delay settings and then with the timer
 * settings, raising onStart between them and onComplete at the end. A finished playOnce cycle sets
 * blocked, which OnEnable checks before it starts another.
 */
#include "framework/movement/mono_anim/quick_timer.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/wait.h"
#include "framework/core/runtime/scaled_waits.h"

namespace Lumora::MonoAnim {

// The two waits in turn, written out in one routine.
Engine::Routine QuickTimer::Cycle(QuickTimer* timer) {
  auto scale = [timer] { return timer->timeScale; };
  for (int phase = 0; phase < 2; ++phase) {
    WaitType type = phase == 0 ? timer->delayType : timer->timerType;
    // Drawn once as its phase begins, so changing the range during a wait does not alter that
    // wait.
    float f = phase == 0 ? timer->delay.Rnd() : timer->time.Rnd();
    switch (type) {
      case WaitType::EndOfFrame:
        co_await Engine::WaitEndOfFrame{};
        break;
      case WaitType::PhysicsStep:
        co_await Engine::WaitFixedStep{};
        break;
      case WaitType::NextFrame:
        co_await Engine::NextFrame{};
        break;
      case WaitType::NextFrames:
        // A draw of 2.3 waits for i = 0, 1 and 2, three frames; zero or less does not wait at all.
        for (int i = 0; static_cast<float>(i) < f; ++i) co_await Engine::NextFrame{};
        break;
      case WaitType::Seconds: {
        WaitForSecondsScaled wait(f, scale);
        co_await wait;
        break;
      }
      case WaitType::SecondsRealtime: {
        WaitForSecondsRealtimeScaled wait(f, scale);
        co_await wait;
        break;
      }
    }
    if (phase == 0) timer->onStart.Invoke();
  }
  // Set before the event, so a handler that disables and enables the timer again finds it blocked.
  if (timer->playOnce) timer->blocked = true;
  timer->onComplete.Invoke();
}

void QuickTimer::OnEnable() {
  if (!blocked) Engine::StartRoutine(*this, Cycle(this));
}

void QuickTimer::Describe(Engine::TypeBuilder<QuickTimer>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("playOnce", &QuickTimer::playOnce)
      .Field("delayType", &QuickTimer::delayType)
      .Field("delay", &QuickTimer::delay)
      .Field("timerType", &QuickTimer::timerType)
      .Field("time", &QuickTimer::time)
      .Field("onStart", &QuickTimer::onStart)
      .Field("onComplete", &QuickTimer::onComplete)
      .Field("timeScale", &QuickTimer::timeScale);
}

}  // namespace Lumora::MonoAnim

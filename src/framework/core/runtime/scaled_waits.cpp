/*
 * Advances the routine waits by polling: a keepWaiting call moves its wait on and then answers
 * whether to go on waiting. The countdown works through its three functions, while the two seconds
 * waits share one helper and differ in the engine delta they hand it. Nothing here resets a
 * finished wait, so using one again means putting its counter or waitedTime back first.
 */
#include "framework/core/runtime/scaled_waits.h"

#include <cmath>
#include <memory>

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"

namespace Lumora {

// With 3 frames the checks store 2, 1 and 0 and the third ends the wait; 0 or less ends at the
// first check.
WaitForCountdown::WaitForCountdown(int frames) {
  // The counter lives with the functions, not in the object, so that a copied or moved wait
  // never reads or writes a counter that has gone with the object it was made in.
  auto counter = std::make_shared<int>(frames);
  getter = [counter] { return static_cast<float>(*counter); };
  setter = [counter](float v) { *counter = static_cast<int>(std::trunc(v)); };
  deduction = [] { return 1.0f; };
}

WaitForCountdown::WaitForCountdown(std::function<float()> get, std::function<void(float)> set,
                                   std::function<float()> deduction)
    : getter(std::move(get)), setter(std::move(set)), deduction(std::move(deduction)) {}

bool WaitForCountdown::keepWaiting() {
  // Without a setter nothing is stored, and the wait lasts until the getter's own value falls to
  // 0.
  if (setter) {
    const float value = getter ? getter() : 0.0f;
    const float step = deduction ? deduction() : Engine::Time::DeltaTime();
    setter(value - step);
  }
  // Read again after the store, so a setter that clamps or rounds has the last word. Without a
  // getter the first check ends the wait.
  return getter && getter() > 0;
}

namespace {
bool KeepWaitingScaled(float& waitedTime, float duration, const std::function<float()>& scale,
                       float dt) {
  // For a duration of 1 and steps of 0.5 the checks compare 0, 0.5 and 1, so the third ends the
  // wait; a duration of 0 ends at the first.
  const float previous = waitedTime;
  waitedTime += dt * (scale ? scale() : 1.0f);
  return previous < duration;
}
}  // namespace

bool WaitForSecondsScaled::keepWaiting() {
  return KeepWaitingScaled(waitedTime, duration, timeScaleGetter, Engine::Time::DeltaTime());
}

bool WaitForSecondsRealtimeScaled::keepWaiting() {
  return KeepWaitingScaled(waitedTime, duration, timeScaleGetter,
                           Engine::Time::UnscaledDeltaTime());
}

void WaitForCountdown::Describe(Engine::TypeBuilder<WaitForCountdown>& type) {
  type.Property("keepWaiting", &WaitForCountdown::keepWaiting);
}

void WaitForSecondsScaled::Describe(Engine::TypeBuilder<WaitForSecondsScaled>& type) {
  type.Field("duration", &WaitForSecondsScaled::duration)
      .Field("waitedTime", &WaitForSecondsScaled::waitedTime)
      .Property("keepWaiting", &WaitForSecondsScaled::keepWaiting);
}

void WaitForSecondsRealtimeScaled::Describe(
    Engine::TypeBuilder<WaitForSecondsRealtimeScaled>& type) {
  type.Field("duration", &WaitForSecondsRealtimeScaled::duration)
      .Field("waitedTime", &WaitForSecondsRealtimeScaled::waitedTime)
      .Property("keepWaiting", &WaitForSecondsRealtimeScaled::keepWaiting);
}

}  // namespace Lumora

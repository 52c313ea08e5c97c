#include "framework/core/runtime/scaled_waits.h"

#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"

namespace Lumora {

WaitForCountdown::WaitForCountdown(int frames) : counter_(frames) {
  getter = [this] { return static_cast<float>(counter_); };
  setter = [this](float v) { counter_ = static_cast<int>(std::trunc(v)); };
  deduction = [] { return 1.0f; };
}

WaitForCountdown::WaitForCountdown(std::function<float()> get, std::function<void(float)> set,
                                   std::function<float()> deduction)
    : getter(std::move(get)), setter(std::move(set)), deduction(std::move(deduction)) {}

bool WaitForCountdown::keepWaiting() {
  if (setter) {
    const float value = getter ? getter() : 0.0f;
    const float step = deduction ? deduction() : Engine::Time::DeltaTime();
    setter(value - step);
  }
  return getter && getter() > 0;
}

namespace {
bool KeepWaitingScaled(float& waitedTime, float duration, const std::function<float()>& scale,
                       float dt) {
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

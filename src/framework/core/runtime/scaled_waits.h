#pragma once
// Wait conditions for the engine's routines: a countdown over a value that the caller reads and
// writes, and seconds waits whose pace a time-scale getter sets, in game or real time.

#include <functional>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/wait.h"

namespace Lumora {

class WaitForCountdown : public Engine::WaitCondition {
 public:
  // Counts frames: each check takes one off, and the check that reaches 0 ends the wait.
  explicit WaitForCountdown(int frames);
  // Each check stores get() - deduction(); deduction defaults to the frame's game-time delta.
  WaitForCountdown(std::function<float()> get, std::function<void(float)> set,
                   std::function<float()> deduction);

  std::function<float()> getter;
  std::function<void(float)> setter;
  std::function<float()> deduction;
  // Not a plain query: each call advances the wait. The engine calls it through KeepWaiting().
  bool keepWaiting();
  bool KeepWaiting() override { return keepWaiting(); }

  static void Describe(Engine::TypeBuilder<WaitForCountdown>& type);
};

// The wait ends one check after the accumulated time reaches the duration, as each check
// compares the time gathered before it.
class WaitForSecondsScaled : public Engine::WaitCondition {
 public:
  explicit WaitForSecondsScaled(float t, std::function<float()> timeScale = nullptr)
      : duration(t), timeScaleGetter(std::move(timeScale)) {}

  float duration;
  std::function<float()> timeScaleGetter;
  float waitedTime = 0;
  // Advances the wait on each call, as above.
  bool keepWaiting();
  bool KeepWaiting() override { return keepWaiting(); }

  static void Describe(Engine::TypeBuilder<WaitForSecondsScaled>& type);
};

// The same on the frame's unscaled delta.
class WaitForSecondsRealtimeScaled : public Engine::WaitCondition {
 public:
  explicit WaitForSecondsRealtimeScaled(float t, std::function<float()> timeScale = nullptr)
      : duration(t), timeScaleGetter(std::move(timeScale)) {}

  float duration;
  std::function<float()> timeScaleGetter;
  float waitedTime = 0;
  // Advances the wait on each call, as above.
  bool keepWaiting();
  bool KeepWaiting() override { return keepWaiting(); }

  static void Describe(Engine::TypeBuilder<WaitForSecondsRealtimeScaled>& type);
};

}  // namespace Lumora

#pragma once
// A manager, a value to tween and a clock that steps it, shared by the tween tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/tween_manager.h"

namespace tween_test {

using namespace Engine;

class TweenTest : public testing::Test {
 protected:
  TweenManager tweens;
  float value = 0;
  std::string trace;

  // A linear tween of `value`, so that positions are easy to check.
  TweenOf<float> Move(float end, float duration, float* target = nullptr) {
    float* v = target ? target : &value;
    return tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }

  // Records callbacks as letters in `trace`.
  std::function<void()> Note(std::string text) {
    return [this, text] { trace += text; };
  }

  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) tweens.Step(UpdateStep::Normal, dt, dt);
  }
};

}  // namespace tween_test

#pragma once
// Easing functions: how a tween's progress through one pass maps to the share of its change.
// Each takes the linear progress t in [0, 1] and gives 0 at t = 0 and 1 at t = 1; Back and
// Elastic leave [0, 1] on the way.

#include <functional>
#include <limits>
#include <string_view>

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A caller-made ease, such as an animation curve: linear progress in, share of the change out.
using EaseFunction = std::function<float(float)>;

// Marks an ease parameter as unset, so that the ease uses its usual value.
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();

// The ease's value at t. `amount` is the overshoot of Back (1.70158 by default) or the amplitude
// of Elastic (1 by default, never less than 1); `period` is Elastic's period (0.3, or 0.45 for
// InOutElastic). Other eases ignore both.
float EvaluateEase(Ease ease, float t, float amount = kEaseDefault, float period = kEaseDefault);

// The ease's name as written in content ("InOutSine"), and back; false for an unknown name.
const char* EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& ease);

}  // namespace Engine

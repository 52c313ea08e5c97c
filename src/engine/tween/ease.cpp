/*
 * Computes eases in closed form and translates them to and from their content names. Many Out
 * forms are the In form mirrored, 1 - f(1 - t), and the InOut forms join two half-size curves at t
 * = 0.5. A NaN amount or period selects the default inside the ease that uses it. Names are looked
 * up by enum value, so the table and the enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string_view>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. Since n equals d * d, the first reaches 1 exactly at t = 1
// / d; each later one is shifted to its own low point, at heights 0.75, 0.9375 and 0.984375. For t
// = 0.5 the second applies: t becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The elastic wave that the In form runs through: it grows to 1 at t = 1.
float InElastic(float t, float amplitude, float period) {
  // The formula leaves a small remainder at t = 0, as its factor there is 2^-10 and not 0, so the
  // ends are pinned.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // An amplitude between 0 and 1 would put 1 / a outside the domain of asin and turn the result
  // into NaN.
  float a = std::isnan(amplitude) || amplitude < 1 ? 1 : amplitude;
  // Shifts the phase so that the sine is -1 / a at t = 1, which makes the wave arrive at 1
  // whatever the amplitude.
  float s = period / (2 * kPi) * std::asin(1 / a);
  return -(a * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period));
}

float Power(float t, int n, bool in) {
  if (in) return std::pow(t, static_cast<float>(n));
  return 1 - std::pow(1 - t, static_cast<float>(n));
}

// The factor 2^(n - 1) makes the first half end at 0.5, where the second begins: for n = 3, 4 *
// 0.125 = 0.5.
float InOutPower(float t, int n) {
  if (t < 0.5f)
    return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
  return 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t, float amount, float period) {
  const float back = std::isnan(amount) ? 1.70158f : amount;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Power(t, 2, true);
    case Ease::OutQuad:
      return Power(t, 2, false);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return Power(t, 3, true);
    case Ease::OutCubic:
      return Power(t, 3, false);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return Power(t, 4, true);
    case Ease::OutQuart:
      return Power(t, 4, false);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return Power(t, 5, true);
    case Ease::OutQuint:
      return Power(t, 5, false);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // 2^-10 is left at t = 0, so that end is returned as an exact 0; OutExpo does the same for 1
      // at its far end.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      // Needs t within [0, 1]: past 1 the root's argument is negative and the result is NaN.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
      return InElastic(t, amount, std::isnan(period) || period <= 0 ? 0.3f : period);
    case Ease::OutElastic:
      return 1 - InElastic(1 - t, amount, std::isnan(period) || period <= 0 ? 0.3f : period);
    case Ease::InOutElastic: {
      float p = std::isnan(period) || period <= 0 ? 0.45f : period;
      // Each half runs the whole wave at double speed and half height; at t = 0.5 the second gives
      // 1 - 1 / 2 = 0.5.
      return t < 0.5f ? InElastic(2 * t, amount, p) / 2 : 1 - InElastic(2 - 2 * t, amount, p) / 2;
    }
    case Ease::InBack:
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case Ease::InOutBack: {
      float s = back * 1.525f;
      if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached for a value outside the enum, which eases linearly, in line with the name EaseName
  // gives it.
  return t;
}

const char* EaseName(Ease ease) {
  auto i = static_cast<std::size_t>(ease);
  return i < std::size(kNames) ? kNames[i] : "Linear";
}

// The match is exact, including case. An unknown name leaves ease untouched, so a default set by
// the caller survives.
bool ParseEase(std::string_view name, Ease& ease) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) {
      ease = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace Engine

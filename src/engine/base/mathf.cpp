/*
 * Scalar helpers that keep no state of their own; SmoothDamp's velocity lives with the caller. The
 * angle functions build on Repeat through DeltaAngle, which picks the shorter way round.
 * Conversions to int work in double and end in ToIntChecked, which throws when the result does not
 * fit.
 */
#include "engine/base/mathf.h"

#include <algorithm>
#include <cstdint>

namespace Engine::Mathf {

double RoundHalfEven(double value) {
  const double nearest = std::round(value);  // ties away from zero
  // Half of a tie ends in .25 or .75, so rounding it is never a tie itself: 2.5 gives 1.25, 1,
  // then 2, and 3.5 gives 1.75, 2, then 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return nearest;
}

// std::min on an empty list is undefined, hence the size test.
float Min(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::min(values);
}
int Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
float Max(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::max(values);
}
int Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

float Round(float f) { return static_cast<float>(RoundHalfEven(f)); }
float Floor(float f) { return std::floor(f); }
float Ceil(float f) { return std::ceil(f); }
int RoundToInt(float f) { return ToIntChecked(RoundHalfEven(f)); }
int FloorToInt(float f) { return ToIntChecked(std::floor(static_cast<double>(f))); }
int CeilToInt(float f) { return ToIntChecked(std::ceil(static_cast<double>(f))); }

// A NaN fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Repeat(float t, float length) {
  // floor rounds down for negative t too: -30 with length 360 gives -30 + 360 = 330. The clamp
  // catches rounding errors that land just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With t 5 and length 3, Repeat over 6 leaves 5, and 3 - |5 - 3| = 1: two steps back from the
  // top.
  return length - std::fabs(t - length);
}

// From 350 to 10 the raw -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn
// stays +180.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns target as given, so 359 toward 1 ends at 1 and not 361. Farther off, the goal becomes
  // current + delta, which makes 350 toward 10 by 5 go up to 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // A critically damped spring, integrated exactly for the step with a rational approximation
  // of exp(-omega * dt). A zero step would divide by zero below and moves nothing anyway.
  if (!(deltaTime > 0.0f)) return current;
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the gap the spring sees and so its speed; target then moves to match, while goal keeps
  // the real end for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the goal.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    // At rest on the goal, or the next step would start with the old speed and leave it again.
    currentVelocity = 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
  // The Epsilon term lets two zeros pass, since the test is a strict less-than.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Subtracting first keeps exact powers: 8 becomes 7 and returns to 8. The shifts copy the top
  // bit into all lower ones, so 5 gives 4, then 7, then 8.
  std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  if (v >= 0x7fffffffu) throw std::out_of_range("no int power of two is that large");
  return static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  if (IsPowerOfTwo(value)) return value;
  // The highest set bit of value, which is positive here as __builtin_clz needs. For 12 the
  // neighbours are 8 and 16, both 4 away, and 16 wins.
  const int lower = static_cast<int>(1u << (31 - __builtin_clz(static_cast<unsigned>(value))));
  if (lower == (1 << 30)) return lower;  // the next one up does not fit an int
  const int upper = lower * 2;
  return (upper - value) <= (value - lower) ? upper : lower;
}

float GammaToLinearSpace(float value) {
  // Negative values take this straight segment too, so pow does not see a negative base.
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Engine::Mathf

#pragma once
// Scalar maths on single-precision floats: clamping, interpolation, angles in degrees, rounding,
// powers of two, noise and colour-space curves. Also the one half-to-even rounding and the one
// guarded float-to-integer conversion that every module uses.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), the floor of every "nearly equal" test.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Rounds to the nearest whole number, ties to the even one, whatever the FPU's rounding mode.
double RoundHalfEven(double value);

// Converts to an integer type, truncating toward zero like a cast. A NaN or a value whose
// truncation does not fit the type throws std::out_of_range instead of being undefined.
template <class Int = int>
Int ToIntChecked(double value) {
  static_assert(std::is_integral_v<Int>);
  const double t = std::trunc(value);
  const double lo = static_cast<double>(std::numeric_limits<Int>::min());
  const double hi = std::ldexp(1.0, std::numeric_limits<Int>::digits);  // one past the max
  if (!(t >= lo && t < hi)) {
    throw std::out_of_range("number " + std::to_string(value) + " does not fit an integer");
  }
  return static_cast<Int>(t);
}

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int i) { return i < 0 ? -i : i; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
float Min(std::initializer_list<float> values);  // 0 for an empty list
int Min(std::initializer_list<int> values);
float Max(std::initializer_list<float> values);
int Max(std::initializer_list<int> values);

inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float p) { return std::exp(p); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Round and RoundToInt go half-to-even: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float Round(float f);
float Floor(float f);
float Ceil(float f);
int RoundToInt(float f);  // the integer forms throw std::out_of_range like ToIntChecked
int FloorToInt(float f);
int CeilToInt(float f);

// Clamp tests the lower bound first: with min > max, values below min give min, others max.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// Interpolates between two angles in degrees along the shorter way round.
float LerpAngle(float a, float b, float t);
// The shortest difference from current to target in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Moves current toward target by at most maxDelta; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to; t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// A critically damped spring toward target that reaches it in about smoothTime seconds; the
// velocity is the caller's state between frames. maxSpeed may be Infinity.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);
// Wraps t into [0, length]; works for negative t.
float Repeat(float t, float length);
// Moves t back and forth between 0 and length.
float PingPong(float t, float length);
// True when a and b differ by less than a millionth of the larger one (or a few denormals).
bool Approximately(float a, float b);

bool IsPowerOfTwo(int value);      // false for 0 and negative values
int NextPowerOfTwo(int value);     // the smallest power of two >= value; 0 for value <= 0
int ClosestPowerOfTwo(int value);  // ties go to the larger; 0 for value <= 0

// The sRGB transfer curve, exact form.
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

}  // namespace Engine::Mathf

#pragma once
// Serialisable pairs of two ends that need not be ordered, with random draws, interpolation and
// clamping between them. Lerp and InverseLerp clamp unless told otherwise.

#include <cstdint>
#include <string>

namespace Lumora {

struct RangeFloat {
  float a = 0.0f;
  float b = 0.0f;

  constexpr RangeFloat() = default;
  constexpr RangeFloat(float aa, float bb) : a(aa), b(bb) {}

  float Min() const { return a < b ? a : b; }
  float Max() const { return a > b ? a : b; }
  // Between Min and Max, both ends possible.
  float Rnd() const;
  float Avg() const { return (a + b) * 0.5f; }
  float Lerp(float t, bool unclamped = false) const;
  // Clamped: 0 when a = b.
  float InverseLerp(float x, bool unclamped = false) const;
  float Clamp(float x) const;
  // "1.50 - 3.00" for decs 2.
  std::string ToString(int decs) const;
  std::string ToString() const { return ToString(2); }
};

struct RangeInteger {
  int a = 0;
  int b = 0;

  constexpr RangeInteger() = default;
  constexpr RangeInteger(int aa, int bb) : a(aa), b(bb) {}

  int Min() const { return a < b ? a : b; }
  int Max() const { return a > b ? a : b; }
  // In [Min, Max], both ends possible (a Max of the largest int itself is never drawn).
  int Rnd() const;
  // Rounded half to even, then clamped into [Min, Max].
  float Lerp(float t) const;
  float InverseLerp(float x) const;
  float Clamp(float x) const;
  std::string ToString() const;
};

struct RangeDouble {
  double a = 0.0;
  double b = 0.0;

  constexpr RangeDouble() = default;
  constexpr RangeDouble(double aa, double bb) : a(aa), b(bb) {}

  // A NaN end gives NaN.
  double Min() const;
  double Max() const;
  double Rnd() const;
  double Avg() const { return (a + b) * 0.5; }
  double Lerp(double t, bool unclamped = false) const;
  double InverseLerp(double x, bool unclamped = false) const;
  double Clamp(double x) const;
  std::string ToString(int decs) const;
  std::string ToString() const { return ToString(2); }
};

}  // namespace Lumora

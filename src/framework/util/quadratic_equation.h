#pragma once
// A quadratic f(x) = a·x² + b·x + c with its roots, and the coefficient that makes f zero at a
// given x.

#include <string>

namespace Lumora {

struct QuadraticEquation {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;

  constexpr QuadraticEquation() = default;
  constexpr QuadraticEquation(float aa, float bb, float cc) : a(aa), b(bb), c(cc) {}

  float Evaluate(float x) const { return c + (b * x + a * x * x); }
  // The larger-sign root (√D − b) / 2a, or the other with neg; NaN without a real root.
  float FindX(bool neg = false) const { return FindX(a, b, c, neg); }
  std::string ToString() const;

  static float FindX(float a, float b, float c) { return FindX(a, b, c, false); }
  // NaN when x = 0.
  static float FindA(float b, float c, float x);
  static float FindB(float a, float c, float x);
  static float FindC(float a, float b, float x) { return -a * x * x - b * x; }

 private:
  static float FindX(float a, float b, float c, bool neg);
};

}  // namespace Lumora

#include "framework/util/quadratic_equation.h"

#include <cmath>

#include "engine/base/number_text.h"

namespace Lumora {

float QuadraticEquation::FindX(float a, float b, float c, bool neg) {
  if (a == 0) return b == 0 ? NAN : -c / b;
  const float d = b * b - 4 * a * c;
  if (d < 0) return NAN;
  const float root = std::sqrt(d);
  return ((neg ? -root : root) - b) / (2 * a);
}

float QuadraticEquation::FindA(float b, float c, float x) {
  return x == 0 ? NAN : -b / x - c / (x * x);
}

float QuadraticEquation::FindB(float a, float c, float x) { return x == 0 ? NAN : -a * x - c / x; }

std::string QuadraticEquation::ToString() const {
  return Engine::Format("f(x) = {0}x^2 + {1}x + {2}", a, b, c);
}

}  // namespace Lumora

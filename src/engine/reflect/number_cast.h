#pragma once
// Rounding and guarded float-to-integer conversion for the reflection module's number casts.
// Private to the module; to be replaced by the engine-wide helpers once they exist.

#include <cmath>
#include <limits>

namespace Engine::Detail {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// whatever the floating-point environment's rounding mode.
inline double RoundHalfEven(double x) {
  double r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
  return r;
}

// x rounded half to even into I; false when x is not finite or the result does not fit.
template <class I>
bool ToIntChecked(double x, I& out) {
  if (!std::isfinite(x)) return false;
  const double r = RoundHalfEven(x);
  // Bounds as powers of two, which double represents exactly.
  const double upper = std::ldexp(1.0, std::numeric_limits<I>::digits);
  const double lower = std::numeric_limits<I>::is_signed ? -upper : 0.0;
  if (r < lower || r >= upper) return false;
  out = static_cast<I>(r);
  return true;
}

}  // namespace Engine::Detail

/*
 * Converts a double to a decimal through its printed text, whose 14 digits after the point drop
 * binary noise: 0.1 + 0.2 becomes 0.3.
 */
#include "framework/util/big_numbers.h"

#include <cmath>
#include <cstdio>

#include "engine/base/number_text.h"

namespace Lumora {

Decimal ToDecimal(double value) {
  if (!std::isfinite(value)) throw Engine::OverflowError("value is not a finite number");
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  Decimal d(text);
  if (abs(d) > DecimalMax()) throw Engine::OverflowError("value is too large for a decimal");
  return d;
}

}  // namespace Lumora

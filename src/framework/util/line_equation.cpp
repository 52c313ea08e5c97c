/*
 * Solves a line for k from a known coordinate, then passes k to Evaluate.
 */
#include "framework/util/line_equation.h"

#include <cmath>
#include <sstream>

namespace Lumora {

std::optional<Engine::Vector3> LineEquation::EvaluateAt(std::optional<float> x,
                                                        std::optional<float> y,
                                                        std::optional<float> z) const {
  const std::optional<float> given[] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    if (!given[axis]) continue;
    // A zero direction component gives an infinity or NaN here, so that axis is skipped: with
    // direction (0, 2, 0) only y can give k.
    const float k = (*given[axis] - point[axis]) / direction[axis];
    if (std::isfinite(k)) return Evaluate(k);
  }
  return std::nullopt;
}

std::string LineEquation::ToString() const {
  std::ostringstream out;
  out << "l : " << point << " + k" << direction;
  return out.str();
}

}  // namespace Lumora

#pragma once
// A 3D line in point-direction form, point + direction × k, and where it passes a given
// coordinate.

#include <optional>
#include <string>

#include "engine/base/vector.h"

namespace Lumora {

struct LineEquation {
  Engine::Vector3 point;
  Engine::Vector3 direction;  // not normalised

  constexpr LineEquation() = default;
  constexpr LineEquation(Engine::Vector3 point, Engine::Vector3 dir)
      : point(point), direction(dir) {}

  Engine::Vector3 Evaluate(float length) const { return point + direction * length; }
  // The point of the line at the first given coordinate (x, then y, then z) that the line
  // reaches at a finite k; empty when none does.
  std::optional<Engine::Vector3> EvaluateAt(std::optional<float> x = {},
                                            std::optional<float> y = {},
                                            std::optional<float> z = {}) const;
  std::string ToString() const;
};

}  // namespace Lumora

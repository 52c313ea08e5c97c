#pragma once
// Barycentric weights of a point in a triangle: u, v and w weigh the first, second and third
// corner, and interpolate anything that the corners carry.

#include "engine/base/color.h"
#include "engine/base/vector.h"

namespace Lumora {

struct Barycentric {
  float u = 0.0f;
  float v = 0.0f;
  float w = 0.0f;

  constexpr Barycentric() = default;
  constexpr Barycentric(float aU, float aV, float aW) : u(aU), v(aV), w(aW) {}
  constexpr explicit Barycentric(Engine::Vector3 bary) : u(bary.x), v(bary.y), w(bary.z) {}
  // The weights of aP in the triangle aV1, aV2, aV3; a degenerate triangle gives non-finite
  // weights. Colours use r, g and b only.
  Barycentric(Engine::Vector2 aV1, Engine::Vector2 aV2, Engine::Vector2 aV3, Engine::Vector2 aP);
  Barycentric(Engine::Vector3 aV1, Engine::Vector3 aV2, Engine::Vector3 aV3, Engine::Vector3 aP);
  Barycentric(Engine::Vector4 aV1, Engine::Vector4 aV2, Engine::Vector4 aV3, Engine::Vector4 aP);
  Barycentric(Engine::Color aV1, Engine::Color aV2, Engine::Color aV3, Engine::Color aP);

  Engine::Vector3 BaryVec() const { return {u, v, w}; }
  // False for non-finite weights.
  bool IsInside() const { return u >= 0 && u <= 1 && v >= 0 && v <= 1 && w >= 0; }

  // u·c1 + v·c2 + w·c3; colours blend all four channels.
  template <class T>
  T Interpolate(T c1, T c2, T c3) const {
    return c1 * u + c2 * v + c3 * w;
  }
};

}  // namespace Lumora

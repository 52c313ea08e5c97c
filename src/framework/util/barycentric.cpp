/*
 * Computes barycentric weights with one template that needs only subtraction and a dot product, so
 * the same formula serves 2D, 3D and 4D points. Colours are first reduced to 3D vectors, which
 * keeps alpha out of the weights.
 */
#include "framework/util/barycentric.h"

namespace Lumora {

namespace {
template <class V>
Barycentric Weights(V v1, V v2, V v3, V p) {
  // Solves q = u * e1 + v * e2 by least squares, so a point off the triangle's plane gets the
  // weights of its projection. With corners (1,0), (0,1), (0,0) and p = (0.25,0.5), den is 1 and
  // the weights are 0.25, 0.5, 0.25.
  const V e1 = v1 - v3, e2 = v2 - v3, q = p - v3;
  const float d11 = V::Dot(e1, e1), d22 = V::Dot(e2, e2), d12 = V::Dot(e1, e2);
  const float d1q = V::Dot(e1, q), d2q = V::Dot(e2, q);
  const float den = d22 * d11 - d12 * d12;
  const float u = (d22 * d1q - d12 * d2q) / den;
  const float v = (d11 * d2q - d12 * d1q) / den;
  return {u, v, 1.0f - u - v};
}

Engine::Vector3 Rgb(Engine::Color c) { return {c.r, c.g, c.b}; }
}  // namespace

Barycentric::Barycentric(Engine::Vector2 aV1, Engine::Vector2 aV2, Engine::Vector2 aV3,
                         Engine::Vector2 aP)
    : Barycentric(Weights(aV1, aV2, aV3, aP)) {}
Barycentric::Barycentric(Engine::Vector3 aV1, Engine::Vector3 aV2, Engine::Vector3 aV3,
                         Engine::Vector3 aP)
    : Barycentric(Weights(aV1, aV2, aV3, aP)) {}
Barycentric::Barycentric(Engine::Vector4 aV1, Engine::Vector4 aV2, Engine::Vector4 aV3,
                         Engine::Vector4 aP)
    : Barycentric(Weights(aV1, aV2, aV3, aP)) {}
Barycentric::Barycentric(Engine::Color aV1, Engine::Color aV2, Engine::Color aV3, Engine::Color aP)
    : Barycentric(Weights(Rgb(aV1), Rgb(aV2), Rgb(aV3), Rgb(aP))) {}

}  // namespace Lumora

#pragma once
// Tolerant comparisons of math values for tests, with the values printed on failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace MathTest {

template <class V>
::testing::AssertionResult NearVec(const V& a, const V& b, int n, float tolerance) {
  for (int i = 0; i < n; ++i) {
    if (!(std::fabs(a[i] - b[i]) <= tolerance)) {
      return ::testing::AssertionFailure() << a << " differs from " << b << " at " << i;
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(Engine::Vector2 a, Engine::Vector2 b, float t = 1e-5f) {
  return NearVec(a, b, 2, t);
}
inline ::testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b, float t = 1e-5f) {
  return NearVec(a, b, 3, t);
}
inline ::testing::AssertionResult Near(Engine::Vector4 a, Engine::Vector4 b, float t = 1e-5f) {
  return NearVec(a, b, 4, t);
}
inline ::testing::AssertionResult Near(Engine::Color a, Engine::Color b, float t = 1e-5f) {
  return NearVec(a, b, 4, t);
}

// The same rotation, q or -q, within about t radians (floats resolve about 1e-3 near 0).
inline ::testing::AssertionResult Near(Engine::Quaternion a, Engine::Quaternion b,
                                       double t = 1e-3) {
  const double d = std::fabs(static_cast<double>(Engine::Quaternion::Dot(a, b)));
  if (2.0 * std::acos(std::min(1.0, d)) <= t) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " is not the rotation " << b;
}

}  // namespace MathTest

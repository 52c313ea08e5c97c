#pragma once
// Plain copies of the engine's 2D and 3D vectors for save records that want bare fields.

#include "engine/base/vector.h"

namespace Lumora {

struct SerializableVector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr SerializableVector2() = default;
  constexpr SerializableVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
  constexpr Engine::Vector2 GetVector() const { return {x, y}; }
  constexpr operator Engine::Vector2() const { return GetVector(); }
};

struct SerializableVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr SerializableVector3() = default;
  constexpr SerializableVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  constexpr Engine::Vector3 GetVector() const { return {x, y, z}; }
  constexpr operator Engine::Vector3() const { return GetVector(); }
};

}  // namespace Lumora

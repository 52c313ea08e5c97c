#pragma once
// An axis-aligned box by its centre and half size, as meshes and renderers report their extent.

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  static Bounds FromMinMax(Vector3 min, Vector3 max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
  }
  // The box around this one after a transform.
  Bounds Transformed(const Matrix4x4& m) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine

#include "engine/render/bounds.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  Vector3 c = m.MultiplyPoint3x4(center);
  // Each output half size is the sum of the absolute contributions of the input half sizes.
  Vector3 e(
      std::fabs(m.m00) * extents.x + std::fabs(m.m01) * extents.y + std::fabs(m.m02) * extents.z,
      std::fabs(m.m10) * extents.x + std::fabs(m.m11) * extents.y + std::fabs(m.m12) * extents.z,
      std::fabs(m.m20) * extents.x + std::fabs(m.m21) * extents.y + std::fabs(m.m22) * extents.z);
  return Bounds{c, e};
}

}  // namespace Engine

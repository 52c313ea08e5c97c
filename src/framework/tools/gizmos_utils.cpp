#include "framework/tools/gizmos_utils.h"

#include "engine/base/quaternion.h"
#include "engine/render/debug_draw.h"
#include "framework/util/drawing_generator.h"

namespace Lumora::GizmosUtils {

using Engine::Matrix4x4;
using Engine::Vector3;
namespace Draw = Engine::DebugDraw;

Matrix::Matrix(const Matrix4x4& mt) : oldMT(Draw::GizmoMatrix()) { Draw::SetGizmoMatrix(mt); }

void Matrix::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  Draw::SetGizmoMatrix(oldMT);
}

void DrawCrossedRect(Engine::Vector2 from, Engine::Vector2 to, float spacing, float offset) {
  for (const auto& [a, b] : DrawingGenerator::GenerateCrossedRectLines(from, to, spacing, offset)) {
    Draw::GizmoLine(Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0));
  }
}

void DrawArrow(Vector3 from, Vector3 to, float size, int rings) {
  const Vector3 d = to - from;
  const float length = d.magnitude();
  // The tip at the origin, local up along the arrow.
  const Matrix arrow(
      Draw::GizmoMatrix() *
      Matrix4x4::TRS(to, Engine::Quaternion::FromToRotation(Vector3::up, d), Vector3::one));
  for (int q = 0; q < rings; ++q) {
    const float t = float(q) / float(rings);
    const float h = rings > 1 ? (t - 1.0f) * length : 0.5f * length;
    // Flattening the up axis turns the wire sphere into a circle across the arrow.
    const Matrix ring(Draw::GizmoMatrix() * Matrix4x4::TRS(Vector3(0, h, 0),
                                                           Engine::Quaternion::identity,
                                                           Vector3(1, 0, 1)));
    Draw::GizmoWireSphere(Vector3::zero, (1.0f - t) * size);
  }
}

}  // namespace Lumora::GizmosUtils

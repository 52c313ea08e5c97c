/*
 * Collects debug shapes in one shared state that lasts until Reset. Boxes and frustums are broken
 * into lines by BoxEdges, while spheres are stored whole. Timed lines stay over several frames,
 * and EndFrame ages them and empties the gizmo lists, so it has to run after the lists have been
 * drawn.
 */
#include "engine/render/debug_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"

namespace Engine::DebugDraw {

namespace {
struct State {
  std::vector<Line> lines, gizmoLines;
  std::vector<WireSphere> spheres;
  Matrix4x4 matrix;
  Color color = Color::white;
  bool enabled = false;
};

State& Current() {
  // Built on the first call, so it is ready whichever function comes first.
  static State state;
  return state;
}

// Calls edge(a, b) for the twelve edges of a box whose corner i is corner(i); corners that
// differ by one bit share an edge.
template <class Corner, class Edge>
void BoxEdges(const Corner& corner, const Edge& edge) {
  // Going only from a clear bit to a set one visits each edge once: 8 corners times 3 bits,
  // halved, is 12.
  for (int i = 0; i < 8; ++i)
    for (int bit : {4, 2, 1})
      if ((i & bit) == 0) edge(corner(i), corner(i | bit));
}

Vector3 BoxCorner(Vector3 center, Vector3 size, int i) {
  const Vector3 e = size * 0.5f;
  return center + Vector3(i & 4 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 1 ? e.z : -e.z);
}
}  // namespace

void DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
  Current().lines.push_back(Line{from, to, color, duration, depthTest});
}

void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
  DrawLine(start, start + dir, color, duration, depthTest);
}

void DrawWireBox(Vector3 center, Vector3 size, Color color, float duration, bool depthTest) {
  BoxEdges([&](int i) { return BoxCorner(center, size, i); },
           [&](Vector3 a, Vector3 b) { DrawLine(a, b, color, duration, depthTest); });
}

// This is the live list, so adding a line can move its elements and EndFrame can remove them.
const std::vector<Line>& Lines() { return Current().lines; }

const Matrix4x4& GizmoMatrix() { return Current().matrix; }
void SetGizmoMatrix(const Matrix4x4& matrix) { Current().matrix = matrix; }
void SetGizmoColor(Color color) { Current().color = color; }

void GizmoLine(Vector3 from, Vector3 to) {
  State& s = Current();
  // The ends are stored already transformed, so a later SetGizmoMatrix does not move them.
  s.gizmoLines.push_back(
      Line{s.matrix.MultiplyPoint3x4(from), s.matrix.MultiplyPoint3x4(to), s.color, 0.0f, true});
}

void GizmoWireCube(Vector3 center, Vector3 size) {
  BoxEdges([&](int i) { return BoxCorner(center, size, i); }, GizmoLine);
}

void GizmoFrustum(Vector3 center, float fov, float maxRange, float minRange, float aspect) {
  // Bit 1 picks the far plane, so the box's edge pattern joins each near corner to its far one.
  const float tangent = std::tan(fov * 0.5f * Mathf::Deg2Rad);
  BoxEdges(
      [&](int i) {
        const float range = i & 1 ? maxRange : minRange;
        // With fov 90 the tangent is 1, so at range 10 and aspect 2 the half height is 10 and the
        // half width 20.
        const float y = tangent * range, x = y * aspect;
        return center + Vector3(i & 4 ? x : -x, i & 2 ? y : -y, range);
      },
      GizmoLine);
}

void GizmoWireSphere(Vector3 center, float radius) {
  State& s = Current();
  // The matrix is kept beside the untransformed centre and radius, because a scaled sphere could
  // not be given by a new centre and radius alone.
  s.spheres.push_back(WireSphere{s.matrix, center, radius, s.color});
}

const std::vector<Line>& GizmoLines() { return Current().gizmoLines; }
const std::vector<WireSphere>& GizmoSpheres() { return Current().spheres; }

bool GizmosEnabled() { return Current().enabled; }
void SetGizmosEnabled(bool enabled) { Current().enabled = enabled; }

// A line of duration 0.05 with dt 0.02 has 0.03, then 0.01 left, and goes at the end of its third
// frame.
void EndFrame(float dt) {
  State& s = Current();
  std::erase_if(s.lines, [dt](Line& line) {
    line.remaining -= dt;
    return line.remaining <= 0.0f;
  });
  s.gizmoLines.clear();
  s.spheres.clear();
}

void Reset() { Current() = State(); }

}  // namespace Engine::DebugDraw

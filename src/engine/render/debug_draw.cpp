#include "engine/render/debug_draw.h"

#include <algorithm>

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
  static State state;
  return state;
}
}  // namespace

void DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
  Current().lines.push_back(Line{from, to, color, duration, depthTest});
}

void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
  DrawLine(start, start + dir, color, duration, depthTest);
}

void DrawWireBox(Vector3 center, Vector3 size, Color color, float duration, bool depthTest) {
  const Vector3 e = size * 0.5f;
  const auto corner = [&](int i) {
    return center + Vector3(i & 4 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 1 ? e.z : -e.z);
  };
  // Corners differ by one bit along an edge.
  for (int i = 0; i < 8; ++i) {
    for (int bit : {4, 2, 1}) {
      if ((i & bit) == 0) DrawLine(corner(i), corner(i | bit), color, duration, depthTest);
    }
  }
}

const std::vector<Line>& Lines() { return Current().lines; }

const Matrix4x4& GizmoMatrix() { return Current().matrix; }
void SetGizmoMatrix(const Matrix4x4& matrix) { Current().matrix = matrix; }
void SetGizmoColor(Color color) { Current().color = color; }

void GizmoLine(Vector3 from, Vector3 to) {
  State& s = Current();
  s.gizmoLines.push_back(
      Line{s.matrix.MultiplyPoint3x4(from), s.matrix.MultiplyPoint3x4(to), s.color, 0.0f, true});
}

void GizmoWireSphere(Vector3 center, float radius) {
  State& s = Current();
  s.spheres.push_back(WireSphere{s.matrix, center, radius, s.color});
}

const std::vector<Line>& GizmoLines() { return Current().gizmoLines; }
const std::vector<WireSphere>& GizmoSpheres() { return Current().spheres; }

bool GizmosEnabled() { return Current().enabled; }
void SetGizmosEnabled(bool enabled) { Current().enabled = enabled; }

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

/*
 * Builds quads as pairs of indexed triangles and cuts convex polygons to an upright rectangle.
 * ClipPolygon sends the polygon through ClipEdge once for each side, every pass working on what
 * the last one left, and ClipEdge calls Mix for the vertices where the outline crosses that side.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UiMesh::AddQuad(const Rect& p, const Rect& uv, Color color) {
  int a = Add({Vector2(p.xMin(), p.yMin()), Vector2(uv.xMin(), uv.yMin()), color});
  int b = Add({Vector2(p.xMin(), p.yMax()), Vector2(uv.xMin(), uv.yMax()), color});
  int c = Add({Vector2(p.xMax(), p.yMax()), Vector2(uv.xMax(), uv.yMax()), color});
  int d = Add({Vector2(p.xMax(), p.yMin()), Vector2(uv.xMax(), uv.yMin()), color});
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

namespace UiClip {
namespace {

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
  return {Vector2::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
          Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the side where inside(v) >= 0 of one edge, with d(v) the signed distance.
template <class D>
std::vector<UiVertex> ClipEdge(const std::vector<UiVertex>& in, D distance) {
  std::vector<UiVertex> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % in.size()];
    float da = distance(a.position), db = distance(b.position);
    if (da >= 0) out.push_back(a);
    // One distance is negative and the other is not, so the divisor cannot be zero. With da = 3
    // and db = -1, t is 0.75.
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
  return out;
}

}  // namespace

std::vector<UiVertex> ClipPolygon(std::vector<UiVertex> p, const Rect& c) {
  p = ClipEdge(p, [&](Vector2 v) { return v.x - c.xMin(); });
  // Each pass adds at most one vertex to a convex polygon, so a triangle leaves with seven at
  // most.
  if (!p.empty()) p = ClipEdge(p, [&](Vector2 v) { return c.xMax() - v.x; });
  if (!p.empty()) p = ClipEdge(p, [&](Vector2 v) { return v.y - c.yMin(); });
  if (!p.empty()) p = ClipEdge(p, [&](Vector2 v) { return c.yMax() - v.y; });
  return p;
}

}  // namespace UiClip
}  // namespace Engine

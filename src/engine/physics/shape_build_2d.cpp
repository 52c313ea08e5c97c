// Turns a 2D collider's outline into the physics library's shapes: convex pieces of at most the
// library's vertex limit, found by clipping ears off the outline when it is not convex.

#include <algorithm>
#include <cmath>

#include "engine/physics/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

float SignedArea(const std::vector<b2Vec2>& p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += b2Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

bool IsConvex(const std::vector<b2Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

bool Inside(b2Vec2 q, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Counter-clockwise points with neighbours that coincide dropped.
std::vector<b2Vec2> Clean(std::vector<b2Vec2> p) {
  std::vector<b2Vec2> out;
  for (const b2Vec2& v : p)
    if (out.empty() || b2DistanceSquared(out.back(), v) > b2_linearSlop * b2_linearSlop)
      out.push_back(v);
  while (out.size() > 1 &&
         b2DistanceSquared(out.front(), out.back()) <= b2_linearSlop * b2_linearSlop)
    out.pop_back();
  if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

// Splits a simple polygon into triangles by ear clipping.
std::vector<std::vector<b2Vec2>> Triangulate(std::vector<b2Vec2> p) {
  std::vector<std::vector<b2Vec2>> pieces;
  int guard = static_cast<int>(p.size() * p.size());
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
      const std::size_t a = (i + p.size() - 1) % p.size(), c = (i + 1) % p.size();
      if (Cross(p[a], p[i], p[c]) <= 0) continue;
      bool empty = true;
      for (std::size_t k = 0; k < p.size() && empty; ++k)
        if (k != a && k != i && k != c && Inside(p[k], p[a], p[i], p[c])) empty = false;
      if (!empty) continue;
      pieces.push_back({p[a], p[i], p[c]});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple outline: keep what was found
  }
  if (p.size() == 3) pieces.push_back(p);
  return pieces;
}

}  // namespace

b2Vec2 ShapeBuild2D::Local(Vector2 point) const {
  const Vector3 w = transform_.TransformPoint(Vector3(point + offset_));
  return b2MulT(bodyPose_, b2Vec2(w.x, w.y));
}

float ShapeBuild2D::ScaleXY() const {
  const Vector3 s = transform_.lossyScale();
  return (std::max)(std::abs(s.x), std::abs(s.y));
}

void ShapeBuild2D::AddPolygon(const std::vector<Vector2>& points, float radius) {
  std::vector<b2Vec2> local;
  for (Vector2 p : points) local.push_back(Local(p));
  local = Clean(std::move(local));
  if (local.size() < 3 || SignedArea(local) < 1e-6f) return;
  std::vector<std::vector<b2Vec2>> pieces;
  if (local.size() <= b2_maxPolygonVertices && IsConvex(local))
    pieces.push_back(local);
  else
    pieces = Triangulate(local);
  for (const auto& piece : pieces) {
    if (SignedArea(piece) < 1e-6f) continue;  // the library cannot take a sliver
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(piece.data(), static_cast<int>(piece.size()));
    shape->m_radius = b2_polygonRadius + radius;
    shapes.push_back(std::move(shape));
  }
}

void ShapeBuild2D::AddCircle(Vector2 center, float radius) {
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = Local(center);
  shape->m_radius = (std::max)(std::abs(radius) * ScaleXY(), b2_linearSlop);
  shapes.push_back(std::move(shape));
}

void ShapeBuild2D::AddEdge(Vector2 a, Vector2 b, float radius) {
  const b2Vec2 la = Local(a), lb = Local(b);
  if (b2DistanceSquared(la, lb) <= b2_linearSlop * b2_linearSlop) return;
  auto shape = std::make_unique<b2EdgeShape>();
  shape->SetTwoSided(la, lb);
  shape->m_radius = b2_polygonRadius + radius;
  shapes.push_back(std::move(shape));
}

}  // namespace Engine::PhysicsDetail

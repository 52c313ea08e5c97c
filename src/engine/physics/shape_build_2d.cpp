// Turns a 2D collider's outline into the physics library's shapes, in the body's own frame.

#include <algorithm>
#include <cmath>

#include "engine/physics/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

// Half the sum of the cross products of neighbouring points: positive for counter-clockwise
// outlines, negative for clockwise ones. The triangle (0,0), (1,0), (0,1) gives 0.5, and the same
// points reversed give -0.5.
float SignedArea(const std::vector<b2Vec2>& p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += b2Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

// Counter-clockwise points with neighbours that coincide dropped.
std::vector<b2Vec2> Clean(std::vector<b2Vec2> p) {
  std::vector<b2Vec2> out;
  // Each point is compared with the last one kept, not with its neighbour in the input, so a run
  // of tiny steps still yields a point once it has gone far enough.
  for (const b2Vec2& v : p)
    if (out.empty() || b2DistanceSquared(out.back(), v) > b2_linearSlop * b2_linearSlop)
      out.push_back(v);
  while (out.size() > 1 &&
         b2DistanceSquared(out.front(), out.back()) <= b2_linearSlop * b2_linearSlop)
    out.pop_back();
  // A mirroring scale turns the winding round, so it is settled here, after the transform has been
  // applied.
  if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

// The offset goes in before the transform, so it scales and turns with the object. With the body
// unturned at (5,0), the world point (7,1) comes out as (2,1).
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
  // The library cannot take a sliver.
  if (local.size() < 3 || SignedArea(local) < 1e-6f) return;
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(local.data(), static_cast<int>(local.size()));
  shape->m_radius = b2_polygonRadius + radius;
  shapes.push_back(std::move(shape));
}

// A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (2,3)
// becomes 1.5. The lower bound keeps a zero radius from giving an empty shape.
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

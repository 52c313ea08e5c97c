/*
 * Cuts a rectangle down to the part a fill covers and adds it to the mesh. Straight fills crop one
 * quad; radial ones become a fan of triangles around a pivot, whose outer points are where the
 * first and last rays leave the rectangle plus the corners between them. Angles are in degrees,
 * counterclockwise from the positive x axis.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/image.h"

namespace Engine::ImageFill {
namespace {

constexpr float kPi = 3.14159265358979f;

// Exact at whole quarter turns, so that rays along an edge stay on it.
Vector2 Direction(float degrees) {
  float turns = degrees / 90.0f;
  // Rounded cosines would leave a tiny x part in a vertical ray. From a pivot on the left edge, a
  // slightly negative x would make Exit return the pivot itself and collapse the fill.
  if (std::fabs(turns - std::round(turns)) < 1e-6f) {
    int q = ((int(std::lround(turns)) % 4) + 4) % 4;
    const Vector2 axes[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return axes[q];
  }
  float a = degrees * kPi / 180.0f;
  return Vector2(std::cos(a), std::sin(a));
}

// Where the ray from c (inside or on the edge of r) leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, Vector2 d) {
  float inf = std::numeric_limits<float>::infinity();
  // An axis the ray does not move along gets infinity, so the other one decides the exit.
  float tx = d.x > 0 ? (r.xMax() - c.x) / d.x : d.x < 0 ? (r.xMin() - c.x) / d.x : inf;
  float ty = d.y > 0 ? (r.yMax() - c.y) / d.y : d.y < 0 ? (r.yMin() - c.y) / d.y : inf;
  return c + d * std::min(tx, ty);
}

float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  return w < 0 ? w + 360.0f : w;
}

void Radial(UiMesh& mesh, const Rect& r, const Rect& uv, Color color, Vector2 c, float start,
            float sweep, float dir) {
  auto vertex = [&](Vector2 p) {
    Vector2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
    return UiVertex{p, Vector2(uv.x + t.x * uv.width, uv.y + t.y * uv.height), color};
  };
  // The boundary points: the start and end rays, and every corner the sweep passes.
  std::vector<std::pair<float, Vector2>> points;
  points.push_back({0.0f, Exit(r, c, Direction(start))});
  const Vector2 corners[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                              Vector2(r.xMax(), r.yMin())};
  for (Vector2 k : corners) {
    Vector2 v = k - c;
    // A corner that is itself the pivot has no direction and would get a meaningless angle.
    if (v.sqrMagnitude() < 1e-8f) continue;
    float angle = std::atan2(v.y, v.x) * 180.0f / kPi;
    // Degrees travelled from the start ray in the sweep's own direction. The margins below drop
    // corners that coincide with the start or end point.
    float rel = Wrap360((angle - start) * dir);
    if (rel > 1e-4f && rel < sweep - 1e-4f) points.push_back({rel, k});
  }
  points.push_back({sweep, Exit(r, c, Direction(start + sweep * dir))});
  // The corners were added in a fixed order; the fan needs them in sweep order, between the two
  // rays.
  std::stable_sort(points.begin(), points.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int centre = mesh.Add(vertex(c));
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    int a = mesh.Add(vertex(points[i].second));
    int b = mesh.Add(vertex(points[i + 1].second));
    mesh.AddTriangle(centre, a, b);
  }
}

}  // namespace

void Append(UiMesh& mesh, const Rect& r, const Rect& uv, Color color, Image::FillMethod method,
            int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  using M = Image::FillMethod;
  if (method == M::Horizontal || method == M::Vertical) {
    int axis = method == M::Horizontal ? 0 : 1;
    bool fromEnd = origin == 1;
    Rect p = r, t = uv;
    if (axis == 0) {
      // The uv is cropped with the rectangle, so the picture is revealed, not squeezed. A quarter
      // filled from the right of a 200 wide rectangle covers 150 to 200 and the last quarter of
      // the uv.
      p.width = r.width * amount, t.width = uv.width * amount;
      if (fromEnd) p.x = r.xMax() - p.width, t.x = uv.xMax() - t.width;
    } else {
      p.height = r.height * amount, t.height = uv.height * amount;
      if (fromEnd) p.y = r.yMax() - p.height, t.y = uv.yMax() - t.height;
    }
    mesh.AddQuad(p, t, color);
    return;
  }
  if (amount >= 1.0f) {
    mesh.AddQuad(r, uv, color);
    return;
  }
  float dir = clockwise ? -1.0f : 1.0f;
  Vector2 c = r.center();
  float inward = 0.0f;  // the direction from the centre into the picture
  float half = 0.0f;    // half the full sweep
  if (method == M::Radial90) {
    // Both tables follow the order of Origin90, and the pair further down that of Origin180;
    // reordering an enum means reordering its tables.
    const Vector2 at[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                           Vector2(r.xMax(), r.yMin())};
    const float into[4] = {45.0f, -45.0f, -135.0f, 135.0f};
    c = at[std::clamp(origin, 0, 3)];
    inward = into[std::clamp(origin, 0, 3)];
    half = 45.0f;
  } else if (method == M::Radial180) {
    const Vector2 at[4] = {Vector2(c.x, r.yMin()), Vector2(r.xMin(), c.y), Vector2(c.x, r.yMax()),
                           Vector2(r.xMax(), c.y)};
    const float into[4] = {90.0f, 0.0f, -90.0f, 180.0f};
    c = at[std::clamp(origin, 0, 3)];
    inward = into[std::clamp(origin, 0, 3)];
    half = 90.0f;
  } else {
    // A full turn starts at the origin's side and sweeps around the centre.
    const float side[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // The sides run in the order of Origin360 (bottom, right, top, left), which differs from
    // Origin180.
    Radial(mesh, r, uv, color, c, side[std::clamp(origin, 0, 3)], 360.0f * amount, dir);
    return;
  }
  // Half the full sweep back from the inward direction. At the bottom left, clockwise starts at 45
  // + 45 = 90, straight up, and ends at 0 when full.
  float start = inward - half * dir;
  Radial(mesh, r, uv, color, c, start, 2.0f * half * amount, dir);
}

}  // namespace Engine::ImageFill

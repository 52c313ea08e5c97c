/*
 * Builds the triangles of one model part in the part's own space. Build picks a generator by
 * shape: spheres, cylinders and lathes go through Lathe, which turns a profile around the y axis,
 * and boxes through RoundedBox, which bends six flat grids. The generators append to one Soup and
 * offset their indices by the number of positions already there, so several can fill the same
 * Soup, as a cylinder's side and caps do. Winding follows from the order of the points, so
 * profiles here run from bottom to top.
 */
#include "engine/graphics/model_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"

namespace Engine::ModelShapes {
namespace {

// Revolves (radius, height) points about the y axis. A point on the axis makes a pole, where
// each quad of the band next to it is one triangle.
void Lathe(const std::vector<Vector2>& profile, int segments, Soup& out) {
  // Positions are laid out ring by ring, one ring of segments points per profile point, poles
  // included.
  int first = int(out.positions.size());
  for (const Vector2& p : profile) {
    for (int j = 0; j < segments; ++j) {
      float a = 2.0f * Mathf::PI * float(j) / float(segments);
      out.positions.push_back(Vector3(p.x * std::cos(a), p.y, p.x * std::sin(a)));
    }
  }
  // The modulo joins the last column to the first: with 8 segments, column 8 is column 0 again.
  auto at = [&](std::size_t i, int j) { return first + int(i) * segments + (j % segments); };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    // The first triangle has two corners on the upper ring and the second two on the lower, so the
    // one that would collapse at a pole is left out. A band with both ends on the axis gives
    // nothing.
    bool low = profile[i].x > 0, high = profile[i + 1].x > 0;
    for (int j = 0; j < segments; ++j) {
      if (high)
        out.triangles.insert(out.triangles.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      if (low)
        out.triangles.insert(out.triangles.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
}

// A flat disc at height y; facing up or down.
void Cap(float radius, float y, int segments, bool up, Soup& out) {
  // The rim gets points of its own, at the same angles as Lathe's ring, and shares none with the
  // side.
  int centre = int(out.positions.size());
  out.positions.push_back(Vector3(0, y, 0));
  for (int j = 0; j < segments; ++j) {
    float a = 2.0f * Mathf::PI * float(j) / float(segments);
    out.positions.push_back(Vector3(radius * std::cos(a), y, radius * std::sin(a)));
  }
  for (int j = 0; j < segments; ++j) {
    int a = centre + 1 + j, b = centre + 1 + (j + 1) % segments;
    if (up) {
      out.triangles.insert(out.triangles.end(), {centre, b, a});
    } else {
      out.triangles.insert(out.triangles.end(), {centre, a, b});
    }
  }
}

// Grid lines along one axis of a rounded box of half size e and corner radius r: even steps of
// the corner's angle near each end, one flat span between.
std::vector<float> Lines(float e, float r, int bevel) {
  if (r <= 0 || bevel <= 0) return {-e, e};
  std::vector<float> lines;
  // The tangent spaces the lines so that they sit at even angles once RoundedBox pushes them onto
  // the corner's sphere. For e 0.5, r 0.1 and bevel 2 they are -0.5, -0.441, -0.4, 0.4, 0.441 and
  // 0.5.
  float inner = e - r;
  for (int i = 0; i <= bevel; ++i)
    lines.push_back(-inner - r * std::tan(Mathf::PI / 4 * float(bevel - i) / float(bevel)));
  // When the radius takes up the whole half size, inner is 0 and both halves would have a line at
  // 0; starting at 1 drops the second.
  for (int i = inner > 0 ? 0 : 1; i <= bevel; ++i)
    lines.push_back(inner + r * std::tan(Mathf::PI / 4 * float(i) / float(bevel)));
  return lines;
}

void RoundedBox(const ModelPart& part, Soup& out) {
  Vector3 e = part.size * 0.5f;
  float r = std::clamp(part.radius, 0.0f, std::min({e.x, e.y, e.z}));
  std::vector<float> lines[3] = {Lines(e.x, r, part.bevel), Lines(e.y, r, part.bevel),
                                 Lines(e.z, r, part.bevel)};
  Vector3 inner = e - Vector3(r, r, r);
  // Each face: its axis, its sign and two axes u, v with Cross(u, v) pointing out.
  const int faces[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};
  for (int f = 0; f < 6; ++f) {
    int n = faces[f][0], u = faces[f][1], v = faces[f][2];
    // Relies on the table above listing the positive face of an axis before the negative one.
    float sign = f % 2 == 0 ? 1.0f : -1.0f;
    int first = int(out.positions.size());
    const auto& lu = lines[u];
    const auto& lv = lines[v];
    for (float b : lv) {
      for (float a : lu) {
        Vector3 p;
        p[n] = sign * e[n];
        p[u] = a;
        p[v] = b;
        Vector3 core(std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                     std::clamp(p.z, -inner.z, inner.z));
        // The nearest point of the inner box is the centre of rounding. With half size 0.5 and r
        // 0.1, the corner (0.5, 0.5, 0.5) has its core at 0.4 on each axis and moves in to about
        // 0.458. Points on the flat middle stay where they are.
        Vector3 d = p - core;
        out.positions.push_back(r > 0 && d.sqrMagnitude() > 0 ? core + d.normalized() * r : p);
      }
    }
    int w = int(lu.size());
    for (int j = 0; j + 1 < int(lv.size()); ++j) {
      for (int i = 0; i + 1 < w; ++i) {
        int p00 = first + j * w + i, p10 = p00 + 1, p01 = p00 + w, p11 = p01 + 1;
        out.triangles.insert(out.triangles.end(), {p00, p10, p11, p00, p11, p01});
      }
    }
  }
}

}  // namespace

Soup Build(const ModelPart& part) {
  Soup soup;
  int s = std::max(part.segments, 3);
  switch (part.shape) {
    case ModelShape::RoundedBox:
      RoundedBox(part, soup);
      break;
    case ModelShape::Sphere: {
      int rings = std::max(part.rings, 2);
      std::vector<Vector2> profile;
      for (int i = 0; i <= rings; ++i) {
        float a = -Mathf::PI / 2 + Mathf::PI * float(i) / float(rings);
        // The cosine of a rounded quarter turn may not come out as exactly 0, and Lathe finds a
        // pole by comparing the radius with 0.
        float radius = i == 0 || i == rings ? 0.0f : part.radius * std::cos(a);
        profile.push_back(Vector2(radius, part.radius * std::sin(a)));
      }
      Lathe(profile, s, soup);
      break;
    }
    case ModelShape::Cylinder: {
      float h = part.height * 0.5f;
      Lathe({Vector2(part.radiusBottom, -h), Vector2(part.radiusTop, h)}, s, soup);
      // An end of radius 0, such as a cone's tip, is already closed by the side.
      if (part.radiusBottom > 0) Cap(part.radiusBottom, -h, s, false, soup);
      if (part.radiusTop > 0) Cap(part.radiusTop, h, s, true, soup);
      break;
    }
    case ModelShape::Lathe:
      // No caps are added: a profile closes its own ends by starting and finishing on the axis.
      Lathe(part.profile, s, soup);
      break;
  }
  return soup;
}

}  // namespace Engine::ModelShapes

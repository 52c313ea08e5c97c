/*
 * Triangulates a polygon with holes through the GEOS C API. The loops become closed rings, the
 * rings a polygon, and the polygon is repaired and split by a constrained Delaunay triangulation;
 * the triangles are then copied out as indices into a shared vertex list. Failures show up as null
 * or empty geometry and end in an empty result. Geom frees the geometries held here, while rings
 * and sequences pass to the GEOS object built from them.
 */
#include "framework/graphics/polygon_triangulator.h"

#include <geos_c.h>

#include <map>
#include <memory>

namespace Lumora {

namespace {

GEOSContextHandle_t Context() {
  // One context for the process; every call runs on the main thread.
  static GEOSContextHandle_t handle = GEOS_init_r();
  return handle;
}

struct GeomDeleter {
  void operator()(GEOSGeometry* g) const {
    if (g) GEOSGeom_destroy_r(Context(), g);
  }
};
using Geom = std::unique_ptr<GEOSGeometry, GeomDeleter>;

GEOSGeometry* Ring(const std::vector<Engine::Vector2>& points) {
  GEOSContextHandle_t h = Context();
  const unsigned n = unsigned(points.size());
  GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, n + 1, 2);
  // GEOS wants a ring's last point to repeat its first: with 4 points, i = 4 reads points[0]
  // again. The list must not be empty, because of the modulo.
  for (unsigned i = 0; i <= n; i++) {
    const Engine::Vector2& p = points[i % n];
    GEOSCoordSeq_setXY_r(h, seq, i, double(p.x), double(p.y));
  }
  return GEOSGeom_createLinearRing_r(h, seq);
}

}  // namespace

Triangulation TriangulatePolygon(const std::vector<Engine::Vector2>& outer,
                                 const std::vector<std::vector<Engine::Vector2>>& holes) {
  Triangulation result;
  if (outer.size() < 3) return result;
  GEOSContextHandle_t h = Context();
  std::vector<GEOSGeometry*> holeRings;
  for (const auto& hole : holes) {
    // A hole with fewer than three points is left out, so its place is filled like the rest.
    if (hole.size() >= 3) holeRings.push_back(Ring(hole));
  }
  Geom polygon(
      GEOSGeom_createPolygon_r(h, Ring(outer), holeRings.data(), unsigned(holeRings.size())));
  if (!polygon) return result;
  // Traced outlines can touch themselves at a corner or put a hole against the boundary; the
  // triangulation needs a valid polygon, so those are rebuilt as the areas they enclose.
  GEOSMakeValidParams* params = GEOSMakeValidParams_create_r(h);
  GEOSMakeValidParams_setMethod_r(h, params, GEOS_MAKE_VALID_STRUCTURE);
  // Parts that collapse to a line or a point are dropped, since they have no area to cover.
  GEOSMakeValidParams_setKeepCollapsed_r(h, params, 0);
  Geom valid(GEOSMakeValidWithParams_r(h, polygon.get(), params));
  GEOSMakeValidParams_destroy_r(h, params);
  if (!valid || GEOSisEmpty_r(h, valid.get()) == 1) return result;
  Geom triangles(GEOSConstrainedDelaunayTriangulation_r(h, valid.get()));
  if (!triangles) return result;

  std::map<std::pair<double, double>, int> index;
  auto vertexOf = [&](double x, double y) {
    // Vertices are shared on exactly equal coordinates, without tolerance. The size passed in is
    // the index a new vertex will get; for a known one emplace ignores it and returns the stored
    // index.
    auto [it, added] = index.emplace(std::make_pair(x, y), int(result.vertices.size()));
    if (added) result.vertices.push_back({x, y});
    return it->second;
  };
  const int count = GEOSGetNumGeometries_r(h, triangles.get());
  for (int t = 0; t < count; t++) {
    const GEOSGeometry* triangle = GEOSGetGeometryN_r(h, triangles.get(), t);
    const GEOSGeometry* ring = GEOSGetExteriorRing_r(h, triangle);
    const GEOSCoordSequence* seq = ring ? GEOSGeom_getCoordSeq_r(h, ring) : nullptr;
    unsigned size = 0;
    if (!seq || !GEOSCoordSeq_getSize_r(h, seq, &size) || size < 3) continue;
    double x[3], y[3];
    for (unsigned i = 0; i < 3; i++) GEOSCoordSeq_getXY_r(h, seq, i, &x[i], &y[i]);
    // Twice the signed area, negative for clockwise: (0, 0), (0, 1), (1, 0) gives -1, and the swap
    // below turns it into (0, 0), (1, 0), (0, 1).
    const double area2 = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    // Skipped before vertexOf runs, so a flat triangle adds no vertices that nothing uses.
    if (area2 == 0) continue;
    std::array<int, 3> tri{vertexOf(x[0], y[0]), vertexOf(x[1], y[1]), vertexOf(x[2], y[2])};
    // The triangulation hands its triangles out clockwise; callers count on counter-clockwise.
    if (area2 < 0) std::swap(tri[1], tri[2]);
    result.triangles.push_back(tri);
  }
  return result;
}

}  // namespace Lumora

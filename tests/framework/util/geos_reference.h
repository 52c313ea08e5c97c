/*
 * Wraps the reentrant GEOS calls so that tests can compare their own geometry with a separate
 * implementation. A Context owns the library handle, builds points, lines and polygons from engine
 * vectors, and answers questions about them through the same handle. Each Geometry keeps a copy of
 * that handle and frees itself with it, so the Context has to outlive the geometries it made.
 * Coordinates widen from float to double on the way in, and a crossing point is narrowed to float
 * on the way out.
 */
#pragma once
// Independent answers for the plane geometry tests, from the GEOS C API in double precision.

#include <geos_c.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/vector.h"

namespace GeosReference {

class Context {
 public:
  Context() : handle_(GEOS_init_r()) {}
  ~Context() { GEOS_finish_r(handle_); }
  // A copy would finish the same handle a second time.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Owned geometries, freed with the context's own call.
  struct Geometry {
    GEOSContextHandle_t h;
    GEOSGeometry* g;
    Geometry(GEOSContextHandle_t handle, GEOSGeometry* geometry) : h(handle), g(geometry) {}
    // Copying would free the geometry twice. The factory methods can still return by value because
    // the braced return builds the object directly in the caller's variable.
    Geometry(const Geometry&) = delete;
    ~Geometry() {
      if (g) GEOSGeom_destroy_r(h, g);
    }
  };

  Geometry Point(Engine::Vector2 p) const {
    return {handle_, GEOSGeom_createPointFromXY_r(handle_, p.x, p.y)};
  }
  Geometry Line(Engine::Vector2 a, Engine::Vector2 b) const {
    // GEOS takes ownership of the sequence, so it is not destroyed here. The same holds for the
    // ring, and for the shell handed to the polygon.
    return {handle_, GEOSGeom_createLineString_r(handle_, Sequence({a, b}, false))};
  }
  Geometry Polygon(const std::vector<Engine::Vector2>& ring) const {
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(handle_, Sequence(ring, true));
    return {handle_, GEOSGeom_createPolygon_r(handle_, shell, nullptr, 0)};
  }

  double Distance(const Geometry& a, const Geometry& b) const {
    // Stays at -1, which no real distance can be, if the call fails to write a result.
    double d = -1;
    GEOSDistance_r(handle_, a.g, b.g, &d);
    return d;
  }
  bool Contains(const Geometry& a, const Geometry& b) const {
    // GEOS answers 1, 0, or 2 for an error; comparing with 1 turns an error into false. A point on
    // the boundary is not contained.
    return GEOSContains_r(handle_, a.g, b.g) == 1;
  }
  double Area(const Geometry& a) const {
    double area = 0;
    GEOSArea_r(handle_, a.g, &area);
    return area;
  }
  // The area of the convex hull around two polygons.
  double HullArea(const Geometry& a, const Geometry& b) const {
    Geometry both(handle_, GEOSUnion_r(handle_, a.g, b.g));
    Geometry hull(handle_, GEOSConvexHull_r(handle_, both.g));
    return Area(hull);
  }
  bool IsCounterClockwise(const std::vector<Engine::Vector2>& ring) const {
    GEOSCoordSequence* seq = Sequence(ring, true);
    char ccw = 0;
    GEOSCoordSeq_isCCW_r(handle_, seq, &ccw);
    // Nothing took ownership of this sequence, so it has to be freed here.
    GEOSCoordSeq_destroy_r(handle_, seq);
    return ccw == 1;
  }
  // The single crossing point of two segments, when they meet in exactly one point.
  std::optional<Engine::Vector2> Crossing(const Geometry& a, const Geometry& b) const {
    Geometry x(handle_, GEOSIntersection_r(handle_, a.g, b.g));
    // Overlapping segments intersect in a line and disjoint ones in an empty geometry. Both cases
    // mean there is no single point.
    if (GEOSGeomTypeId_r(handle_, x.g) != GEOS_POINT || GEOSisEmpty_r(handle_, x.g)) {
      return std::nullopt;
    }
    double px = 0, py = 0;
    GEOSGeomGetX_r(handle_, x.g, &px);
    GEOSGeomGetY_r(handle_, x.g, &py);
    return Engine::Vector2(float(px), float(py));
  }
  bool Intersects(const Geometry& a, const Geometry& b) const {
    return GEOSIntersects_r(handle_, a.g, b.g) == 1;
  }

 private:
  // The caller owns the returned sequence. With close set, points must not be empty.
  GEOSCoordSequence* Sequence(const std::vector<Engine::Vector2>& points, bool close) const {
    const unsigned n = static_cast<unsigned>(points.size()) + (close ? 1 : 0);
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(handle_, n, 2);
    for (unsigned i = 0; i < n; ++i) {
      // The modulo brings the extra last index back to the first point, since GEOS wants a ring to
      // end where it starts.
      const Engine::Vector2 p = points[i % points.size()];
      GEOSCoordSeq_setXY_r(handle_, seq, i, p.x, p.y);
    }
    return seq;
  }

  GEOSContextHandle_t handle_;
};

}  // namespace GeosReference

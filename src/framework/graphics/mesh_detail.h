#pragma once
// A read-only snapshot of one mesh whose vertices and triangles are filed into a grid of cells,
// so that questions of nearness (vertices around a point or in a box, the distance to the
// surface, the texture coordinate under a point) look at a few cells instead of the whole mesh.
// Everything is in the mesh's own space.

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Engine {
class Mesh;
}

namespace Lumora {

class MeshDetail {
 public:
  static constexpr float SpatialStepRatio = 0.1f;

  // One grid cell: the vertices filed in it (each vertex in one cell, at its first use by a
  // triangle) and the starts of the triangles with a vertex in it, ascending.
  struct Spatial {
    Engine::Bounds bounds;
    std::vector<int> indexes;
    std::vector<int> tris;
  };

  using Except = std::function<bool(int)>;

  explicit MeshDetail(const Engine::Mesh& mesh);

  std::unordered_set<int> GetNearbyVertIndices(Engine::Vector3 pos, float radiusSqr,
                                               const Except& except = {}) const;
  // Faces of the box included.
  std::unordered_set<int> GetVertIndices(const Engine::Bounds& bounds,
                                         const Except& except = {}) const;
  // The box is in another space; vertToBounds carries mesh space into it.
  std::unordered_set<int> GetVertIndices(const Engine::Bounds& bounds,
                                         const Engine::Matrix4x4& vertToBounds,
                                         const Except& except = {}) const;
  std::unordered_set<int> GetNearbyTriIndices(Engine::Vector3 pos, float radiusSqr) const;
  // The squared distance to the nearest triangle among those filed in cells within
  // maxDistSqr (every triangle when it is 0 or less); outside when pos is on the normals' side.
  bool GetDistanceSqr(Engine::Vector3 pos, float maxDistSqr, float& minDistSqr, bool& outside,
                      Engine::Vector3& projPos) const;
  // Searches only the nearest cell (within radiusSqr unless it is negative).
  bool CalculateUVCoordinate(Engine::Vector3 point, Engine::Vector2& uv, float radiusSqr) const;
  // The nearest vertex of the nearest cell, or from itself.
  Engine::Vector3 GetClosestPoint(Engine::Vector3 from) const;

  // The closest point of the triangle to point. barycentricCoords are those of the foot on the
  // triangle's plane, also outside 0..1.
  static void ProjectPointOnTriangle(Engine::Vector3 point, Engine::Vector3 p1, Engine::Vector3 p2,
                                     Engine::Vector3 p3, Engine::Vector3& projectedPoint,
                                     Engine::Vector3& barycentricCoords,
                                     Engine::Vector3& closestPointInTri, float& distanceSqr);

  std::vector<Engine::Vector3> verts;
  std::vector<int> tris;
  std::vector<Engine::Vector3> norms;
  std::vector<Engine::Vector2> uvs;
  std::vector<Engine::Vector2> uv2s;
  std::vector<Spatial> spatials;

 private:
  void CalculateSpatials(const Engine::Bounds& bounds);
  std::vector<const Spatial*> GetNearbySpatials(Engine::Vector3 pos, float radiusSqr) const;
  std::vector<const Spatial*> GetIntersectingSpatials(const Engine::Bounds& bounds) const;
  const Spatial* GetNearestSpatial(Engine::Vector3 pos,
                                   std::optional<float> withinRadiusSqr = {}) const;
  void Measure(int start, Engine::Vector3 pos, Engine::Vector3& bary, Engine::Vector3& closest,
               float& distanceSqr) const;
};

}  // namespace Lumora

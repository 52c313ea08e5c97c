/*
 * Triangulates a traced region in 0 to 1 coordinates and places it on the top face of a box.
 * BuildRaw yields the bare triangulation, which the flat shadow baker uses directly, while Build
 * goes on to positions, texture coordinates and normals.
 */
#include "framework/graphics/tex_to_mesh_builder.h"

#include "engine/base/mathf.h"
#include "engine/render/mesh.h"

using namespace Engine;

namespace Lumora::TexToMeshBuilder {

namespace {

std::vector<Vector2> RegionContour(const TexMeshData::PixelRegion& region,
                                   const TexMeshData::Loop& points) {
  return region.PixelToNormalized(points).ToVector();
}

std::shared_ptr<Mesh> BuildTriangulated(const TexMeshData::PixelRegion& region, Vector3 min,
                                        Vector3 max) {
  auto mesh = std::make_shared<Mesh>();
  std::optional<Triangulation> raw = BuildRaw(region);
  if (!raw) return mesh;
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  for (const auto& v : raw->vertices) {
    verts.push_back(VertexToPos(v, min, max));
    uvs.push_back(Vector2(float(v.x), float(v.y)));
  }
  std::vector<int> tris;
  // Mapping the bitmap's y to z mirrors the triangles relative to the up axis, so their corners
  // are reversed to face up.
  for (const auto& t : raw->triangles) tris.insert(tris.end(), {t[2], t[1], t[0]});
  mesh->SetVertices(std::move(verts));
  mesh->SetUv(std::move(uvs));
  mesh->SetTriangles(std::move(tris));
  return mesh;
}

}  // namespace

std::optional<Triangulation> BuildRaw(const TexMeshData::PixelRegion& region) {
  if (region.outLoop.empty()) return std::nullopt;
  std::vector<std::vector<Vector2>> holes;
  if (region.inLoops) {
    for (const auto& loop : *region.inLoops) holes.push_back(RegionContour(region, loop));
  }
  return TriangulatePolygon(RegionContour(region, region.outLoop), holes);
}

// Clamping keeps vertices within the box: x = 0.25 between -2 and 2 gives -1, and 1.1 gives 2.
Vector3 VertexToPos(const Triangulation::Vertex& v, Vector3 min, Vector3 max) {
  return {min.x + (max.x - min.x) * Mathf::Clamp01(float(v.x)), max.y,
          min.z + (max.z - min.z) * Mathf::Clamp01(float(v.y))};
}

std::shared_ptr<Mesh> Build(const TexMeshData::PixelRegion& region, Vector3 min, Vector3 max) {
  std::shared_ptr<Mesh> mesh = BuildTriangulated(region, min, max);
  // Sized from the finished mesh, so an empty one gets no normals.
  mesh->SetNormals(std::vector<Vector3>(std::size_t(mesh->VertexCount()), Vector3(0, 1, 0)));
  return mesh;
}

}  // namespace Lumora::TexToMeshBuilder

/*
 * Merges parts in two passes: the first finds which optional arrays are needed and how much to
 * reserve, the second copies transformed vertices and renumbered triangles into local arrays. The
 * target is replaced only at the end, after all parts have been read.
 */
#include "engine/render/mesh_merge.h"

#include "engine/render/mesh.h"

namespace Engine {
namespace {

float Determinant3(const Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

}  // namespace

void MergeMeshes(const std::vector<MeshPart>& parts, Mesh& target) {
  bool normals = false, colors = false, uv = false, uv2 = false;
  std::size_t indexCount = 0, vertexBound = 0;
  for (const MeshPart& p : parts) {
    normals |= !p.mesh->Normals().empty();
    // A tint other than white needs a colour array even when no mesh has one, as the tint is
    // stored in the vertices.
    colors |= !p.mesh->Colors().empty() || p.tint != Color::white;
    uv |= !p.mesh->Uv().empty();
    uv2 |= !p.mesh->Uv2().empty();
    indexCount += p.mesh->GetTriangles(p.subMesh).size();
    vertexBound += std::size_t(p.mesh->VertexCount());
  }
  std::vector<Vector3> outVertices, outNormals;
  std::vector<Color> outColors;
  std::vector<Vector2> outUv, outUv2;
  std::vector<int> outTriangles;
  outVertices.reserve(vertexBound);
  if (normals) outNormals.reserve(vertexBound);
  if (colors) outColors.reserve(vertexBound);
  if (uv) outUv.reserve(vertexBound);
  if (uv2) outUv2.reserve(vertexBound);
  outTriangles.reserve(indexCount);
  std::vector<int> remap;  // a part's vertex to its merged index, -1 until used

  for (const MeshPart& p : parts) {
    const Mesh& mesh = *p.mesh;
    const std::vector<int>& triangles = mesh.GetTriangles(p.subMesh);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching x by
    // 2 turns the direction (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    Matrix4x4 normalMatrix = p.matrix.inverse().transpose();
    // A negative determinant means the matrix mirrors: scaling x by -1 gives -1, and triangle a b
    // c is then written a c b.
    bool mirrored = Determinant3(p.matrix) < 0;
    // Cleared for each part, because two parts may draw the same mesh with different matrices and
    // need separate vertices.
    remap.assign(std::size_t(mesh.VertexCount()), -1);
    // Only the vertices that this sub-mesh uses, so a big mesh's small part stays small.
    auto index = [&](int v) {
      int& merged = remap[std::size_t(v)];
      if (merged >= 0) return merged;
      merged = int(outVertices.size());
      outVertices.push_back(p.matrix.MultiplyPoint3x4(mesh.Vertices()[v]));
      if (normals) {
        outNormals.push_back(mesh.Normals().empty()
                                 ? Vector3()
                                 : normalMatrix.MultiplyVector(mesh.Normals()[v]).normalized());
      }
      if (colors) {
        outColors.push_back((mesh.Colors().empty() ? Color::white : mesh.Colors()[v]) * p.tint);
      }
      if (uv) outUv.push_back(mesh.Uv().empty() ? Vector2() : mesh.Uv()[v]);
      if (uv2) outUv2.push_back(mesh.Uv2().empty() ? Vector2() : mesh.Uv2()[v]);
      return merged;
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      int a = index(triangles[i]), b = index(triangles[i + 1]), c = index(triangles[i + 2]);
      outTriangles.push_back(a);
      outTriangles.push_back(mirrored ? c : b);
      outTriangles.push_back(mirrored ? b : c);
    }
  }
  target.Clear();
  // Positions go first, since setting them drops arrays of another length.
  target.SetVertices(std::move(outVertices));
  target.SetNormals(std::move(outNormals));
  target.SetColors(std::move(outColors));
  target.SetUv(std::move(outUv));
  target.SetUv2(std::move(outUv2));
  target.SetTriangles(std::move(outTriangles));
}

}  // namespace Engine

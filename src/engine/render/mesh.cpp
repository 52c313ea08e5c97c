/*
 * Holds a mesh's vertex arrays and its triangle lists, one per sub-mesh, and checks new data as it
 * is set. Lengths and indices are compared with the current vertices, so vertices go in first.
 * Setters call Touch so that a back end uploads the data again. Normals and bounds are derived on
 * request, bounds also by SetTriangles when asked.
 */
#include "engine/render/mesh.h"

#include <limits>
#include <stdexcept>

namespace Engine {

// Empty always passes and means that the mesh lacks that attribute. With 4 vertices, 3 normals
// throw.
void Mesh::CheckLength(std::size_t size, const char* what) const {
  if (size != 0 && size != vertices_.size()) {
    throw std::invalid_argument(std::string("mesh ") + what + ": " + std::to_string(size) +
                                " values for " + std::to_string(vertices_.size()) + " vertices");
  }
}

// Index lists and bounds are left as they are; setting the triangles again checks them against the
// new vertex count.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  Keep(normals_);
  Keep(colors_);
  Keep(uv_);
  Keep(uv2_);
  Keep(tangents_);
  Keep(boneWeights_);
  for (auto& uvs : extraUvs_) Keep(uvs);
  Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  CheckLength(normals.size(), "normals");
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
  CheckLength(colors.size(), "colours");
  colors_ = std::move(colors);
  Touch();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  CheckLength(uv.size(), "uv");
  uv_ = std::move(uv);
  Touch();
}

void Mesh::SetUv2(std::vector<Vector2> uv2) {
  CheckLength(uv2.size(), "uv2");
  uv2_ = std::move(uv2);
  Touch();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  CheckLength(tangents.size(), "tangents");
  tangents_ = std::move(tangents);
  Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  CheckLength(weights.size(), "bone weights");
  boneWeights_ = std::move(weights);
  Touch();
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) throw std::out_of_range("a mesh has at least one sub-mesh");
  // Growing adds empty sub-meshes; shrinking drops the last ones with their triangles.
  subMeshes_.resize(std::size_t(count));
  Touch();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    throw std::out_of_range("no sub-mesh " + std::to_string(subMesh));
  }
  return subMeshes_[std::size_t(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    throw std::out_of_range("no sub-mesh " + std::to_string(subMesh));
  }
  if (triangles.size() % 3 != 0) {
    throw std::invalid_argument("triangle indices come in threes");
  }
  // Every index is checked before the move below, so a throw leaves the mesh unchanged.
  for (int index : triangles) {
    if (index < 0 || index >= VertexCount()) {
      throw std::out_of_range("triangle index " + std::to_string(index) + " past " +
                              std::to_string(VertexCount()) + " vertices");
    }
  }
  subMeshes_[std::size_t(subMesh)] = std::move(triangles);
  if (calculateBounds) RecalculateBounds();
  Touch();
}

std::vector<int> Mesh::Triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

int Mesh::TriangleCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return int(n / 3);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starts from a real vertex, since starting at zero would pull the origin into the box.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

// Each face adds to its three corners, so vertices shared by faces come out smooth and unshared
// ones flat. A face of area 2 adds a vector of length 4, one of area 0.5 a vector of length 1.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (const auto& triangles : subMeshes_) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      // Not normalised: the cross product's length is twice the area, which weights the sum.
      Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      normals[a] += face;
      normals[b] += face;
      normals[c] += face;
    }
  }
  for (Vector3& n : normals) n = n.normalized();
  normals_ = std::move(normals);
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  uv2_.clear();
  tangents_.clear();
  boneWeights_.clear();
  bindposes.clear();
  for (auto& uvs : extraUvs_) uvs.clear();
  // One empty sub-mesh remains, so index 0 stays valid for GetTriangles and SetTriangles.
  subMeshes_.assign(1, {});
  bounds_ = Bounds{};
  Touch();
}

}  // namespace Engine

#pragma once
// Geometry on the CPU side: vertex arrays, triangles per sub-mesh and bounds. A back end uploads
// it the first time it is drawn and again after any change; a mesh marked dynamic is expected to
// change often and is kept in a buffer suited to that. A skinned mesh also carries each vertex's
// bone weights and one bind pose per bone, which only the CPU reads.

#include <array>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/render/gpu_resource.h"

namespace Engine {

// The bones that move one vertex: four slots of a bone index and its weight. A slot of weight 0
// is unused, whatever its index.
struct BoneWeight {
  std::array<int, 4> boneIndex{};
  std::array<float, 4> weight{};
  bool operator==(const BoneWeight&) const = default;
};

class Mesh : public GpuResource {
 public:
  std::string name;

  // Setting the positions keeps the other arrays only when their length still matches.
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv);
  const std::vector<Vector2>& Uv2() const { return uv2_; }
  void SetUv2(std::vector<Vector2> uv2);
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents);
  // Texture channels 0 to 7 by number; 0 and 1 are Uv() and Uv2(). Another channel throws
  // std::out_of_range.
  static constexpr int kUvChannels = 8;
  const std::vector<Vector2>& GetUVs(int channel) const;
  void SetUVs(int channel, std::vector<Vector2> uvs);
  int VertexCount() const { return int(vertices_.size()); }

  // One record per vertex, or none for a mesh that is not skinned; like the other arrays, they
  // are kept only while the vertex count stays the same.
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  // For each bone, the matrix from the mesh's space into the bone's space when it was rigged.
  std::vector<Matrix4x4> bindposes;

  // Triangles are index triples, clockwise when seen from the front. Throws std::out_of_range
  // for an index past the vertices or a sub-mesh past the count, std::invalid_argument for a
  // count that is not a multiple of three.
  int SubMeshCount() const { return int(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<int>& GetTriangles(int subMesh = 0) const;
  void SetTriangles(std::vector<int> triangles, int subMesh = 0, bool calculateBounds = true);
  // Every sub-mesh's triangles, one after another.
  std::vector<int> Triangles() const;
  int TriangleCount() const;  // over all sub-meshes

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Smooth normals from the triangles, weighted by area; vertices that are not shared keep
  // their faces' hard edges.
  void RecalculateNormals();

  // Renumbers the vertices in the order the triangles first use them, so that a draw reads
  // them front to back; vertices that no triangle uses go last, in their old order.
  void Optimize();

  void MarkDynamic() { dynamic_ = true; }
  bool Dynamic() const { return dynamic_; }
  void Clear();

 private:
  template <class T>
  void Keep(std::vector<T>& array) {
    if (array.size() != vertices_.size()) array.clear();
  }
  void CheckLength(std::size_t size, const char* what) const;

  std::vector<Vector3> vertices_, normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_, uv2_;
  std::vector<Vector4> tangents_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Vector2> extraUvs_[kUvChannels - 2];
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  bool dynamic_ = false;
};

}  // namespace Engine

/*
 * Deforms a mesh on the CPU from its bones and hands the result to the renderer's draws.
 * PoseMatrices makes one matrix per bone, Pose blends them per vertex, and CurrentMesh caches the
 * posed mesh until the source, its version, a matrix or the set of present bones changes. Collect
 * and bounds share that cache, while BakeMesh writes a fresh pose into the caller's mesh.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include <stdexcept>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Moves the source's positions, normals and tangents into `out`, whose other arrays already
// match the source.
void Pose(const Mesh& source, const std::vector<Matrix4x4>& matrices, const std::vector<bool>& live,
          Mesh& out) {
  const std::vector<BoneWeight>& weights = source.BoneWeights();
  const std::vector<Vector3>& positions = source.Vertices();
  const std::vector<Vector3>& normals = source.Normals();
  const std::vector<Vector4>& tangents = source.Tangents();
  // These start as copies, so a vertex with no live weight keeps its source position.
  std::vector<Vector3> movedPositions = positions, movedNormals = normals;
  std::vector<Vector4> movedTangents = tangents;
  for (std::size_t v = 0; v < weights.size(); ++v) {
    Matrix4x4 blend = Matrix4x4::zero;
    float total = 0;
    for (int slot = 0; slot < 4; ++slot) {
      const float w = weights[v].weight[std::size_t(slot)];
      if (w <= 0) continue;
      const int bone = weights[v].boneIndex[std::size_t(slot)];
      // Only slots with a positive weight are checked, so unused ones may hold any index. While a
      // frame is collected, the render system logs this exception and goes on with the other
      // renderers.
      if (bone < 0 || bone >= int(matrices.size())) {
        throw std::out_of_range("vertex " + std::to_string(v) + " is weighted to bone " +
                                std::to_string(bone) + " of " + std::to_string(matrices.size()));
      }
      if (!live[std::size_t(bone)]) continue;
      for (int i = 0; i < 16; ++i) blend[i] += w * matrices[std::size_t(bone)][i];
      total += w;
    }
    if (total == 0) continue;
    // Makes up for missing bones: weights 0.5, 0.25 and 0.25 with the last bone gone total 0.75,
    // so the other two count 2/3 and 1/3.
    for (int i = 0; i < 16; ++i) blend[i] /= total;
    movedPositions[v] = blend.MultiplyPoint3x4(positions[v]);
    if (!normals.empty()) movedNormals[v] = blend.MultiplyVector(normals[v]).normalized();
    if (!tangents.empty()) {
      const Vector4 t = tangents[v];
      const Vector3 moved = blend.MultiplyVector(Vector3(t.x, t.y, t.z)).normalized();
      // The w component is carried over unchanged; only the direction turns with the bones.
      movedTangents[v] = Vector4(moved.x, moved.y, moved.z, t.w);
    }
  }
  out.SetVertices(std::move(movedPositions));
  out.SetNormals(std::move(movedNormals));
  out.SetTangents(std::move(movedTangents));
  out.RecalculateBounds();
}

}  // namespace

bool SkinnedMeshRenderer::Skinned() const {
  return sharedMesh && !bones.empty() && !sharedMesh->BoneWeights().empty();
}

// Callers check Skinned() first, as sharedMesh is dereferenced here without a test.
void SkinnedMeshRenderer::PoseMatrices(std::vector<Matrix4x4>& matrices,
                                       std::vector<bool>& live) const {
  // Extra bind poses are allowed; too few would be read past the end in the loop below.
  if (sharedMesh->bindposes.size() < bones.size()) {
    throw std::invalid_argument(std::to_string(bones.size()) + " bones but " +
                                std::to_string(sharedMesh->bindposes.size()) + " bind poses");
  }
  const Matrix4x4 toLocal = GetTransform().worldToLocalMatrix();
  matrices.assign(bones.size(), Matrix4x4::identity);
  live.assign(bones.size(), false);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Transform* bone = bones[i].Get();
    if (!bone) continue;
    // Read from right to left: mesh space to bone space, to world, then to this renderer's local
    // space. MakeItem's matrix later takes the result back to world, so the renderer's own
    // placement is not applied twice.
    matrices[i] = toLocal * bone->localToWorldMatrix() * sharedMesh->bindposes[i];
    live[i] = true;
  }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!sharedMesh) {
    out.Clear();
    return;
  }
  // Copies everything first, as Pose rewrites just positions, normals, tangents and bounds.
  out = *sharedMesh;
  if (!Skinned()) return;
  std::vector<Matrix4x4> matrices;
  std::vector<bool> live;
  PoseMatrices(matrices, live);
  Pose(*sharedMesh, matrices, live, out);
}

const Mesh* SkinnedMeshRenderer::CurrentMesh() const {
  // A mesh that needs no skinning is handed out directly, without a copy.
  if (!Skinned()) return sharedMesh.get();
  std::vector<Matrix4x4> matrices;
  std::vector<bool> live;
  PoseMatrices(matrices, live);
  const bool sameSource =
      posedFrom_ == sharedMesh->ResourceId() && posedVersion_ == sharedMesh->Version();
  if (sameSource && matrices == posedMatrices_ && live == posedLive_) return &posed_;
  // When just the pose changed, the other arrays in posed_ still match the source and need no
  // copy.
  if (!sameSource) {
    posed_ = *sharedMesh;
    posed_.MarkDynamic();
  }
  // Remember the pose only once it is written, so that a failed pose is tried again.
  posedFrom_ = 0;
  Pose(*sharedMesh, matrices, live, posed_);
  posedFrom_ = sharedMesh->ResourceId();
  posedVersion_ = sharedMesh->Version();
  posedMatrices_ = std::move(matrices);
  posedLive_ = std::move(live);
  return &posed_;
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return RendererComponent::bounds();
  return TransformBounds(CurrentMesh()->GetBounds(), GetTransform().localToWorldMatrix());
}

void SkinnedMeshRenderer::Collect(const DrawContext&, std::vector<DrawItem>& out) {
  const auto& materials = Slots();
  if (!sharedMesh || materials.empty()) return;
  const Mesh* mesh = CurrentMesh();
  for (int i = 0; i < mesh->SubMeshCount(); ++i) {
    // Sub-meshes past the last material reuse it: with two materials, sub-mesh 2 takes material 1.
    // A null slot draws nothing.
    const auto& m = materials[std::min<std::size_t>(std::size_t(i), materials.size() - 1)];
    if (m) out.push_back(MakeItem(mesh, i, m.get()));
  }
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Name("Engine.SkinnedMeshRenderer")
      .Base<RendererComponent>()
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace Engine

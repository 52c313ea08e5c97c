#pragma once
// A mesh bent by a list of bones: each vertex follows up to four bone transforms by its weights,
// relative to where they stood when the mesh was rigged. The bending is done on the CPU, into a
// mesh of the renderer's own that is drawn like any other, and only in frames where a bone or
// the renderer moved.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/graphics/renderer_component.h"
#include "engine/render/mesh.h"

namespace Engine {

class Transform;

class SkinnedMeshRenderer : public RendererComponent {
 public:
  // The mesh in its bind pose, with its bone weights and bind poses; it is read, never changed.
  std::shared_ptr<Mesh> sharedMesh;
  // The transforms that the weights' bone indexes count, with bind poses in the same order.
  std::vector<Ref<Transform>> bones;

  // Writes the mesh as the bones pose it now, in the renderer's own space, into `out`: moved
  // positions, normals and tangents, every other array and the triangles as in sharedMesh.
  // A vertex follows its bones in proportion to its weights; a destroyed bone drops out, and a
  // vertex left without weight stays where it is. Throws std::out_of_range for a weight naming
  // a bone past the list and std::invalid_argument when a bone has no bind pose.
  void BakeMesh(Mesh& out) const;
  // What is drawn: the posed mesh, brought up to date first, or sharedMesh itself when it has
  // no bones or weights. Null without a mesh.
  const Mesh* CurrentMesh() const;

  Bounds bounds() const override;
  void Collect(const DrawContext& context, std::vector<DrawItem>& out) override;

  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

 private:
  bool Skinned() const;
  // Each bone's matrix from the mesh's bind space to the renderer's space now; false for a bone
  // that is gone.
  void PoseMatrices(std::vector<Matrix4x4>& matrices, std::vector<bool>& live) const;

  // A cache of the pose, made on demand by the draw or by a question about the bounds. What it
  // was last made from lets a frame in which nothing moved skip the work.
  mutable Mesh posed_;
  mutable std::uint64_t posedFrom_ = 0;
  mutable std::uint32_t posedVersion_ = 0;
  mutable std::vector<Matrix4x4> posedMatrices_;
  mutable std::vector<bool> posedLive_;
};

}  // namespace Engine

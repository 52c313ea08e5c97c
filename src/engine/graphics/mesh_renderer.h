#pragma once
// A mesh in the world: MeshFilter names the shared mesh (a baked model from content, usually),
// and MeshRenderer on the same object draws each of its sub-meshes with the matching material.

#include <memory>

#include "engine/graphics/renderer_component.h"
#include "engine/render/mesh.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  // Shared with every filter that names the same model.
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own copy of the mesh, made on first use, which then replaces the shared one.
  Mesh* mesh();

  static void Describe(TypeBuilder<MeshFilter>& type);

 private:
  bool instanced_ = false;
};

class MeshRenderer : public RendererComponent {
 public:
  Bounds bounds() const override;
  // One draw a sub-mesh; a sub-mesh past the last material takes the last one.
  void Collect(const DrawContext& context, std::vector<DrawItem>& out) override;

  static void Describe(TypeBuilder<MeshRenderer>& type);

 private:
  // The object's filter, looked up again only once it is gone or belongs elsewhere (a clone
  // starts with its source's), since a search by type costs a cast for every component.
  MeshFilter* Filter() const;
  mutable Ref<MeshFilter> filter_;
};

// The box of a local box moved through a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

}  // namespace Engine

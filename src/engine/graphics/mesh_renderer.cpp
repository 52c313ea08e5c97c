/*
 * Finds the mesh through the filter on the same object and turns it into one draw item for each
 * sub-mesh that has a material. The same lookup serves the world bounds.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  if (!instanced_) {
    // Only this filter's pointer moves to the copy; others that share the original keep it
    // unchanged.
    sharedMesh = std::make_shared<Mesh>(*sharedMesh);
    instanced_ = true;
  }
  return sharedMesh.get();
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
  type.Name("Engine.MeshFilter").Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh);
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
  // Starts at the moved centre, which lies inside the result; starting from an empty box at the
  // origin would stretch it to there.
  Bounds world(matrix.MultiplyPoint3x4(local.center), Vector3());
  Vector3 lo = local.min(), hi = local.max();
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the counter choose low or high on each axis: corner 5 is binary 101, so
    // high x, low y, high z.
    Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    world.Encapsulate(matrix.MultiplyPoint3x4(p));
  }
  return world;
}

MeshFilter* MeshRenderer::Filter() const {
  MeshFilter* filter = filter_.Get();
  // The owner check matters for a clone, whose copied reference still points at the source
  // object's filter.
  if (filter && filter->Alive() && &filter->Owner() == &Owner()) return filter;
  filter = Owner().GetComponent<MeshFilter>();
  filter_ = Ref<MeshFilter>(filter);
  return filter;
}

Bounds MeshRenderer::bounds() const {
  MeshFilter* filter = Filter();
  if (!filter || !filter->sharedMesh) return RendererComponent::bounds();
  return TransformBounds(filter->sharedMesh->GetBounds(), GetTransform().localToWorldMatrix());
}

void MeshRenderer::Collect(const DrawContext&, std::vector<DrawItem>& out) {
  MeshFilter* filter = Filter();
  const auto& materials = Slots();
  if (!filter || !filter->sharedMesh || materials.empty()) return;
  const Mesh& mesh = *filter->sharedMesh;
  for (int i = 0; i < mesh.SubMeshCount(); ++i) {
    // With three sub-meshes and two materials, the slots used are 0, 1, 1. The early return on an
    // empty list keeps size() - 1 from wrapping round.
    const auto& m = materials[std::min<std::size_t>(std::size_t(i), materials.size() - 1)];
    if (m) out.push_back(MakeItem(&mesh, i, m.get()));
  }
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Name("Engine.MeshRenderer").Base<RendererComponent>();
}

}  // namespace Engine

/*
 * Sorts draws into groups that share material, layer and sorting, merges each group into one mesh
 * and lists one item for it. Groups keep the order in which their first draw came.
 */
#include "engine/render/static_batch.h"

#include "engine/render/material.h"
#include "engine/render/mesh_merge.h"

namespace Engine {
namespace {

// Above this a merged mesh starts anew, to keep any one upload moderate.
constexpr int kMaxVertices = 65535;

bool SameSlot(const DrawItem& a, const DrawItem& b) {
  return a.material == b.material && a.layer == b.layer && a.sortingLayer == b.sortingLayer &&
         a.sortingOrder == b.sortingOrder;
}

}  // namespace

StaticBatch StaticBatch::Build(std::span<const DrawItem> items) {
  struct Group {
    DrawItem first;
    std::vector<MeshPart> parts;
    int vertices = 0;
  };
  std::vector<Group> groups;
  for (const DrawItem& item : items) {
    if (!item.mesh || !item.material || item.mesh->VertexCount() == 0) continue;
    Group* group = nullptr;
    for (Group& g : groups) {
      // The limit is checked only for joining a group, so a single mesh above it still gets a
      // group of its own. The count takes the whole mesh, even when the draw uses one sub-mesh.
      if (SameSlot(g.first, item) && g.vertices + item.mesh->VertexCount() <= kMaxVertices) {
        group = &g;
      }
    }
    if (!group) {
      groups.push_back(Group{item, {}, 0});
      group = &groups.back();
    }
    group->parts.push_back(MeshPart{item.mesh, item.subMesh, item.matrix});
    group->vertices += item.mesh->VertexCount();
  }
  StaticBatch batch;
  for (Group& g : groups) {
    auto mesh = std::make_unique<Mesh>();
    mesh->name = "static batch";
    MergeMeshes(g.parts, *mesh);
    DrawItem item = g.first;
    // The mesh lives on the heap, so this pointer holds when the batch itself is moved.
    item.mesh = mesh.get();
    item.subMesh = 0;
    item.matrix = Matrix4x4::identity;
    batch.items_.push_back(item);
    batch.meshes_.push_back(std::move(mesh));
  }
  return batch;
}

}  // namespace Engine

#pragma once
// Draws of meshes that never move, merged once into a few world-space meshes: one for each
// material, layer and sorting slot. Each frame then lists the batch's few items instead.

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {

class StaticBatch {
 public:
  // Merges the items; draws with no mesh or material are left out.
  static StaticBatch Build(std::span<const DrawItem> items);

  // One item for each merged mesh, in the order its first source came.
  const std::vector<DrawItem>& Items() const { return items_; }
  int MeshCount() const { return int(meshes_.size()); }

 private:
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<DrawItem> items_;
};

}  // namespace Engine

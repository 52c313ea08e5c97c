#pragma once
// The base of everything in a scene that draws: it holds the materials, the sorting slot among
// 2D draws and the static flag, joins the render system's list while enabled, and hands the
// frame its draws. Content and game code know it by the name Renderer.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/graphics/material_property_block.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;

// What a renderer is drawn for: the camera's plain values, so billboards can face it.
struct DrawContext {
  const Camera* camera = nullptr;
};

class RendererComponent : public Component {
 public:
  RendererComponent();
  ~RendererComponent() override;

  // Shared materials, one for each sub-mesh: changing one changes every renderer that uses it.
  std::vector<std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use from the shared one, which
  // it then replaces; later calls give the same copy. Null when there is no material.
  Material* material();
  // Own copies of every material, made as material() makes the first.
  std::vector<std::shared_ptr<Material>> materials();

  int sortingLayerID = 0;
  int sortingOrder = 0;
  // The sorting layer by name; an unknown name throws std::invalid_argument.
  std::string SortingLayerName() const;
  void SetSortingLayerName(const std::string& name);

  // Whether it casts and receives real-time shadows. Code that bakes a cheaper shadow of its own
  // turns casting off; a shadow pass skips renderers that do not cast.
  bool castShadows = true;
  bool receiveShadows = true;
  // Values drawn over the materials': for every slot (slot -1) or for one slot, which then goes
  // over the whole renderer's. Get copies the stored block into `out`, an empty one when none is
  // set; setting an empty block takes it off.
  void GetPropertyBlock(MaterialPropertyBlock& out, int slot = -1) const;
  void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = -1);
  bool HasPropertyBlock() const;

  // Merged into a static batch when its scene loads; it must not move afterwards.
  bool isStatic = false;
  // True while a static batch draws it instead.
  bool StaticallyBatched() const { return batched_; }

  // The object's layer, matched against the cameras' culling masks.
  int Layer() const;
  // The world box of what it draws.
  virtual Bounds bounds() const;
  // Appends this frame's draws; the meshes and materials must live until the frame is drawn.
  virtual void Collect(const DrawContext& context, std::vector<DrawItem>& out) = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<RendererComponent>& type);

 protected:
  const std::vector<std::shared_ptr<Material>>& Slots() const { return materials_; }
  // A draw of a sub-mesh with this renderer's placement, sorting and layer.
  DrawItem MakeItem(const Mesh* mesh, int subMesh, const Material* material) const;
  // The material itself, or a copy of it with the property blocks for the slot applied.
  const Material* WithBlocks(const Material& material, int slot) const;

 private:
  friend struct StaticBatchAccess;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
  bool batched_ = false;
  // Index 0 for the whole renderer, slot + 1 for one slot.
  std::vector<MaterialPropertyBlock> blocks_;
  // This frame's materials with blocks applied; they live until the next frame's draws.
  mutable std::vector<std::shared_ptr<Material>> blockMaterials_;
  mutable long blockFrame_ = -1;
};

// A copy of a material with an identity of its own, so that draws can tell the two apart.
std::shared_ptr<Material> CopyMaterial(const Material& source);

}  // namespace Engine

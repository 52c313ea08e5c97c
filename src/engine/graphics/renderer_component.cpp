/*
 * Keeps a renderer's material slots and turns them into draw items. Each slot has a flag in
 * instanced_ telling whether it holds a private copy, and the setters here keep that list as long
 * as materials_. MakeItem fills in placement, sorting and layer, and WithBlocks swaps in a
 * per-frame copy when property blocks apply. Enabling joins the live list that the render system
 * walks; disabling leaves it and invalidates the static batch of a batched renderer.
 */
#include "engine/graphics/renderer_component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/registry.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/static_batching.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

std::shared_ptr<Material> CopyMaterial(const Material& source) {
  auto copy = std::make_shared<Material>(source.GetShader());
  copy->name = source.name + " (Instance)";
  for (const Material::Property& p : source.Properties()) {
    // Each branch compiles only for its own value type, so a type added to the property variant is
    // not copied until it gets a branch here.
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, float>) copy->SetFloat(p.name, v);
          if constexpr (std::is_same_v<V, Vector4>) copy->SetVector(p.name, v);
          if constexpr (std::is_same_v<V, Color>) copy->SetColor(p.name, v);
          if constexpr (std::is_same_v<V, std::shared_ptr<Texture>>) copy->SetTexture(p.name, v);
        },
        p.value);
  }
  for (const std::string& keyword : source.Keywords()) copy->EnableKeyword(keyword);
  // Set only when it differs from the shader's default, so a copy of a material on the default
  // queue gets no explicit one.
  if (source.RenderQueue() != source.GetShader().DefaultRenderQueue())
    copy->SetRenderQueue(source.RenderQueue());
  copy->SetBlend(source.Blend());
  return copy;
}

RendererComponent::RendererComponent() = default;
RendererComponent::~RendererComponent() = default;

void RendererComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // New materials count as shared again, so the next material() or materials() call copies them
  // even if they came from this renderer.
  instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> RendererComponent::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instanced_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    instanced_[0] = false;
  }
}

Material* RendererComponent::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  // Copying just once keeps edits made through an earlier pointer. The slot keeps the copy alive,
  // so the raw pointer may dangle once the slot is given another material.
  if (!instanced_[0]) {
    materials_[0] = CopyMaterial(*materials_[0]);
    instanced_[0] = true;
  }
  return materials_[0].get();
}

std::vector<std::shared_ptr<Material>> RendererComponent::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Null slots stay null and slots already copied are kept, so material() and materials() agree
    // on the first one.
    if (materials_[i] && !instanced_[i]) {
      materials_[i] = CopyMaterial(*materials_[i]);
      instanced_[i] = true;
    }
  }
  return materials_;
}

std::string RendererComponent::SortingLayerName() const {
  return SortingLayers::NameOf(sortingLayerID);
}

void RendererComponent::SetSortingLayerName(const std::string& name) {
  int id = SortingLayers::IdOf(name);
  // Checked before assigning, so a failed call leaves the layer unchanged.
  if (id < 0) throw std::invalid_argument("no sorting layer \"" + name + "\"");
  sortingLayerID = id;
}

int RendererComponent::Layer() const { return Owner().Layer(); }

Bounds RendererComponent::bounds() const { return Bounds(GetTransform().position(), Vector3()); }

void RendererComponent::GetPropertyBlock(MaterialPropertyBlock& out, int slot) const {
  // Shifts slots to block indexes: -1 gives 0, the whole renderer, and slot 2 gives 3. Anything
  // below -1 is taken as -1.
  const std::size_t index = static_cast<std::size_t>(std::max(slot, -1) + 1);
  out = index < blocks_.size() ? blocks_[index] : MaterialPropertyBlock();
}

void RendererComponent::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
  const std::size_t index = static_cast<std::size_t>(std::max(slot, -1) + 1);
  if (index >= blocks_.size()) blocks_.resize(index + 1);
  blocks_[index] = block;
}

bool RendererComponent::HasPropertyBlock() const {
  return std::any_of(blocks_.begin(), blocks_.end(),
                     [](const MaterialPropertyBlock& b) { return !b.IsEmpty(); });
}

const Material* RendererComponent::WithBlocks(const Material& material, int slot) const {
  const MaterialPropertyBlock* whole = blocks_.empty() ? nullptr : &blocks_[0];
  const std::size_t own = static_cast<std::size_t>(slot) + 1;
  const MaterialPropertyBlock* forSlot = own < blocks_.size() ? &blocks_[own] : nullptr;
  // With no values to apply the material itself is returned, which spares a copy and keeps its
  // identity for the draw.
  if ((!whole || whole->IsEmpty()) && (!forSlot || forSlot->IsEmpty())) return &material;
  // Cleared on the first blocked draw of a new frame only: items made earlier in the same frame
  // still hold raw pointers to these copies.
  if (blockFrame_ != Time::FrameCount()) {
    blockFrame_ = Time::FrameCount();
    blockMaterials_.clear();
  }
  std::shared_ptr<Material> drawn = CopyMaterial(material);
  // The whole renderer's block goes first so that the slot's own values win.
  if (whole) whole->ApplyTo(*drawn);
  if (forSlot) forSlot->ApplyTo(*drawn);
  blockMaterials_.push_back(drawn);
  return drawn.get();
}

DrawItem RendererComponent::MakeItem(const Mesh* mesh, int subMesh,
                                     const Material* material) const {
  DrawItem item;
  item.mesh = mesh;
  item.subMesh = subMesh;
  // The sub-mesh index doubles as the block slot.
  item.material = material ? WithBlocks(*material, subMesh) : nullptr;
  item.matrix = GetTransform().localToWorldMatrix();
  item.sortingLayer = SortingLayers::OrderOf(sortingLayerID);
  item.sortingOrder = sortingOrder;
  item.layer = Layer();
  return item;
}

void RendererComponent::OnEnable() { GraphicsRegistry::Renderers().Add(this); }
void RendererComponent::OnDisable() {
  GraphicsRegistry::Renderers().Remove(this);
  if (batched_) StaticBatching::Invalidate(*this);
}

// The Transient properties are second views of data already described through sharedMaterials and
// sortingLayerID.
void RendererComponent::Describe(TypeBuilder<RendererComponent>& type) {
  type.Name("Engine.Renderer")
      .Base<Component>()
      .Abstract()
      .Property("sharedMaterials", &RendererComponent::sharedMaterials,
                &RendererComponent::SetSharedMaterials)
      .Property("sharedMaterial", &RendererComponent::sharedMaterial,
                &RendererComponent::SetSharedMaterial)
      .Attr("Transient")
      .Field("sortingLayerID", &RendererComponent::sortingLayerID)
      .Field("castShadows", &RendererComponent::castShadows)
      .Field("receiveShadows", &RendererComponent::receiveShadows)
      .Property("sortingLayerName", &RendererComponent::SortingLayerName,
                &RendererComponent::SetSortingLayerName)
      .Attr("Transient")
      .Field("sortingOrder", &RendererComponent::sortingOrder)
      .Field("isStatic", &RendererComponent::isStatic)
      .Property("bounds", &RendererComponent::bounds);
}

}  // namespace Engine

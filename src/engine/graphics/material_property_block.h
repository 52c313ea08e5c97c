#pragma once
// Values that one renderer draws with over its materials' own, for the whole renderer or for one
// material slot, without making a material of its own: a tint or a scrolling offset per object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace Engine {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Set(name, std::move(value));
  }
  // The value set under the name, or null.
  const Material::Value* Get(std::string_view name) const;
  bool IsEmpty() const { return properties_.empty(); }
  void Clear() { properties_.clear(); }
  // In the order first set.
  const std::vector<Material::Property>& Properties() const { return properties_; }
  // Writes every value into a material.
  void ApplyTo(Material& material) const;

 private:
  void Set(std::string_view name, Material::Value value);
  std::vector<Material::Property> properties_;
};

}  // namespace Engine

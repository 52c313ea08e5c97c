/*
 * Keeps named values in a list searched from the front, and replays them onto a material through
 * its typed setters.
 */
#include "engine/graphics/material_property_block.h"

#include <type_traits>
#include <variant>

namespace Engine {

const Material::Value* MaterialPropertyBlock::Get(std::string_view name) const {
  for (const Material::Property& p : properties_)
    if (p.name == name) return &p.value;
  return nullptr;
}

void MaterialPropertyBlock::Set(std::string_view name, Material::Value value) {
  for (Material::Property& p : properties_) {
    if (p.name == name) {
      // Replacing in place keeps each name unique and in its first position.
      p.value = std::move(value);
      return;
    }
  }
  properties_.push_back({std::string(name), std::move(value)});
}

void MaterialPropertyBlock::ApplyTo(Material& material) const {
  for (const Material::Property& p : properties_) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The stored type picks the setter at compile time. A type added to Material::Value
          // without a line here would be skipped silently.
          if constexpr (std::is_same_v<V, float>) material.SetFloat(p.name, v);
          if constexpr (std::is_same_v<V, Vector4>) material.SetVector(p.name, v);
          if constexpr (std::is_same_v<V, Color>) material.SetColor(p.name, v);
          if constexpr (std::is_same_v<V, std::shared_ptr<Texture>>) material.SetTexture(p.name, v);
        },
        p.value);
  }
}

}  // namespace Engine

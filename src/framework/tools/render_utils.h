#pragma once
// One shared set of per-renderer material overrides, reused as scratch by every caller: fill it,
// change values, write it back, and keep nothing in it between calls. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace Lumora {

// Material property values that override a renderer's material without copying it.
class PropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Engine::Vector4 value) { Set(name, value); }
  void SetColor(std::string_view name, Engine::Color value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Engine::Texture> value) {
    Set(name, std::move(value));
  }
  // The value set under the name, or null.
  const Engine::Material::Value* Get(std::string_view name) const;
  bool IsEmpty() const { return properties_.empty(); }
  void Clear() { properties_.clear(); }
  // In the order first set.
  const std::vector<Engine::Material::Property>& Properties() const { return properties_; }
  // Writes every override into a material (a renderer's own copy, or a test's).
  void ApplyTo(Engine::Material& material) const;

 private:
  void Set(std::string_view name, Engine::Material::Value value);
  std::vector<Engine::Material::Property> properties_;
};

namespace RenderUtils {
// Made on first use, then the same block for the whole run.
PropertyBlock& MPB();
}  // namespace RenderUtils

}  // namespace Lumora

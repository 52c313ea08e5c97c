#include "framework/tools/render_utils.h"

#include <variant>

namespace Lumora {

const Engine::Material::Value* PropertyBlock::Get(std::string_view name) const {
  for (const auto& p : properties_) {
    if (p.name == name) return &p.value;
  }
  return nullptr;
}

void PropertyBlock::Set(std::string_view name, Engine::Material::Value value) {
  for (auto& p : properties_) {
    if (p.name == name) {
      p.value = std::move(value);
      return;
    }
  }
  properties_.push_back({std::string(name), std::move(value)});
}

void PropertyBlock::ApplyTo(Engine::Material& material) const {
  for (const auto& p : properties_) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, float>) material.SetFloat(p.name, v);
          if constexpr (std::is_same_v<V, Engine::Vector4>) material.SetVector(p.name, v);
          if constexpr (std::is_same_v<V, Engine::Color>) material.SetColor(p.name, v);
          if constexpr (std::is_same_v<V, std::shared_ptr<Engine::Texture>>) {
            material.SetTexture(p.name, v);
          }
        },
        p.value);
  }
}

namespace RenderUtils {
PropertyBlock& MPB() {
  static PropertyBlock block;
  return block;
}
}  // namespace RenderUtils

}  // namespace Lumora

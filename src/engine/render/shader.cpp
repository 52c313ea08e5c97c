/*
 * Holds every shader description in one constant table, looked up by name or by kind. The
 * pointers, references and span handed out point into that table, so they stay valid for the whole
 * run.
 */
#include "engine/render/shader.h"

#include <array>

namespace Engine {
namespace {

// In the order of ShaderKind.
constexpr std::array<Shader, 7> kShaders = {
    Shader("Unlit/Color", ShaderKind::UnlitColor, RenderQueue::kGeometry, BlendMode::Opaque),
    Shader("Unlit/Texture", ShaderKind::UnlitTexture, RenderQueue::kGeometry, BlendMode::Opaque),
    Shader("Lit/VertexColor", ShaderKind::Lit, RenderQueue::kGeometry, BlendMode::Opaque),
    Shader("Sprite", ShaderKind::Sprite, RenderQueue::kTransparent, BlendMode::Alpha),
    Shader("UI", ShaderKind::UI, RenderQueue::kTransparent, BlendMode::Alpha),
    Shader("Particles", ShaderKind::Particle, RenderQueue::kTransparent, BlendMode::Alpha),
    Shader("Text", ShaderKind::Text, RenderQueue::kTransparent, BlendMode::Alpha),
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  for (const Shader& s : kShaders) {
    if (s.name_ == name) return &s;
  }
  return nullptr;
}

// The kind is the index, so a new kind needs its entry at the same place in the table: Sprite has
// the value 3 and picks the fourth.
const Shader& Shader::Get(ShaderKind kind) { return kShaders[std::size_t(kind)]; }

std::span<const Shader> Shader::All() { return kShaders; }

}  // namespace Engine

#pragma once
// The game's fixed set of shaders. Each has a name that content refers to, a default render
// queue and blending, and the material properties it reads: "_Color" (a tint) everywhere and
// "_MainTex" (a texture, white when unset) everywhere but "Unlit/Color".

#include <span>
#include <string_view>

namespace Engine {

// Render queues: opaque geometry draws first, front to back; from kAlphaQueueStart on,
// everything blends and draws back to front.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaQueueStart = 2501;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };

enum class ShaderKind { UnlitColor, UnlitTexture, Lit, Sprite, UI, Particle, Text };

class Shader {
 public:
  // The shader of a name such as "Lit/VertexColor"; null when there is none.
  static const Shader* Find(std::string_view name);
  static const Shader& Get(ShaderKind kind);
  static std::span<const Shader> All();

  std::string_view Name() const { return name_; }
  ShaderKind Kind() const { return kind_; }
  int DefaultRenderQueue() const { return queue_; }
  BlendMode DefaultBlend() const { return blend_; }
  // Lit shaders read the frame's sun, sky and spot light.
  bool Lit() const { return kind_ == ShaderKind::Lit; }
  bool Textured() const { return kind_ != ShaderKind::UnlitColor; }

  constexpr Shader(std::string_view name, ShaderKind kind, int queue, BlendMode blend)
      : name_(name), kind_(kind), queue_(queue), blend_(blend) {}

 private:
  std::string_view name_;
  ShaderKind kind_;
  int queue_;
  BlendMode blend_;
};

}  // namespace Engine

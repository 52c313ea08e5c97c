#pragma once
// How a surface looks: one of our shaders and the values it reads, by property name. Materials
// are shared by many draws; two draws with the same material can be batched into one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

class Material {
 public:
  using Value = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;
  struct Property {
    std::string name;
    Value value;
  };

  explicit Material(const Shader& shader = Shader::Get(ShaderKind::UnlitColor));
  // Looks the shader up by name; throws std::invalid_argument for an unknown one.
  explicit Material(std::string_view shaderName);

  std::string name;

  const Shader& GetShader() const { return *shader_; }
  void SetShader(const Shader& shader);

  // A property that was never set reads as the zero value of its kind (white for "_Color").
  void SetColor(std::string_view property, Color value) { Set(property, value); }
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { Set(property, value); }
  float GetFloat(std::string_view property) const;
  void SetVector(std::string_view property, Vector4 value) { Set(property, value); }
  Vector4 GetVector(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
  // In the order first set.
  const std::vector<Property>& Properties() const { return properties_; }

  // The common "_Color" and "_MainTex".
  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", texture); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  // The shader's queue unless set; setting -1 goes back to the shader's.
  int RenderQueue() const { return queue_ >= 0 ? queue_ : shader_->DefaultRenderQueue(); }
  void SetRenderQueue(int queue) { queue_ = queue; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  bool Transparent() const { return RenderQueue() >= RenderQueue::kAlphaQueueStart; }
  // Draws with alpha blending in the transparent queue, or back to opaque.
  void SetTransparent(bool on);

  // Whether the two draw alike but for "_Color": the same shader, state, keywords and other
  // values. A batch can then carry each one's colour in its vertices.
  bool MatchesExceptMainColor(const Material& other) const;

  // Unique for each material, for sorting and batching without looking at addresses.
  std::uint64_t Id() const { return id_; }

 private:
  void Set(std::string_view property, Value value);
  const Value* Find(std::string_view property) const;

  const Shader* shader_;
  std::vector<Property> properties_;
  std::vector<std::string> keywords_;
  int queue_ = -1;
  BlendMode blend_;
  std::uint64_t id_;
};

}  // namespace Engine

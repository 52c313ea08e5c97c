/*
 * Stores a material's shader choice, draw state and a short list of named values. Each typed
 * setter goes through Set and each getter through Find, so a name appears once and holds whichever
 * type was set last. Reading a name as another type gives a default, except that Color and Vector4
 * convert into each other. The shader is held by pointer and must outlive the material.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

std::uint64_t nextId = 1;

const Shader& ShaderNamed(std::string_view name) {
  const Shader* shader = Shader::Find(name);
  if (!shader) throw std::invalid_argument("no shader named \"" + std::string(name) + "\"");
  return *shader;
}

}  // namespace

Material::Material(const Shader& shader)
    : shader_(&shader), blend_(shader.DefaultBlend()), id_(nextId++) {}

// The lookup runs first, so an unknown name throws before an id is taken.
Material::Material(std::string_view shaderName) : Material(ShaderNamed(shaderName)) {}

// Blending returns to the new shader's default, dropping an earlier SetBlend; properties, keywords
// and a queue set by hand stay.
void Material::SetShader(const Shader& shader) {
  shader_ = &shader;
  blend_ = shader.DefaultBlend();
}

void Material::Set(std::string_view property, Value value) {
  for (Property& p : properties_) {
    if (p.name == property) {
      p.value = std::move(value);
      return;
    }
  }
  properties_.push_back(Property{std::string(property), std::move(value)});
}

const Material::Value* Material::Find(std::string_view property) const {
  for (const Property& p : properties_) {
    if (p.name == property) return &p.value;
  }
  return nullptr;
}

Color Material::GetColor(std::string_view property) const {
  if (const Value* v = Find(property)) {
    if (auto* c = std::get_if<Color>(v)) return *c;
    if (auto* x = std::get_if<Vector4>(v)) return Color(x->x, x->y, x->z, x->w);
  }
  return property == "_Color" ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0);
}

float Material::GetFloat(std::string_view property) const {
  const Value* v = Find(property);
  auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : 0.0f;
}

Vector4 Material::GetVector(std::string_view property) const {
  if (const Value* v = Find(property)) {
    if (auto* x = std::get_if<Vector4>(v)) return *x;
    if (auto* c = std::get_if<Color>(v)) return Vector4(c->r, c->g, c->b, c->a);
  }
  return Vector4();
}

// A null texture is stored too: GetTexture then gives null, yet HasProperty is true.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Set(property, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const Value* v = Find(property);
  auto* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr;
  return t ? *t : nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

bool Material::MatchesExceptMainColor(const Material& other) const {
  if (shader_ != other.shader_ || RenderQueue() != other.RenderQueue() || blend_ != other.blend_ ||
      keywords_ != other.keywords_) {
    return false;
  }
  auto covered = [](const Material& a, const Material& b) {
    return std::all_of(a.properties_.begin(), a.properties_.end(), [&](const Property& p) {
      if (p.name == "_Color") return true;
      const Value* theirs = b.Find(p.name);
      return theirs && *theirs == p.value;
    });
  };
  // Checked both ways, since one pass misses extras: if only other sets _MainTex, the first pass
  // can succeed and the second fails. Keywords must also match in the order they were enabled, and
  // textures match by pointer.
  return covered(*this, other) && covered(other, *this);
}

void Material::SetTransparent(bool on) {
  if (on) {
    blend_ = BlendMode::Alpha;
    // A queue already in the transparent range is kept, so custom ordering there survives.
    if (!Transparent()) queue_ = RenderQueue::kTransparent;
  } else {
    blend_ = BlendMode::Opaque;
    if (Transparent()) queue_ = RenderQueue::kGeometry;
  }
}

}  // namespace Engine

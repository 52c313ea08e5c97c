#include "engine/render/frame_signature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace Engine {
namespace {

// An FNV-1a step taken a word at a time, since a busy frame feeds it tens of kilobytes: the
// digest only tells one frame from the next, within one run.
class Digest {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      Mix(word);
    }
    for (; i < size; ++i) Mix(p[i]);
  }
  template <class T>
  void Value(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&value, sizeof value);
  }
  void Text(const std::string& text) {
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  void Resource(const GpuResource* resource) {
    Value(resource ? resource->ResourceId() : 0);
    Value(resource ? resource->Version() : 0u);
  }
  std::uint64_t Result() const { return hash_; }

 private:
  void Mix(std::uint64_t value) {
    hash_ ^= value;
    hash_ *= 1099511628211ull;
    hash_ ^= hash_ >> 32;  // the product carries low bits up; this brings high ones down
  }

  std::uint64_t hash_ = 14695981039346656037ull;
};

struct ValueDigest {
  Digest& d;
  void operator()(float v) { d.Value(v); }
  void operator()(const Vector4& v) { d.Value(v); }
  void operator()(const Color& v) { d.Value(v); }
  void operator()(const std::shared_ptr<Texture>& t) { d.Resource(t.get()); }
};

void Add(Digest& d, const Material& m) {
  d.Value(&m.GetShader());  // shaders live as long as the process, one object each
  d.Value(m.RenderQueue());
  d.Value(m.Blend());
  for (const Material::Property& p : m.Properties()) {
    d.Text(p.name);
    d.Value(p.value.index());
    std::visit(ValueDigest{d}, p.value);
  }
  for (const std::string& keyword : m.Keywords()) d.Text(keyword);
}

void Add(Digest& d, const Camera& c) {
  d.Value(c.transform);
  d.Value(c.orthographic), d.Value(c.fieldOfView), d.Value(c.orthographicSize);
  d.Value(c.nearClipPlane), d.Value(c.farClipPlane), d.Value(c.clearFlags);
  d.Value(c.backgroundColor), d.Value(c.rect), d.Value(c.cullingMask), d.Value(c.depth);
  d.Value(c.screenSpace);
  d.Resource(c.targetTexture.get());
}

void Add(Digest& d, const Lighting& l) {
  // Field by field: padding bytes hold whatever was there before.
  d.Value(l.sun.direction), d.Value(l.sun.color), d.Value(l.sun.intensity);
  d.Value(l.ambientSky), d.Value(l.ambientGround);
  for (const SpotLight& s : l.spots) {
    d.Value(s.enabled), d.Value(s.position), d.Value(s.direction), d.Value(s.color);
    d.Value(s.intensity), d.Value(s.range), d.Value(s.spotAngle), d.Value(s.innerSpotAngle);
  }
}

}  // namespace

std::optional<std::uint64_t> FrameSignature(const Frame& frame) {
  Digest d;
  for (const Camera& c : frame.cameras) {
    if (c.onRenderImage) return std::nullopt;
    Add(d, c);
  }
  Add(d, frame.lighting);
  d.Value(frame.items.size());
  for (const DrawItem& item : frame.items) {
    d.Resource(item.mesh);
    d.Value(item.subMesh);
    d.Value(item.matrix);
    d.Value(item.sortingLayer), d.Value(item.sortingOrder), d.Value(item.layer);
    d.Value(item.screenSpace);
    d.Value(item.material ? item.material->Id() : 0);
    if (item.material) Add(d, *item.material);
  }
  return d.Result();
}

}  // namespace Engine

#pragma once
// Many small pictures packed into a few large textures, so that sprites drawn together share a
// texture, and so a material, and batch into one draw.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace Engine {

class Atlas {
 public:
  // The sprite of a name; null when there is none.
  const Sprite* Find(const std::string& name) const;
  // In the order added.
  const std::vector<Sprite>& Sprites() const { return sprites_; }
  const std::vector<std::shared_ptr<Texture2D>>& Pages() const { return pages_; }

 private:
  friend class AtlasBuilder;
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
};

class AtlasBuilder {
 public:
  struct Options {
    int pageSize = 2048;  // the largest page, in pixels on each side
    int padding = 2;      // pixels between pictures, filled with their edge pixels
  };

  AtlasBuilder() = default;
  explicit AtlasBuilder(Options options) : options_(options) {}

  // Adds a picture under a unique name; pivot, pixels per unit and border carry over to the
  // sprite. Throws std::invalid_argument for a name used twice or a picture that cannot fit on
  // a page.
  void Add(const std::string& name, std::shared_ptr<const Texture2D> picture,
           Vector2 pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f,
           Vector4 border = Vector4());
  // Packs everything added, tallest first, into as few pages as it can.
  Atlas Build() const;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const Texture2D> picture;
    Vector2 pivot;
    float pixelsPerUnit;
    Vector4 border;
  };
  Options options_;
  std::vector<Entry> entries_;
};

}  // namespace Engine

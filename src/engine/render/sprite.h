#pragma once
// A picture cut from a texture: its region in pixels, its pivot, how many pixels make one world
// unit, and the borders that stay unstretched when it is drawn sliced (nine-slice panels).

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine {

class Mesh;
class Texture2D;

struct Sprite {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;                            // pixels from the texture's bottom left
  Vector2 pivot = Vector2(0.5f, 0.5f);  // as a fraction of rect
  float pixelsPerUnit = 100.0f;
  Vector4 border;  // left, bottom, right, top, in pixels

  // The size in world units.
  Vector2 Size() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
  // The region in uv, 0 to 1 over the texture.
  Rect UvRect() const;
  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

namespace SpriteGeometry {

// Appends one quad of the sprite at its own size around its pivot, in sub-mesh 0.
void AppendSimple(Mesh& mesh, const Sprite& sprite, Color color, Vector2 offset = Vector2());
// Appends a nine-slice panel of the given size in world units with its bottom left at offset:
// corners keep their size (shrunk evenly when the panel is smaller than the two borders), edges
// stretch along, the middle both ways.
void AppendSliced(Mesh& mesh, const Sprite& sprite, Vector2 size, Color color,
                  Vector2 offset = Vector2());

}  // namespace SpriteGeometry
}  // namespace Engine

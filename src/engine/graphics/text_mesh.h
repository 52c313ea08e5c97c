#pragma once
// A label in the world (a price over a stall, a name over a head): text laid out by the render
// module's text renderer into a texture, drawn on a quad that faces along the object's forward
// axis, sorted with the other 2D draws.

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/graphics/renderer_component.h"
#include "engine/render/mesh.h"
#include "engine/render/text_renderer.h"

namespace Engine {

class TextMesh : public RendererComponent {
 public:
  std::string text;
  float fontSize = 48.0f;       // pixels of the label's texture
  float characterSize = 0.01f;  // world units for one pixel of the texture
  Color color = Color::white;
  // A rim around the glyphs, so that the label reads on any ground; none while the width is 0.
  Color outlineColor = Color::black;
  float outlineWidth = 0.0f;  // pixels of the label's texture
  TextAlignment alignment = TextAlignment::Center;
  Vector2 anchor = Vector2(0.5f, 0.5f);  // the point of the text's box at the object's origin
  std::string font = "Quicksand";
  bool bold = true;

  Bounds bounds() const override;
  void Collect(const DrawContext& context, std::vector<DrawItem>& out) override;

  static void Describe(TypeBuilder<TextMesh>& type);
  // The one text renderer that world labels share.
  static TextRenderer& SharedTextRenderer();

 private:
  void Rebuild();

  Mesh mesh_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<const TextLayout> layout_;
  std::string builtText_;
  float builtSize_ = 0, builtCharacter_ = 0;
  Color builtColor_, builtOutlineColor_;
  float builtOutlineWidth_ = 0;
  Vector2 builtAnchor_;
  bool built_ = false;
};

}  // namespace Engine

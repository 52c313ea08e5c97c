/*
 * Draws text as a textured quad, with optional copies behind it for a rim. The settings are public
 * fields without setters, so Collect compares them with the values of the last build and calls
 * Rebuild on a difference. Rebuild has the shared text renderer lay out the text, sizes and
 * anchors a temporary sprite around the resulting texture, and appends its quads to the mesh. The
 * layout is kept as a member along with the material that draws its texture.
 */
#include "engine/graphics/text_mesh.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

TextRenderer& TextMesh::SharedTextRenderer() {
  static TextRenderer renderer;
  return renderer;
}

void TextMesh::Rebuild() {
  // Set before the early return below, so a label with nothing to draw is not rebuilt in each
  // frame.
  built_ = true;
  builtText_ = text;
  builtSize_ = fontSize;
  builtCharacter_ = characterSize;
  builtColor_ = color;
  builtOutlineColor_ = outlineColor;
  builtOutlineWidth_ = outlineWidth;
  builtAnchor_ = anchor;
  mesh_.Clear();
  TextStyle style;
  style.font = font;
  style.size = fontSize;
  style.color = Color::white;  // tinted by the vertex colour, so a colour change needs no redraw
  style.alignment = alignment;
  style.bold = bold;
  layout_ = text.empty() ? nullptr : SharedTextRenderer().Render(text, style);
  if (!layout_ || !layout_->texture) return;
  const Texture2D& texture = *layout_->texture;
  Sprite sprite;
  sprite.texture = layout_->texture;
  sprite.rect = Rect(0, 0, float(texture.Width()), float(texture.Height()));
  // The inverse of units per pixel: a characterSize of 0.01 gives 100 pixels per unit, so a
  // texture 200 pixels wide spans 2 units.
  sprite.pixelsPerUnit = 1.0f / characterSize;
  // The anchor is a point of the text's box, which sits inside the texture.
  const Rect& box = layout_->logicalRect;
  // With a texture 100 wide and a text box from 10 with width 60, an anchor of 0.5 gives (10 + 30)
  // / 100 = 0.4.
  sprite.pivot = Vector2((box.x + anchor.x * box.width) / float(texture.Width()),
                         (box.y + anchor.y * box.height) / float(texture.Height()));
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // Copies in the rim's colour pushed out eight ways and drawn first, fading with the text.
    Color rim = outlineColor;
    // A rim of alpha 0.8 around text of alpha 0.5 is drawn at 0.4.
    rim.a *= color.a;
    const float reach = outlineWidth * characterSize;
    for (int i = 0; i < 8; ++i) {
      // Steps of 45 degrees, starting to the right.
      const float angle = float(i) * Mathf::PI / 4;
      SpriteGeometry::AppendSimple(mesh_, sprite, rim,
                                   Vector2(std::cos(angle), std::sin(angle)) * reach);
    }
  }
  // Appended last, so that the text's quad follows the rim's in the mesh and lies over it.
  SpriteGeometry::AppendSimple(mesh_, sprite, color);
  if (!material_) material_ = std::make_shared<Material>(Shader::Get(ShaderKind::Text));
  // The material is made once, but each rebuild may bring another texture.
  material_->SetMainTexture(layout_->texture);
}

Bounds TextMesh::bounds() const {
  // Measured on the mesh as Collect last built it.
  return TransformBounds(mesh_.GetBounds(), GetTransform().localToWorldMatrix());
}

void TextMesh::Collect(const DrawContext&, std::vector<DrawItem>& out) {
  if (text != builtText_ || fontSize != builtSize_ || characterSize != builtCharacter_ ||
      !(color == builtColor_) || !(anchor == builtAnchor_) ||
      !(outlineColor == builtOutlineColor_) || outlineWidth != builtOutlineWidth_ || !built_)
    Rebuild();
  if (!layout_ || !material_) return;
  out.push_back(MakeItem(&mesh_, 0, material_.get()));
}

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Name("Engine.TextMesh")
      .Base<RendererComponent>()
      .Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("color", &TextMesh::color)
      .Field("outlineColor", &TextMesh::outlineColor)
      .Field("outlineWidth", &TextMesh::outlineWidth)
      .Field("alignment", &TextMesh::alignment)
      .Field("anchor", &TextMesh::anchor)
      .Field("font", &TextMesh::font)
      .Field("bold", &TextMesh::bold);
}

}  // namespace Engine

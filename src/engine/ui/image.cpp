/*
 * Builds the mesh of a picture from its sprite: a nine-slice grid when it is sliced and has
 * borders, a partial shape when it is filled, otherwise one quad. The aspect correction applies to
 * the last two only, as a sliced panel stretches to its whole rectangle. Drawing, sizing and
 * layout share one conversion from sprite pixels to canvas units, so a change to it must be made
 * in all three.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

std::shared_ptr<Texture> Image::mainTexture() const {
  return sprite ? std::shared_ptr<Texture>(sprite->texture) : nullptr;
}

Rect Image::DrawRect(const Rect& r) const {
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
  float aspect = sprite->rect.width / sprite->rect.height;
  Rect out = r;
  // The rectangle is too wide for the sprite, so height decides: a 200 by 100 sprite in a 300 by
  // 100 rectangle is drawn 200 wide, moved in by 50. The lower bound on the height avoids dividing
  // by zero.
  if (r.width / std::max(r.height, 1e-6f) > aspect) {
    out.width = r.height * aspect;
    out.x = r.x + (r.width - out.width) * 0.5f;
  } else {
    out.height = r.width / aspect;
    out.y = r.y + (r.height - out.height) * 0.5f;
  }
  return out;
}

void Image::OnPopulateMesh(UiMesh& mesh) {
  Rect rect = rectTransform().rect();
  Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
  // A sliced picture without a border, or without a sprite, falls through to the plain quad.
  bool sliced = type == Type::Sliced && sprite && sprite->HasBorder();
  if (sliced) return PopulateSliced(mesh, rect, uv);
  if (type == Type::Filled) return PopulateFilled(mesh, DrawRect(rect), uv);
  mesh.AddQuad(DrawRect(rect), uv, color);
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r, const Rect& uv) const {
  // Borders in canvas units; shrunk evenly when the rectangle is smaller than two of them.
  float unit = (sprite->pixelsPerUnit / 100.0f) * pixelDensity;
  Vector4 b = sprite->border / std::max(unit, 1e-6f);
  // Borders of 20 on each side in a rectangle 30 wide scale by 30 / 40 to 15 each, so they meet
  // without crossing.
  float sx = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-6f));
  float sy = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-6f));
  float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
  float tw = sprite->texture ? float(sprite->texture->Width()) : sprite->rect.width;
  float th = sprite->texture ? float(sprite->texture->Height()) : sprite->rect.height;
  const Vector4& p = sprite->border;
  // The cuts in the texture use the unscaled border in pixels, so a shrunken corner shows its
  // whole art squeezed, not cropped.
  float us[4] = {uv.xMin(), uv.xMin() + p.x / tw, uv.xMax() - p.z / tw, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + p.y / th, uv.yMax() - p.w / th, uv.yMax()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // Borders that meet leave a middle cell of no size, which adds nothing to the mesh.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.AddQuad(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                   Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
    }
  }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& r, const Rect& uv) const {
  ImageFill::Append(mesh, r, uv, color, fillMethod, fillOrigin, fillAmount_, fillClockwise);
}

void Image::SizeToSprite() {
  if (!sprite) return;
  float unit = (sprite->pixelsPerUnit / 100.0f) * pixelDensity;
  RectTransform& r = rectTransform();
  // The anchors are brought together first so that the size delta alone gives the size, whatever
  // the parent's. A 200 by 100 sprite at 100 pixels a unit and density 2 becomes 100 by 50.
  r.SetAnchorMax(r.anchorMin());
  r.SetSizeDelta(Vector2(sprite->rect.width, sprite->rect.height) / std::max(unit, 1e-6f));
}

float Image::PreferredSize(int axis) {
  if (!sprite) return 0.0f;
  float unit = (sprite->pixelsPerUnit / 100.0f) * pixelDensity;
  return (axis == 0 ? sprite->rect.width : sprite->rect.height) / std::max(unit, 1e-6f);
}

// The fill amount is registered with its setter, so values written through the description are
// clamped too.
void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("imageType", &Image::type)  // "type" names the component class in content
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("pixelDensity", &Image::pixelDensity)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

}  // namespace Engine

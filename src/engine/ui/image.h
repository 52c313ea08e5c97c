#pragma once
// A picture in the interface: a sprite drawn whole, as a nine-slice panel that keeps its corners,
// or filled part way (a bar, or a clock-like sweep for cooldowns). Without a sprite it is a plain
// rectangle of its colour.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin reads as one of these, by fill method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  // Simple and filled pictures keep the sprite's shape, centred in the rectangle.
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Sliced borders are the sprite's pixels over this (at 100 pixels a unit, one pixel a unit).
  float pixelDensity = 1.0f;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  void OnPopulateMesh(UiMesh& mesh) override;
  std::shared_ptr<Texture> mainTexture() const override;
  void SizeToSprite() override;
  float PreferredSize(int axis) override;

  static void Describe(TypeBuilder<Image>& type);

 private:
  Rect DrawRect(const Rect& rect) const;
  void PopulateSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
  void PopulateFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const;

  float fillAmount_ = 1.0f;
};

namespace ImageFill {

// The part of a rectangle that a fill covers, as a convex polygon (or two for a radial sweep past
// a half turn), uv mapped over the rectangle.
void Append(UiMesh& mesh, const Rect& rect, const Rect& uv, Color color, Image::FillMethod method,
            int origin, float amount, bool clockwise);

}  // namespace ImageFill
}  // namespace Engine

#pragma once
// The base of everything that draws in a canvas: a colour, whether it takes pointer hits, and the
// triangles it draws in its own rectangle. The canvas gathers them in hierarchy order, so later
// siblings draw on top and are hit first.

#include <memory>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component, public LayoutSource {
 public:
  Color color = Color::white;
  // Takes pointer hits; decorations turn it off so that what lies below is pressed.
  bool raycastTarget = true;
  // Left, bottom, right, top: positive values shrink the hit area.
  Vector4 raycastPadding;
  // A graphic with its own material draws apart from the batch.
  std::shared_ptr<Material> material;

  RectTransform& rectTransform() const;
  // The canvas it draws in, or null outside any.
  Canvas* canvas() const;
  float CanvasScale() const;

  // Fills the mesh in local units, the pivot at the origin. The default is a quad of the
  // rectangle in the colour.
  virtual void OnPopulateMesh(UiMesh& mesh);
  // The texture the mesh samples; null is plain white.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Labels move to whole pixels so their texels stay sharp.
  virtual bool SnapToPixels() const { return false; }
  // True when the screen point hits: inside the rectangle less the padding.
  virtual bool Raycast(Vector2 screen) const;
  virtual void SizeToSprite() {}

  // Transitions fade a tint that multiplies the colour (a button's press, a hidden check mark)
  // from where it is now to the target over the duration, in real or game time.
  void FadeTint(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void FadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The tint at this moment of its fade.
  Color CurrentTint() const;

  void OnLoaded() override;

  static void Describe(TypeBuilder<Graphic>& type);

 private:
  void StartFade(Color target, float duration, bool ignoreTimeScale);

  Color tintFrom_ = Color::white, tintTo_ = Color::white;
  double fadeStart_ = 0.0;
  float fadeDuration_ = 0.0f;
  bool fadeUnscaled_ = true;
};

}  // namespace Engine

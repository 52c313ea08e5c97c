/*
 * Gives graphics their rectangle, a hit test and a tint that can fade. A fade is stored as two
 * colours, a start time and a duration, and CurrentTint works out the colour when asked, so no
 * update step is needed. Both fade methods end in StartFade, which replaces whatever fade was
 * running.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform& Graphic::rectTransform() const { return Owner().GetOrAddComponent<RectTransform>(); }

void Graphic::OnLoaded() { (void)rectTransform(); }

Canvas* Graphic::canvas() const {
  Canvas* c = Owner().GetComponentInParent<Canvas>(true);
  // This is the outermost canvas, even when a nearer one sorts on its own.
  return c ? &c->RootCanvas() : nullptr;
}

float Graphic::CanvasScale() const {
  Canvas* c = canvas();
  return c ? c->ScaleFactor() : 1.0f;
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
  mesh.AddQuad(rectTransform().rect(), Rect(0, 0, 1, 1), color);
}

bool Graphic::Raycast(Vector2 screen) const {
  const RectTransform& r = rectTransform();
  Vector2 local = r.ScreenToLocal(screen);
  Rect area = r.rect();
  // Padding moves the edges inwards, x and y at the minimum sides, z and w at the maximum ones;
  // with a width of 0 to 100, x = 10 and z = 20 leave 10 to 80.
  return local.x >= area.xMin() + raycastPadding.x && local.y >= area.yMin() + raycastPadding.y &&
         local.x <= area.xMax() - raycastPadding.z && local.y <= area.yMax() - raycastPadding.w;
}

Color Graphic::CurrentTint() const {
  if (fadeDuration_ <= 0.0f) return tintTo_;
  double now = fadeUnscaled_ ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
  float t = float((now - fadeStart_) / double(fadeDuration_));
  return Color::Lerp(tintFrom_, tintTo_, t);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
  // Read before the other fields change, since CurrentTint depends on them; a fade that interrupts
  // another thus starts from the colour showing now.
  tintFrom_ = CurrentTint();
  tintTo_ = target;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fadeStart_ = ignoreTimeScale ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
}

void Graphic::FadeTint(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Takes the alpha the last fade was heading for, not the one showing now, so an interrupted
  // alpha fade still reaches its end, over the new duration.
  if (!useAlpha) target.a = tintTo_.a;
  StartFade(target, duration, ignoreTimeScale);
}

void Graphic::FadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = tintTo_;
  target.a = alpha;
  StartFade(target, duration, ignoreTimeScale);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Component>()
      .Abstract()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("material", &Graphic::material)
      .Method("SizeToSprite", &Graphic::SizeToSprite);
}

}  // namespace Engine

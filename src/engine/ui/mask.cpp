/*
 * Works out the screen rectangle that a clipper cuts its children to, which RectMask then narrows
 * by its padding.
 */
#include "engine/ui/mask.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Rect Clipper::ClipRect() const { return Owner().GetOrAddComponent<RectTransform>().ScreenRect(); }

Rect RectMask::ClipRect() const {
  Rect r = Clipper::ClipRect();
  RectTransform& rt = Owner().GetOrAddComponent<RectTransform>();
  Rect local = rt.rect();
  // Padding is in canvas units but the clip rectangle is in pixels: a 200 wide element drawn 400
  // pixels wide has sx 2, so a padding of 10 takes off 20 pixels.
  float sx = local.width != 0 ? r.width / local.width : 1.0f;
  float sy = local.height != 0 ? r.height / local.height : 1.0f;
  return Rect::MinMaxRect(r.xMin() + padding.x * sx, r.yMin() + padding.y * sy,
                          r.xMax() - padding.z * sx, r.yMax() - padding.w * sy);
}

void RectMask::Describe(TypeBuilder<RectMask>& type) {
  type.Base<Component>().Field("padding", &RectMask::padding);
}

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Base<Component>().Field("showGraphic", &Mask::showGraphic);
}

}  // namespace Engine

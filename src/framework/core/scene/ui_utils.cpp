/*
 * Works out where a scroll view must stand for a point of an element to meet a point of its
 * viewport. The overloads narrow step by step: named pivots become normalised points, those become
 * positions inside each rectangle, and the last function turns the positions into a scroll value.
 * Nothing here moves the view; the caller gets the value back to apply.
 */
#include "framework/core/scene/ui_utils.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "framework/util/math_3d_utils.h"
#include "framework/util/rect_extensions.h"

namespace Lumora::UIUtils {

Engine::Vector2 CalculateScrollNormalized(Engine::ScrollRect& scroll,
                                          Engine::RectTransform& element, RectPivot scrollPivot,
                                          RectPivot viewPivot, bool clamped,
                                          Engine::Vector2 viewOffset) {
  return CalculateScrollNormalized(scroll, element, RectPivotsExt::NormalizedPosition(scrollPivot),
                                   RectPivotsExt::NormalizedPosition(viewPivot), clamped,
                                   viewOffset);
}

Engine::Vector2 CalculateScrollNormalized(Engine::ScrollRect& scroll,
                                          Engine::RectTransform& element,
                                          Engine::Vector2 scrollPivot, Engine::Vector2 viewPivot,
                                          bool clamped, Engine::Vector2 viewOffset) {
  // Checked here as well as in the last function, because the viewport's rectangle is read on the
  // next line.
  if (!scroll.viewport || !scroll.content) return scroll.normalizedPosition();
  const Engine::Vector2 scrollPos = MathExtensions::InnerLerp(scroll.viewport->rect(), scrollPivot);
  // The offset is in the element's local units and is taken off before the change to viewport
  // space.
  const Engine::Vector2 viewPos = MathExtensions::InnerLerp(element.rect(), viewPivot) - viewOffset;
  return CalculateScrollNormalizedFromPosition(scroll, element, scrollPos, viewPos, clamped);
}

Engine::Vector2 CalculateScrollNormalizedFromPosition(Engine::ScrollRect& scroll,
                                                      Engine::RectTransform& element,
                                                      Engine::Vector2 scrollPos,
                                                      Engine::Vector2 viewPos, bool clamped) {
  Engine::Vector2 result = scroll.normalizedPosition();
  if (!scroll.viewport || !scroll.content) return result;
  Engine::RectTransform& viewport = *scroll.viewport;
  Engine::RectTransform& content = *scroll.content;
  // The point and the content's centre are both brought into viewport space, where they can be
  // compared with the viewport's rectangle.
  const Engine::Vector3 view =
      Math3DUtils::ChildToParentMatrix(element.GetTransform(), viewport.GetTransform(), true, false)
          .MultiplyPoint(Engine::Vector3{viewPos.x, viewPos.y, 0});
  const Engine::Vector2 c = content.rect().center();
  const Engine::Vector3 contentCentre =
      Math3DUtils::ChildToParentMatrix(content.GetTransform(), viewport.GetTransform(), true, false)
          .MultiplyPoint(Engine::Vector3{c.x, c.y, 0});
  const Engine::Rect port = viewport.rect();
  const Engine::Rect inner = content.rect();
  // Content that fits the viewport along an axis has nothing to scroll there: that axis keeps
  // its position, as one that does not scroll.
  if (const float range = inner.width - port.width; scroll.horizontal && range > 0) {
    // Only the distance from the content's centre counts, so the current scroll cancels out for an
    // element that moves with the content. With a viewport 100 wide, content 300 wide and the
    // point 50 right of centre, range is 200, and aiming at the viewport's middle gives 50 / 200 +
    // 0.5 = 0.75.
    result.x = (view.x - contentCentre.x) / range +
               (0.5f - (scrollPos.x - (port.xMin() + port.width / 2)) / range);
  }
  if (const float range = inner.height - port.height; scroll.vertical && range > 0) {
    result.y = (view.y - contentCentre.y) / range +
               (0.5f - (scrollPos.y - (port.yMin() + port.height / 2)) / range);
  }
  // A point too near the content's edge cannot reach its goal: -0.25 becomes 0. Clamping also
  // covers an axis that kept its position.
  if (clamped) {
    result.x = std::clamp(result.x, 0.0f, 1.0f);
    result.y = std::clamp(result.y, 0.0f, 1.0f);
  }
  return result;
}

}  // namespace Lumora::UIUtils

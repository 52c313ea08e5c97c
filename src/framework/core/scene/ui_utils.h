#pragma once
// The normalised scroll position that brings a point of a UI element under a chosen point of a
// scroll view's viewport.

#include "engine/base/vector.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/util/rect_pivot.h"

namespace Lumora::UIUtils {

Engine::Vector2 CalculateScrollNormalized(Engine::ScrollRect& scroll,
                                          Engine::RectTransform& element, RectPivot scrollPivot,
                                          RectPivot viewPivot, bool clamped = true,
                                          Engine::Vector2 viewOffset = {});
// Pivots as normalised points of the viewport's and the element's rectangles.
Engine::Vector2 CalculateScrollNormalized(Engine::ScrollRect& scroll,
                                          Engine::RectTransform& element,
                                          Engine::Vector2 scrollPivot, Engine::Vector2 viewPivot,
                                          bool clamped = true, Engine::Vector2 viewOffset = {});
// scrollPos in the viewport's rectangle, viewPos in the element's. Along an axis where the
// content is no larger than the viewport there is nothing to scroll: it keeps its position.
Engine::Vector2 CalculateScrollNormalizedFromPosition(Engine::ScrollRect& scroll,
                                                      Engine::RectTransform& element,
                                                      Engine::Vector2 scrollPos,
                                                      Engine::Vector2 viewPos, bool clamped = true);

}  // namespace Lumora::UIUtils

/*
 * Converts the safe area from pixels to fractions of the screen and sets them as the anchors of
 * the owner's RectTransform.
 */
#include "framework/core/widgets/safe_area.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

using namespace Engine;

namespace Lumora {

void SafeArea::OnCreate() {
  uiRect = Owner().GetComponent<RectTransform>();
  safeArea = UiScreen::SafeArea();
  Vector2Int screen = UiScreen::Size();
  float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
  // On a 1000 × 2000 screen, a safe area with y = 100 and height 1800 gives vertical anchors of
  // 0.05 and 0.95. Anchors are relative to the parent, so the parent has to cover the whole
  // screen.
  minAnchor = Vector2(safeArea.x / w, safeArea.y / h);
  maxAnchor = Vector2((safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h);
  if (!uiRect) return;
  uiRect->SetAnchorMin(minAnchor);
  uiRect->SetAnchorMax(maxAnchor);
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
  type.Name("SafeArea")
      .Base<Component>()
      .Constructor<>()
      .Field("minAnchor", &SafeArea::minAnchor)
      .Field("maxAnchor", &SafeArea::maxAnchor)
      .Method("UpdateBannerView", &SafeArea::UpdateBannerView);
}

}  // namespace Lumora

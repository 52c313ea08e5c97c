#pragma once
// Fits a UI rectangle to the device's safe area once, when it is created, so that nothing sits
// under a notch or a rounded corner.

#include "engine/base/object.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}

namespace Lumora {

class SafeArea : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> uiRect;
  Engine::Rect safeArea;
  Engine::Vector2 minAnchor;
  Engine::Vector2 maxAnchor;

  void OnCreate() override;
  // Does nothing: a banner does not change the safe area.
  void UpdateBannerView() {}

  static void Describe(Engine::TypeBuilder<SafeArea>& type);
};

}  // namespace Lumora

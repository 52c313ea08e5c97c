#pragma once
// The scene component of the SDK's native-ad view: a close button and a slot for the live view.
// Nothing sets or reads them yet; a native-ad format would.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Korvo {

class MediationNativeAdsView : public Engine::Component {
 public:
  static Engine::Ref<MediationNativeAdsView> INSTANCE;
  Engine::Ref<Engine::Button> btnClose;

  static void Describe(Engine::TypeBuilder<MediationNativeAdsView>& type);
};

}  // namespace Korvo

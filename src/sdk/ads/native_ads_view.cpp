/*
 * Defines the shared view slot, which starts out empty, and registers the component for reflection
 * with its close button as a named field.
 */
#include "sdk/ads/native_ads_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"

namespace Korvo {

Engine::Ref<MediationNativeAdsView> MediationNativeAdsView::INSTANCE;

void MediationNativeAdsView::Describe(Engine::TypeBuilder<MediationNativeAdsView>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("btnClose",
                                                       &MediationNativeAdsView::btnClose);
}

}  // namespace Korvo

/*
 * Connects the two buttons of a privacy popup to their actions and holds the continuation that the
 * splash passes in. Show with a continuation stores and runs it without showing the popup; the
 * Continue button records the consent and runs the stored one.
 */
#include "sdk/scenes/popup_privacy.h"

#include "engine/base/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "sdk/korvo_config.h"
#include "sdk/services/device_services.h"

using namespace Engine;

namespace Korvo {

void PopupPrivacy::OnCreate() {
  if (btnOpenPrivacy) btnOpenPrivacy->onClick.Add(this, &PopupPrivacy::OpenPrivacy);
  if (btnContinue) btnContinue->onClick.Add(this, &PopupPrivacy::Continue);
}

void PopupPrivacy::OpenPrivacy() {
  // Any studio other than Vesk gets the Pellwyn page.
  bool vesk = KorvoConfig::CONFIG().studio == GameStudio::Vesk;
  DeviceServices::OpenUrl(vesk ? privacyUrlVesk : privacyUrlPellwyn);
}

void PopupPrivacy::Continue() {
  // The flag is set before the continuation runs, so code called from there already reads 1.
  Preferences::SetInt(PREF_SHOW_PRIVACY, 1);
  if (actionContinue) actionContinue();
}

void PopupPrivacy::Show(std::function<void()> continuation) {
  actionContinue = std::move(continuation);
  if (actionContinue) actionContinue();
}

void PopupPrivacy::Describe(TypeBuilder<PopupPrivacy>& type) {
  type.Base<PopupBase>()
      .Constructor<>()
      .Field("btnContinue", &PopupPrivacy::btnContinue)
      .Field("btnOpenPrivacy", &PopupPrivacy::btnOpenPrivacy)
      .Field("privacyUrlPellwyn", &PopupPrivacy::privacyUrlPellwyn)
      .Field("privacyUrlVesk", &PopupPrivacy::privacyUrlVesk)
      .Method("CheckNeedShow", &PopupPrivacy::CheckNeedShow);
}

}  // namespace Korvo

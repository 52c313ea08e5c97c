/*
 * Offers _addAmount of booster in return for a rewarded ad: LoadData writes the amount into the
 * localized text, and OnClaim leaves both the grant and the closing to the ad's callback.
 */
#include "game/popups/booster_popup.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/label.h"
#include "game/data/celebs.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/popups/popup_sound.h"
#include "game/popups/rewarded_ad.h"

using namespace Engine;

namespace Mirou {

void BoosterPopup::LoadData() {
  if (_onXDayTxt)
    _onXDayTxt->SetText(Format(LocalizeManagerExtensions::GetLocalizeValue(_onXDay), _addAmount));
}

void BoosterPopup::OnClaim() {
  PopupSound::Click();
  // The callback may run after the popup is gone, so it captures a Ref that can be tested instead
  // of a bare this.
  Ref<BoosterPopup> self = this;
  // The ad's parameter and the log name the button differently.
  RewardedAd::Show("BoosterPopup_OnClaimBtn", "BoosterPopup_ClaimBtn", [self] {
    if (!self) return;
    // Granted before HidePopup, while the popup that holds the amount is still open.
    UniverseController::Data().BoosterManager()->AddBooster(self->_addAmount);
    self->HidePopup();
  });
}

void BoosterPopup::CloseWithSound() { PopupSound::CloseWithSound(*this); }

void BoosterPopup::Describe(TypeBuilder<BoosterPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_addAmount", &BoosterPopup::_addAmount)
      .Field("_onXDayTxt", &BoosterPopup::_onXDayTxt)
      .Method("OnClaim", &BoosterPopup::OnClaim)
      .Method("CloseWithSound", &BoosterPopup::CloseWithSound);
}

}  // namespace Mirou

/*
 * Pays out coins for a rewarded ad while a business day runs. LoadData subscribes to the day's end
 * and writes the offer; OnClaim, the close button and the day's end each drop that subscription.
 * The coins are added only in the callback handed to the ad, which also hides the popup.
 */
#include "game/popups/investor_popup.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/label.h"
#include "game/data/currency.h"
#include "game/data/level_utils.h"
#include "game/day/level_controller.h"
#include "game/day/ui_controller.h"
#include "game/popups/popup_sound.h"
#include "game/popups/rewarded_ad.h"

namespace Mirou {

// Grows with the map number: map 3 offers 3 * 1000 = 3000.
int InvestorPopup::Offer() { return LevelUtils::LevelMap() * 1000; }

void InvestorPopup::LoadData() {
  const auto* level = std::any_cast<LevelController*>(&Data());
  // Uses the old _levelController, so it must come before the new one is stored; otherwise a
  // repeated showing would leave the earlier handler registered.
  Unsubscribe();
  _levelController = level ? *level : nullptr;
  if (_levelController) _levelController->OnEndLevel.Add(this, &InvestorPopup::Level_EndLevel);
  if (_moneyText) _moneyText->SetText(Engine::Format("{0}$", Offer()));
}

void InvestorPopup::Unsubscribe() {
  if (_levelController) _levelController->OnEndLevel.Remove(this, &InvestorPopup::Level_EndLevel);
}

void InvestorPopup::OnClaim() {
  PopupSound::Click();
  // From here on the day's end no longer closes the popup.
  Unsubscribe();
  // The ad's callback runs later, when the popup may be gone, so it holds a reference and tests it
  // first.
  Engine::Ref<InvestorPopup> self = this;
  RewardedAd::Show("ShopPopup_OnClaimBtn", "InvestorPopup_ClaimBtn", [self] {
    if (!self) return;
    // Worked out again when the callback runs, from the map number at that moment.
    const int offer = Offer();
    if (self->_levelController)
      self->_levelController->UIController->InvokeSetCurrencyVisual(offer);
    CurrencyExtensions::PlusValue(CurrencyType::Coin, offer, false);
    self->HidePopup();
  });
}

void InvestorPopup::CloseWithSound() {
  Unsubscribe();
  PopupSound::CloseWithSound(*this);
}

void InvestorPopup::Level_EndLevel(EndLevelType) {
  Unsubscribe();
  HidePopup();
}

void InvestorPopup::Describe(Engine::TypeBuilder<InvestorPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_moneyText", &InvestorPopup::_moneyText)
      .Method("OnClaim", &InvestorPopup::OnClaim)
      .Method("CloseWithSound", &InvestorPopup::CloseWithSound)
      .Method("Level_EndLevel", &InvestorPopup::Level_EndLevel);
}

}  // namespace Mirou

/*
 * Runs the staff popup: builds its cards once, draws candidates for the day and carries out hiring
 * and unlocking. The staff manager holds the slots and the slot cards point at them, so an action
 * changes that shared state first and then calls Populate to redraw. Premium refresh and unlocking
 * act from the rewarded ad's callback, while a free refresh and a hire act within the click.
 */
#include "game/popups/staff_popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/data/level_utils.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/day/staff_controller.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"
#include "game/popups/rewarded_ad.h"
#include "game/popups/staff_cards.h"

using namespace Engine;

namespace Mirou {

namespace {

StaffManagerCSO& Staff() { return *UniverseController::Data().StaffManager(); }

}  // namespace

void StaffPopup::LoadData() {
  // The pointer form of any_cast gives null for data of another type instead of throwing; the
  // popup then works without a controller, and Hire skips the notification.
  const auto* controller = std::any_cast<std::shared_ptr<StaffController>>(&Data());
  _staffController = controller ? *controller : nullptr;
  // Unlocks are checked before the cards are made or redrawn, so that they show the present state.
  Staff().CheckingUnlocked();
  Initialize();
  // Opening again on the same day keeps the candidates, with hired ones still hidden; a changed
  // day draws a new set.
  if (_currentDay == LevelUtils::LevelDay()) {
    Populate();
  } else {
    _currentDay = LevelUtils::LevelDay();
    Refresh(false);
  }
}

void StaffPopup::Initialize() {
  if (_initialized) return;
  _initialized = true;
  const std::vector<Ref<StaffSlotCSO>>& slots = Staff().StaffSlots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Ref<StaffItem> item = PopupCards::Make<StaffItem>(_staffItemPrefab, _staffsContainer);
    if (!item) continue;
    item->Initialize(slots[i], Staff().GetAvatarSprite(*slots[i]), [this, i] { Unlock(i); });
    _staffItems.push_back(item);
  }
  for (int i = 0; i < CandidateCount; ++i)
    if (Ref<CandidateItem> item =
            PopupCards::Make<CandidateItem>(_candidateItemPrefab, _candidatesContainer))
      _candidateItems.push_back(item);
}

void StaffPopup::Refresh(bool isPremium) {
  for (std::size_t i = 0; i < _candidateItems.size(); ++i) {
    CandidateItem* item = _candidateItems[i].Get();
    if (!item) continue;
    // A hire hides its card, so a refresh has to show it again.
    item->Owner().SetActive(true);
    item->Initialize(Staff().GetRandomStaff(isPremium), [this, i] { Hire(i); });
  }
  Populate();
}

void StaffPopup::Populate() {
  for (const Ref<StaffItem>& item : _staffItems)
    if (item) item->Populate();
  for (const Ref<CandidateItem>& item : _candidateItems)
    if (item) item->Populate();
}

void StaffPopup::OnFreeRefresh() {
  PopupSound::Click();
  Refresh(false);
}

void StaffPopup::OnPremiumRefresh() {
  PopupSound::Click();
  // The ad can outlast the popup, so the callback holds a Ref and tests it before use.
  Ref<StaffPopup> self = this;
  RewardedAd::Show("StaffPopup_PremiumRefresh", "StaffPopup_PremiumRefresh", [self] {
    if (self) self->Refresh(true);
  });
}

void StaffPopup::Hire(std::size_t index) {
  PopupSound::Click();
  CandidateItem* item = index < _candidateItems.size() ? _candidateItems[index].Get() : nullptr;
  if (!item || !item->Staff()) return;
  // A refused hire ends here with the card still on offer.
  if (!Staff().CanHireStaff(*item->Staff())) return;
  Staff().HireNewStaff(item->Staff());
  if (_staffController) _staffController->InvokeHireStaff();
  item->Owner().SetActive(false);
  // Redraws the slot cards, so the new member appears at once.
  Populate();
}

void StaffPopup::Unlock(std::size_t index) {
  Ref<StaffPopup> self = this;
  RewardedAd::Show("StaffPopup_UnlockSlot", "StaffPopup_UnlockSlot", [self, index] {
    // The popup and the card are checked here because this runs when the ad is over, not during
    // the click.
    if (!self || index >= self->_staffItems.size() || !self->_staffItems[index]) return;
    // The card refers to the manager's own slot object, so this unlocks it there and not merely on
    // the card.
    if (StaffSlotCSO* slot = self->_staffItems[index]->Slot()) slot->Unlocked = true;
    self->Populate();
  });
}

void StaffPopup::CloseWithSound() { PopupSound::CloseWithSound(*this); }

void StaffPopup::Describe(TypeBuilder<StaffPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_staffItemPrefab", &StaffPopup::_staffItemPrefab)
      .Field("_candidateItemPrefab", &StaffPopup::_candidateItemPrefab)
      .Field("_staffsContainer", &StaffPopup::_staffsContainer)
      .Field("_candidatesContainer", &StaffPopup::_candidatesContainer)
      .Property("_staffItems", &StaffPopup::StaffItems)
      .Property("_candidateItems", &StaffPopup::CandidateItems)
      .Method("OnFreeRefresh", &StaffPopup::OnFreeRefresh)
      .Method("OnPremiumRefresh", &StaffPopup::OnPremiumRefresh)
      .Method("CloseWithSound", &StaffPopup::CloseWithSound);
}

}  // namespace Mirou

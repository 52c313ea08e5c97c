/*
 * Offers bulk orders while a business day runs and turns the chosen one into a delivery for the
 * customer controller. LoadData takes the level controller from the popup's data, listens for the
 * day's end and fills the cards; each card's two buttons lead to Take. Taking, closing and the
 * day's end each unsubscribe before hiding, so no handler outlasts the showing it was added for.
 */
#include "game/popups/delivery_popup.h"

#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/universe_controller.h"
#include "game/day/business_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"

using namespace Engine;

namespace Mirou {

void DeliveryItem::Initialize(int quantity, int cost, std::shared_ptr<Sprite> avatar,
                              std::function<void()> onSelected, std::function<void()> onX2) {
  if (_avatar) _avatar->sprite = std::move(avatar);
  if (_rewardText) _rewardText->SetText(Format("{0}", cost));
  if (_quantityText) _quantityText->SetText(Format("{0}", quantity));
  // ReplaceClick drops the card's earlier listener first, so filling a card again does not stack
  // actions and one tap takes one order.
  PopupCards::ReplaceClick(_confirmBtn, this, std::move(onSelected));
  PopupCards::ReplaceClick(_x2Btn, this, std::move(onX2));
}

void DeliveryItem::Describe(TypeBuilder<DeliveryItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_confirmBtn", &DeliveryItem::_confirmBtn)
      .Field("_x2Btn", &DeliveryItem::_x2Btn)
      .Field("_rewardText", &DeliveryItem::_rewardText)
      .Field("_quantityText", &DeliveryItem::_quantityText)
      .Field("_avatar", &DeliveryItem::_avatar);
}

void DeliveryPopup::LoadData() {
  // Has to run while _levelController still points to the previous showing's controller; after the
  // assignment below, the old handler could no longer be removed.
  Unsubscribe();
  const auto* level = std::any_cast<LevelController*>(&Data());
  _levelController = level ? *level : nullptr;
  // There is no cup price and no day to listen to, so no card is filled.
  if (!_levelController) return;
  _levelController->OnEndLevel.Add(this, &DeliveryPopup::Level_EndLevel);
  const int price = _levelController->ProductController->BusinessController->PricePerCup;
  const DeliverySO& delivery = *UniverseController::Data().LevelManager()->Configs->Delivery;
  for (std::size_t i = 0; i < _deliveryItems.size(); ++i) {
    if (!_deliveryItems[i]) continue;
    // The card's place in the list picks its quantity from the delivery table, so reordering the
    // cards changes their offers.
    const int quantity = delivery.GetDeliveryConfig(static_cast<int>(i));
    // A delivered cup pays double the shop price: at 5 a cup, an order of 3 pays 5 * 2 * 3 = 30,
    // and the card's second button pays 60.
    const int reward = price * 2 * quantity;
    std::shared_ptr<Sprite> avatar;
    if (!_customerAvatars.empty())
      avatar = _customerAvatars[static_cast<std::size_t>(
          Random::Range(0, static_cast<int>(_customerAvatars.size())))];
    // The actions stay on the buttons after this call, so they hold a reference that they test
    // before use. Quantity and reward are copied, which fixes the offer at what the card shows.
    Ref<DeliveryPopup> self = this;
    _deliveryItems[i]->Initialize(
        quantity, reward, avatar,
        [self, quantity, reward] {
          if (self) self->Take(quantity, reward);
        },
        [self, quantity, reward] {
          if (self) self->Take(quantity, reward * 2);
        });
  }
}

// Both buttons of a card end here; only the reward passed in differs.
void DeliveryPopup::Take(int quantity, int reward) {
  auto config = std::make_shared<DeliveryConfig>();
  config->Quantity = quantity;
  config->Reward = reward;
  // Done first, so that a day's end set off by what follows cannot call back into this popup.
  Unsubscribe();
  if (_levelController) _levelController->CustomerController->InvokeAddDelivery(config);
  HidePopup();
  PopupSound::Click();
}

void DeliveryPopup::Unsubscribe() {
  if (_levelController) _levelController->OnEndLevel.Remove(this, &DeliveryPopup::Level_EndLevel);
}

void DeliveryPopup::CloseWithSound() {
  Unsubscribe();
  PopupSound::CloseWithSound(*this);
}

// The kind of day's end makes no difference: the offers lapse either way, and no click sound is
// played.
void DeliveryPopup::Level_EndLevel(EndLevelType) {
  Unsubscribe();
  HidePopup();
}

void DeliveryPopup::Describe(TypeBuilder<DeliveryPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_deliveryItems", &DeliveryPopup::_deliveryItems)
      .Field("_customerAvatars", &DeliveryPopup::_customerAvatars)
      .Method("CloseWithSound", &DeliveryPopup::CloseWithSound)
      .Method("Level_EndLevel", &DeliveryPopup::Level_EndLevel);
}

}  // namespace Mirou

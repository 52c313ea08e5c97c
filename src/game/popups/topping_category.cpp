/*
 * Builds one card for each topping the topping manager lists and sells it for coins.
 * ToppingCategory makes the cards once and hands each a callback; a press on a card comes back
 * through it to Unlock, which marks the topping, takes the coins and redraws the whole tab. The
 * cards keep no price or state of their own: Populate reads both from the ToppingCSO, so a change
 * there shows only after the next Populate.
 */
#include "game/popups/topping_category.h"

#include "engine/base/number_text.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/currency.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"
#include "game/popups/shop_cards.h"

using namespace Engine;

namespace Mirou {

namespace {

std::string Localized(const std::string& key) {
  return LocalizeManagerExtensions::GetLocalizeValue(key);
}

double Coins() { return CurrencyExtensions::GetValue(CurrencyType::Coin); }

}  // namespace

// Populate comes last because it returns at once while _toppingCSO is null. The icon is set here
// and not in Populate, so later redraws leave it alone.
void ToppingItem::Initialize(Ref<ToppingCSO> toppingCSO, std::function<void()> onSelected) {
  _toppingCSO = toppingCSO;
  if (_icon && _toppingCSO) _icon->sprite = _toppingCSO->Icon;
  // The press handler captures the particles and the callback rather than the card, so it reads no
  // member of the card when it runs.
  Ref<ParticleSystem> particles = _upgradeParticles;
  ShopCards::BindPress(_selectBtn, this, _icon, [particles, onSelected = std::move(onSelected)] {
    if (particles) particles->Play();
    if (onSelected) onSelected();
  });
  Populate();
}

void ToppingItem::Populate() {
  if (!_toppingCSO) return;
  const ToppingCSO& topping = *_toppingCSO;
  const bool unlocked = topping.Unlocked;
  if (_titleText) _titleText->SetText(Localized(topping.LocalizeID));
  if (_costText) _costText->SetText(Format("{0}$", topping.UnlockedCost));
  // The localized text is itself the format, so each translation can place the order, coin and
  // like rates where its grammar needs them.
  if (_descriptionText)
    _descriptionText->SetText(Format(Localized(topping.Description), topping.OrderRate,
                                     topping.CoinRate, topping.LikeRate));
  if (_selectBtn) _selectBtn->Owner().SetActive(!unlocked);
  if (_unlockedGO) _unlockedGO->SetActive(unlocked);
  if (_buttonBG && _backgroundState.size() >= 2)
    _buttonBG->sprite = _backgroundState[unlocked ? 0 : 1];
  // Strict, as in Unlock: with 500 coins a topping at 499 gets the first face and one at 500 the
  // second. Keep both tests the same, or the face would disagree with what a press does.
  if (_selectBtn && _buttonState.size() >= 2)
    if (Image* face = _selectBtn->Owner().GetComponent<Image>())
      face->sprite = _buttonState[topping.UnlockedCost < Coins() ? 0 : 1];
}

void ToppingItem::Describe(TypeBuilder<ToppingItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_icon", &ToppingItem::_icon)
      .Field("_titleText", &ToppingItem::_titleText)
      .Field("_descriptionText", &ToppingItem::_descriptionText)
      .Field("_costText", &ToppingItem::_costText)
      .Field("_unlockedGO", &ToppingItem::_unlockedGO)
      .Field("_buttonBG", &ToppingItem::_buttonBG)
      .Field("_backgroundState", &ToppingItem::_backgroundState)
      .Field("_buttonState", &ToppingItem::_buttonState)
      .Field("_selectBtn", &ToppingItem::_selectBtn)
      .Field("_upgradeParticles", &ToppingItem::_upgradeParticles)
      .Property("_toppingCSO", &ToppingItem::Topping)
      .Method("Populate", &ToppingItem::Populate);
}

// Appends without clearing, so a second run would double the cards; UpgradePopup::Initialize
// guards against that with its flag.
void ToppingCategory::Initialize() {
  for (const Ref<ToppingCSO>& topping : UniverseController::Data().ToppingManager()->Toppings()) {
    Ref<ToppingItem> item = PopupCards::Make<ToppingItem>(_toppingPrefab, _container);
    if (!item) continue;
    Ref<ToppingCategory> self = this;
    item->Initialize(topping, [self, topping] {
      if (self && topping) self->Unlock(*topping);
    });
    _toppingItem.push_back(item);
  }
}

void ToppingCategory::Populate() {
  const bool firstDay = LevelUtils::LevelDay() == 1;
  if (_unlockedText) _unlockedText->SetActive(firstDay);
  if (_container) _container->Owner().SetActive(!firstDay);
  // The cards are filled even while their container is hidden on the first day.
  for (const Ref<ToppingItem>& item : _toppingItem)
    if (item) item->Populate();
}

void ToppingCategory::Selected(bool state) { Owner().SetActive(state); }

void ToppingCategory::Unlock(ToppingCSO& topping) {
  if (topping.UnlockedCost < Coins()) {
    GameSound::PlaySFX("Sfx_upgrade", 1);
    topping.Unlocked = true;
    // The coins go before Populate so that the faces are judged by the new balance: after paying
    // 400 out of 600, a topping at 300 turns to the second face.
    CurrencyExtensions::MinusValue(CurrencyType::Coin, topping.UnlockedCost, true);
    Populate();
    return;
  }
  PopupSound::Click();
  ShopCards::Refuse(Localized("not-enough-money"));
}

void ToppingCategory::Describe(TypeBuilder<ToppingCategory>& type) {
  type.Base<ACategory>()
      .Constructor<>()
      .Field("_toppingPrefab", &ToppingCategory::_toppingPrefab)
      .Field("_unlockedText", &ToppingCategory::_unlockedText)
      .Property("_toppingItem", &ToppingCategory::Items);
}

}  // namespace Mirou

/*
 * Runs the tabbed spending screen and the purchase of shop upgrades. On each load UpgradePopup
 * returns to the first tab, builds categories and tabs if that is not yet done, then redraws
 * everything; a tab press only changes _currentTab and redraws. A press on an upgrade card goes
 * through the callback made in UpgradeCategory::Initialize to HandleItem, which refuses, buys or
 * asks first, and each purchase ends in Buy. Cards read their UpgradeCSO afresh on each Populate,
 * so whatever changes levels or coins must be followed by one.
 */
#include "game/popups/upgrade_popup.h"

#include "engine/base/number_text.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/kilo_formatter.h"
#include "game/data/currency.h"
#include "game/data/game_sound.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/popups/confirm_popup.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"
#include "game/popups/shop_cards.h"

using namespace Engine;

namespace Mirou {

namespace {

std::string Localized(const std::string& key) {
  return LocalizeManagerExtensions::GetLocalizeValue(key);
}

// A purchase that would leave this many coins or fewer asks first.
constexpr double ReserveCoins = 100;

}  // namespace

// The click is replaced rather than added, so the tab answers to the callback given last.
void TabButton::Initialize(bool state, std::function<void()> callback) {
  PopulateState(state);
  PopupCards::ReplaceClick(_selectButton, this, std::move(callback));
}

// The sprite and the colour are checked apart, so a tab with only one of the two lists filled
// still changes that one.
void TabButton::PopulateState(bool state) {
  const std::size_t i = state ? 0 : 1;
  if (_tabBtn && i < _tabState.size()) _tabBtn->sprite = _tabState[i];
  if (_tabTitle && i < _tabStateColor.size()) _tabTitle->color = _tabStateColor[i];
}

void TabButton::Describe(TypeBuilder<TabButton>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_tabBtn", &TabButton::_tabBtn)
      .Field("_tabTitle", &TabButton::_tabTitle)
      .Field("_tabState", &TabButton::_tabState)
      .Field("_tabStateColor", &TabButton::_tabStateColor)
      .Field("_selectButton", &TabButton::_selectButton);
}

// Registered as abstract and without a constructor, since the pure virtual methods leave nothing
// that could be created.
void ACategory::Describe(TypeBuilder<ACategory>& type) {
  type.Base<Component>()
      .Abstract()
      .Field("_categoryPanel", &ACategory::_categoryPanel)
      .Field("_container", &ACategory::_container)
      .Method("Initialize", &ACategory::Initialize)
      .Method("Populate", &ACategory::Populate)
      .Method("Selected", &ACategory::Selected);
}

// The data must be stored before Populate, which does nothing while _upgradeCSO is null.
void UpgradeItem::Initialize(Ref<UpgradeCSO> upgradeCSO, std::function<void()> onSelected) {
  _upgradeCSO = upgradeCSO;
  ShopCards::BindPress(_selectBtn, this, _icon, std::move(onSelected));
  Populate();
}

void UpgradeItem::Populate() {
  if (!_upgradeCSO) return;
  const UpgradeCSO& upgrade = *_upgradeCSO;
  const bool max = upgrade.IsMaxLevel();
  if (_icon) _icon->sprite = upgrade.Icon;
  // Levels count from 0 in the data and from 1 on the card, so Level 0 reads "lv.1". At the top
  // level the word replaces the number.
  if (_levelText) _levelText->SetText(max ? "Max" : Format("lv.{0}", upgrade.Level + 1));
  if (_titleText) _titleText->SetText(Localized(upgrade.Title));
  if (_descriptionText) _descriptionText->SetText(Localized(upgrade.Description));
  if (_costText) _costText->SetText(Lumora::KiloFormatter::ToKMB(upgrade.GetCost(), "0.##") + "$");
  // What follows concerns the button alone. At the top level its object is hidden and the sprite
  // is left as it was, as there is nothing more to buy.
  if (!_buttonBG) return;
  _buttonBG->Owner().SetActive(!max);
  if (!max && _buttonState.size() >= 2)
    _buttonBG->sprite = _buttonState[upgrade.CanUpgrade() ? 0 : 1];
}

void UpgradeItem::PlayVFX() {
  if (_upgradeParticles) _upgradeParticles->Play();
}

void UpgradeItem::Describe(TypeBuilder<UpgradeItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_icon", &UpgradeItem::_icon)
      .Field("_levelText", &UpgradeItem::_levelText)
      .Field("_titleText", &UpgradeItem::_titleText)
      .Field("_descriptionText", &UpgradeItem::_descriptionText)
      .Field("_costText", &UpgradeItem::_costText)
      .Field("_buttonBG", &UpgradeItem::_buttonBG)
      .Field("_buttonState", &UpgradeItem::_buttonState)
      .Field("_selectBtn", &UpgradeItem::_selectBtn)
      .Field("_upgradeParticles", &UpgradeItem::_upgradeParticles)
      .Property("_upgradeCSO", &UpgradeItem::Upgrade)
      .Method("Populate", &UpgradeItem::Populate)
      .Method("PlayVFX", &UpgradeItem::PlayVFX);
}

void UpgradeCategory::Initialize() {
  for (UpgradeCSO* upgrade : UniverseController::Data().UpgradeManager()->GetUpgrades()) {
    Ref<UpgradeItem> item = PopupCards::Make<UpgradeItem>(_upgradePrefab, _container);
    if (!item) continue;
    // The callback needs the card as well as the data, because Buy plays the effect on the very
    // card that was pressed. All three references are tested when it runs, which may be long after
    // this loop.
    Ref<UpgradeItem> card = item;
    Ref<UpgradeCSO> data = upgrade;
    Ref<UpgradeCategory> self = this;
    item->Initialize(data, [self, card, data] {
      if (self && card && data) self->HandleItem(*card, *data);
    });
    _upgradeItems.push_back(item);
  }
}

void UpgradeCategory::Populate() {
  for (const Ref<UpgradeItem>& item : _upgradeItems)
    if (item) item->Populate();
}

void UpgradeCategory::Selected(bool state) { Owner().SetActive(state); }

// Decides what a press leads to, in this order: nothing at the top level, a refusal when
// CanUpgrade says no, a purchase at once, or a question first. The sound comes before the tests,
// so it is heard in each case.
void UpgradeCategory::HandleItem(UpgradeItem& upgradeItem, UpgradeCSO& upgradeCSO) {
  GameSound::PlaySFX("Sfx_upgrade", 1);
  if (upgradeCSO.IsMaxLevel()) return;
  if (!upgradeCSO.CanUpgrade()) {
    ShopCards::Refuse("Not enough Money!");
    return;
  }
  // With 350 coins and a cost of 200, 150 would be left and the purchase goes straight through;
  // with 300 coins exactly 100 would be left, so the player is asked.
  const double left = CurrencyExtensions::GetValue(CurrencyType::Coin) - upgradeCSO.GetCost();
  if (left > ReserveCoins) return Buy(upgradeItem, upgradeCSO);
  auto* confirm = Lumora::PopupManager::PopupManager::Current()->ShowImmediately<ConfirmPopup>(
      Localized("ask-upgrade"));
  // Without a confirm popup nothing is bought.
  if (!confirm) return;
  Ref<UpgradeCategory> self = this;
  Ref<UpgradeItem> card = &upgradeItem;
  Ref<UpgradeCSO> data = &upgradeCSO;
  // The answer comes after this method has returned, so the callback holds references of its own
  // instead of the two parameters.
  confirm->AddCallback([self, card, data] {
    if (self && card && data) self->Buy(*card, *data);
  });
}

// Redraws the whole tab and not just the bought card, since CanUpgrade may now answer differently
// for the others.
void UpgradeCategory::Buy(UpgradeItem& upgradeItem, UpgradeCSO& upgradeCSO) {
  upgradeItem.PlayVFX();
  upgradeCSO.LevelUp();
  Populate();
}

void UpgradeCategory::Describe(TypeBuilder<UpgradeCategory>& type) {
  type.Base<ACategory>()
      .Constructor<>()
      .Field("_upgradePrefab", &UpgradeCategory::_upgradePrefab)
      .Property("_upgradeItems", &UpgradeCategory::Items);
}

// The tab is reset before Populate, which reads it, so the popup opens on the first tab whichever
// was showing when it closed.
void UpgradePopup::LoadData() {
  _currentTab = 0;
  Initialize();
  Populate();
}

void UpgradePopup::Initialize() {
  // The categories append their cards to lists, so a second pass would make each card twice.
  if (_initialized) return;
  for (const Ref<ACategory>& category : _categories)
    if (category) category->Initialize();
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i]) continue;
    // The index is captured by value: each tab keeps its own i after the loop has moved on.
    _tabs[i]->Initialize(i == 0, [this, i] {
      _currentTab = static_cast<int>(i);
      Populate();
    });
  }
  _initialized = true;
}

// Hidden categories are filled too, and a tab press comes through here, so coins spent on one tab
// are reflected on the other when it is opened.
void UpgradePopup::Populate() {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (_tabs[i]) _tabs[i]->PopulateState(static_cast<int>(i) == _currentTab);
  for (std::size_t i = 0; i < _categories.size(); ++i) {
    if (!_categories[i]) continue;
    _categories[i]->Selected(static_cast<int>(i) == _currentTab);
    _categories[i]->Populate();
  }
}

void UpgradePopup::CloseWithSound() { PopupSound::CloseWithSound(*this); }

void UpgradePopup::Describe(TypeBuilder<UpgradePopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_tabs", &UpgradePopup::_tabs)
      .Field("_categories", &UpgradePopup::_categories)
      .Property("_currentTab", &UpgradePopup::CurrentTab)
      .Method("CloseWithSound", &UpgradePopup::CloseWithSound);
}

}  // namespace Mirou

/*
 * Declares the popup, its tab buttons and the base class that each panel implements, so the popup
 * can drive its panels without knowing what they sell. UpgradePopup owns the choice of tab and
 * passes it down: PopulateState to the tabs, Selected and Populate to the categories. Initialize
 * must come before Populate at each level, since it creates the cards that Populate fills.
 */
#pragma once
// The shop's spending screen: tab buttons over category panels, the shop upgrades levelled up
// for coins on the first tab and the toppings unlocked on the second.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"
#include "game/data/upgrades.h"

namespace Engine {
class Button;
class Image;
class Label;
class ParticleSystem;
class Template;
class Transform;
struct Sprite;
}  // namespace Engine

namespace Mirou {

// Holds no selected state of its own; the popup tells it through PopulateState at each redraw.
class TabButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _tabBtn;
  Engine::Ref<Engine::Label> _tabTitle;
  // [0] selected, [1] not selected, for both.
  std::vector<std::shared_ptr<Engine::Sprite>> _tabState;
  std::vector<Engine::Color> _tabStateColor;
  Engine::Ref<Engine::Button> _selectButton;

  void Initialize(bool state, std::function<void()> callback);
  void PopulateState(bool state);

  static void Describe(Engine::TypeBuilder<TabButton>& type);
};

// One tab's panel of cards.
class ACategory : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> _categoryPanel;
  // Parent of the cards that a category makes from its prefab.
  Engine::Ref<Engine::Transform> _container;

  // Makes the cards. UpgradePopup calls it once for each category, and implementations may rely on
  // that.
  virtual void Initialize() = 0;
  // Brings the cards up to date with the data; called often, also while the panel is hidden, so it
  // must be repeatable.
  virtual void Populate() = 0;
  // Shows or hides the panel; true for one category at most, the one whose index is the current
  // tab.
  virtual void Selected(bool state) = 0;

  static void Describe(Engine::TypeBuilder<ACategory>& type);
};

class UpgradeItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Label> _levelText;
  Engine::Ref<Engine::Label> _titleText;
  Engine::Ref<Engine::Label> _descriptionText;
  Engine::Ref<Engine::Label> _costText;
  Engine::Ref<Engine::Image> _buttonBG;
  // [0] affordable, [1] not.
  std::vector<std::shared_ptr<Engine::Sprite>> _buttonState;
  Engine::Ref<Engine::Button> _selectBtn;
  Engine::Ref<Engine::ParticleSystem> _upgradeParticles;

  // onSelected runs when the card's button is pressed; the card itself never buys anything.
  void Initialize(Engine::Ref<UpgradeCSO> upgradeCSO, std::function<void()> onSelected);
  void Populate();
  void PlayVFX();
  UpgradeCSO* Upgrade() const { return _upgradeCSO.Get(); }

  static void Describe(Engine::TypeBuilder<UpgradeItem>& type);

 private:
  Engine::Ref<UpgradeCSO> _upgradeCSO;
};

class UpgradeCategory : public ACategory {
 public:
  Engine::Ref<Engine::Template> _upgradePrefab;

  void Initialize() override;
  void Populate() override;
  void Selected(bool state) override;
  // Entry point for a press on a card; it may end without a purchase or leave it to a later
  // confirmation.
  void HandleItem(UpgradeItem& upgradeItem, UpgradeCSO& upgradeCSO);
  const std::vector<Engine::Ref<UpgradeItem>>& Items() const { return _upgradeItems; }

  static void Describe(Engine::TypeBuilder<UpgradeCategory>& type);

 private:
  // Carries out the purchase without testing level or coins, so HandleItem must have done so.
  void Buy(UpgradeItem& upgradeItem, UpgradeCSO& upgradeCSO);

  std::vector<Engine::Ref<UpgradeItem>> _upgradeItems;
};

class UpgradePopup : public Lumora::PopupManager::Popup {
 public:
  // Tab i selects category i.
  std::vector<Engine::Ref<TabButton>> _tabs;
  // Matched to _tabs by position, so reordering one list means reordering the other.
  std::vector<Engine::Ref<ACategory>> _categories;

  void Initialize();
  void Populate();
  void CloseWithSound();
  int CurrentTab() const { return _currentTab; }

  static void Describe(Engine::TypeBuilder<UpgradePopup>& type);

 protected:
  void LoadData() override;

 private:
  // Set once cards and tab clicks exist; later loads then go straight to Populate.
  bool _initialized = false;
  int _currentTab = 0;
};

}  // namespace Mirou

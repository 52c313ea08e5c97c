// The upgrades popup on the game scene: buying an upgrade outright, after a confirmation or not
// at all, the last level, the topping tab's note and unlocks, and the confirmation popup itself.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/kilo_formatter.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/popups/confirm_popup.h"
#include "game/popups/topping_category.h"
#include "game/popups/upgrade_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

// Presses the popup's buttons, by click event or by screen tap, and then reads back the labels,
// the coin balance and the upgrade or topping data behind the cards. The tests hold on to the
// popup, category and card references across closing and reopening. SetCoins writes the stored
// balance directly, so a test sets it just before the press that it judges and compares Coins
// afterwards.
class UpgradePopupTest : public GameSceneTest {
 protected:
  static Lumora::PopupManager::PopupManager& Popups() {
    return *Lumora::PopupManager::PopupManager::Current();
  }
  UpgradePopup& Open() { return *Popups().ShowImmediately<UpgradePopup>({}); }
  static void SetCoins(double coins) {
    CurrencyExtensions::GetCurrency(CurrencyType::Coin).CurrentValue = coins;
  }
  static double Coins() { return CurrencyExtensions::GetValue(CurrencyType::Coin); }
  // The cast is unchecked, so the upgrades must stay first in the popup's categories and the
  // toppings second.
  static UpgradeCategory& Upgrades(UpgradePopup& popup) {
    return static_cast<UpgradeCategory&>(*popup._categories[0]);
  }
  static ToppingCategory& Toppings(UpgradePopup& popup) {
    return static_cast<ToppingCategory&>(*popup._categories[1]);
  }
};

TEST_F(UpgradePopupTest, APurchaseThatLeavesTooLittleAsksFirst) {
  UpgradePopup& popup = Open();
  UpgradeItem& card = *Upgrades(popup).Items()[0];
  UpgradeCSO& upgrade = *card.Upgrade();
  struct Case {
    double cost;
    int level;  // after the press
    bool asks;
  };
  // With 1000 coins, a cost of 899 leaves 101 and buys at once, 900 leaves 100 and asks first, and
  // 1000 equals the balance and is refused without a question.
  for (const Case& c : {Case{899, 1, false}, Case{900, 0, true}, Case{1000, 0, false}}) {
    // Each round restores the level and the coins that the round before may have changed.
    upgrade.Level = 0;
    upgrade.CostPerLevel = c.cost;
    SetCoins(1000);
    card._selectBtn->onClick.Invoke();
    EXPECT_EQ(upgrade.Level, c.level) << c.cost;
    ConfirmPopup* confirm = Showing<ConfirmPopup>();
    EXPECT_EQ(confirm != nullptr, c.asks) << c.cost;
    if (!confirm) continue;
    confirm->OnConfirmClick();
    confirm->OnConfirmClick();  // a second tap while it closes buys nothing more
    EXPECT_EQ(upgrade.Level, 1);
    EXPECT_EQ(Coins(), 100);
    // The confirmation needs time to close, or the next round would still find it showing.
    Seconds(1);
  }
  EXPECT_EQ(Coins(), 1000);  // refused: the coins must be above the cost
}

TEST_F(UpgradePopupTest, TheLastLevelReadsMaxAndBuysNothing) {
  UpgradePopup& popup = Open();
  UpgradeItem& card = *Upgrades(popup).Items()[1];
  UpgradeCSO& upgrade = *card.Upgrade();
  // The level counts from zero while the label counts from one: level 8 reads "lv.9", and the
  // purchase to level 9 reads "Max".
  upgrade.Level = 8;
  SetCoins(1e6);
  card.Populate();
  EXPECT_EQ(card._levelText->text(), "lv.9");
  card._selectBtn->onClick.Invoke();
  EXPECT_EQ(card._levelText->text(), "Max");
  EXPECT_FALSE(card._buttonBG->Owner().ActiveSelf());
  const double coins = Coins();
  // Invoking the event bypasses what is visible, so this shows that the purchase itself is refused
  // and not merely hidden.
  card._selectBtn->onClick.Invoke();
  EXPECT_EQ(upgrade.Level, 9);
  EXPECT_EQ(Coins(), coins);
}

// As a player buys: a tap on each card's green price button, found by its place on screen.
TEST_F(UpgradePopupTest, TheGreenPriceButtonBuysAndThePriceStaysInViewAtMax) {
  UpgradePopup& popup = Open();
  // A million coins is meant to keep these purchases clear of the confirmation, which would leave
  // the level unchanged right after the tap.
  SetCoins(1e6);
  Upgrades(popup).Populate();
  Seconds(1);
  Shot("upgrades");
  for (const auto& card : Upgrades(popup).Items()) {
    const int level = card->Upgrade()->Level;
    Tap(*card->_buttonBG);
    EXPECT_EQ(card->Upgrade()->Level, level + 1) << card->_titleText->text();
  }
  UpgradeItem& card = *Upgrades(popup).Items()[0];
  card.Upgrade()->Level = 8;
  card.Populate();
  Tap(*card._buttonBG);
  ASSERT_EQ(card._levelText->text(), "Max");
  // ActiveInHierarchy also takes the parents into account, so the price may not sit under the
  // button background that is hidden here.
  EXPECT_FALSE(card._buttonBG->Owner().ActiveInHierarchy());
  EXPECT_TRUE(card._costText->Owner().ActiveInHierarchy());
  EXPECT_EQ(card._costText->text(),
            Lumora::KiloFormatter::ToKMB(card.Upgrade()->GetCost(), "0.##") + "$");
  EXPECT_FALSE(card._costText->IsClipped());
  Seconds(1);
  Shot("upgrades-max");
}

TEST_F(UpgradePopupTest, ToppingsOpenAfterTheFirstDayForMoreThanTheirCost) {
  UpgradePopup& popup = Open();
  popup._tabs[1]->_selectButton->onClick.Invoke();
  EXPECT_EQ(popup.CurrentTab(), 1);
  ToppingCategory& toppings = Toppings(popup);
  EXPECT_TRUE(toppings._unlockedText->ActiveSelf());  // day 1: the note only
  EXPECT_FALSE(toppings._container->Owner().ActiveSelf());
  popup.CloseWithSound();
  Seconds(1);

  UniverseController::Data().LevelManager()->Reports->AddReport(
      std::make_shared<LevelReportDetail>());
  // The same popup object is shown again, which is why the popup and toppings references from the
  // first showing still serve.
  Open();
  EXPECT_EQ(popup.CurrentTab(), 0);  // every showing starts on the first tab
  EXPECT_TRUE(toppings._container->Owner().ActiveSelf());
  ToppingItem& card = *toppings.Items()[0];
  ToppingCSO& topping = *card.Topping();
  ASSERT_FALSE(topping.Unlocked);
  // Coins equal to the cost are refused; one coin more buys the topping and leaves a balance of 1.
  SetCoins(topping.UnlockedCost);
  card._selectBtn->onClick.Invoke();
  EXPECT_FALSE(topping.Unlocked);
  SetCoins(topping.UnlockedCost + 1);
  card._selectBtn->onClick.Invoke();
  EXPECT_TRUE(topping.Unlocked);
  EXPECT_EQ(Coins(), 1);
  EXPECT_FALSE(card._selectBtn->Owner().ActiveSelf());
  EXPECT_TRUE(card._unlockedGO->ActiveSelf());
}

TEST_F(UpgradePopupTest, CancellingAConfirmationRunsNothing) {
  ConfirmPopup& confirm = *Popups().ShowImmediately<ConfirmPopup>(std::string("Sure?"));
  int confirmed = 0;
  confirm.AddCallback([&] { ++confirmed; });
  EXPECT_EQ(confirm._titleText->text(), "Sure?");
  confirm.OnCancelClick();
  Seconds(1);
  // Checked after the wait, so a callback run during the closing would be counted too.
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Showing<ConfirmPopup>(), nullptr);
}

}  // namespace
}  // namespace ScreensTesting

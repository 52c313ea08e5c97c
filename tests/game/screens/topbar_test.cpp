// The top bar on the game scene: the coin figure follows the stored balance and slides with the
// day's payouts until the next notified change snaps it back; the day number changes only on the
// return home, a map change and a language change.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "framework/core/widgets/sliding_value.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/screens/topbar.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class TopbarTest : public GameSceneTest {
 protected:
  std::string Money() { return Find<TopbarPanelConfig>().MoneyTxt->_valueTxt->text(); }
  std::string Day() { return Find<TopbarPanelConfig>().DayTxt->text(); }
  UIController& Screens() { return *Find<LevelControllerView>().Data()->UIController; }
};

TEST_F(TopbarTest, TheCoinFigureSlidesAndSnapsBackToTheBalance) {
  PastTheIntro();  // the figure counts while it is on screen
  EXPECT_EQ(Money(), "500 $");
  Screens().InvokeSetCurrencyVisual(-200);
  Seconds(2);
  EXPECT_EQ(Money(), "300 $");
  EXPECT_EQ(CurrencyExtensions::GetValue(CurrencyType::Coin), 500);
  // A notified change of the stored coins snaps the figure to the balance, in K/M/B text.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 1000, true);
  EXPECT_EQ(Money(), "1.5K $");
  CurrencyExtensions::MinusValue(CurrencyType::Coin, 501, true);
  EXPECT_EQ(Money(), "999 $");
}

TEST_F(TopbarTest, TheDayNumberFollowsTheReturnHomeTheMapAndTheLanguage) {
  EXPECT_EQ(Day(), "Day 1");
  LevelController& level = *Find<LevelControllerView>().Data();
  level.LevelManager()->Reports->AddReport(std::make_shared<LevelReportDetail>());
  EXPECT_EQ(Day(), "Day 1");  // the day just ended keeps its number until home
  Screens().InvokeBackToHome();
  EXPECT_EQ(Day(), "Day 2");
  level.LevelManager()->Reports->ClearReport();
  level.MapController->InvokeOnMapChanged();
  EXPECT_EQ(Day(), "Day 1");
  Find<TopbarPanelConfig>().DayTxt->SetText("stale");
  LocalizeManagerExtensions::InvokeOnLanguageChanged();
  EXPECT_EQ(Day(), "Day 1");
}

}  // namespace
}  // namespace ScreensTesting

// The tutorial, news and investor popups on the game scene: a tutorial callback belongs to one
// showing and its popup plays while the game's time is frozen; the investor's offer follows the
// map and pays through the coin slide without a notified change.
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/sliding_value.h"
#include "game/data/currency.h"
#include "game/day/level_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/investor_popup.h"
#include "game/popups/news_popup.h"
#include "game/screens/topbar.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class SmallPopupsTest : public GameSceneTest {
 protected:
  template <class T>
  static T& Open(std::any data = {}) {
    return *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<T>(std::move(data));
  }
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
};

TEST_F(SmallPopupsTest, ATutorialCallbackBelongsToOneShowingAndPlaysInFrozenTime) {
  Engine::Time::SetTimeScale(0);
  int confirmed = 0;
  TutorialPopup& popup = Open<TutorialPopup>(std::string("First tip"));
  popup.AddCallback([&] { ++confirmed; });
  EXPECT_EQ(popup._titleText->text(), "First tip");
  Seconds(1);
  Open<TutorialPopup>(std::string("Second tip"));  // the first callback is gone
  popup.OnConfirmClick();
  Seconds(1);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Showing<TutorialPopup>(), nullptr);  // hidden on unscaled time
  Engine::Time::SetTimeScale(1);

  NewsPopup& news = Open<NewsPopup>();
  Seconds(1);
  Shot("news");
  news.CloseWithSound();
  Seconds(1);
  EXPECT_EQ(Showing<NewsPopup>(), nullptr);
}

TEST_F(SmallPopupsTest, TheInvestorPaysThroughTheCoinSlide) {
  PastTheIntro();  // the coin figure counts while it is on screen
  InvestorPopup& popup = Open<InvestorPopup>(&Level());
  EXPECT_EQ(popup._moneyText->text(), "1000$");
  Seconds(1);
  Shot("investor");
  // The day's end closes the offer.
  popup.Level_EndLevel(EndLevelType::OutOfTime);
  Seconds(1);
  EXPECT_EQ(Showing<InvestorPopup>(), nullptr);

  Open<InvestorPopup>(&Level());
  Seconds(1);
  popup.OnClaim();
  Seconds(4);
  EXPECT_EQ(CurrencyExtensions::GetValue(CurrencyType::Coin), 1500);
  EXPECT_EQ(Find<TopbarPanelConfig>().MoneyTxt->_valueTxt->text(), "1.5K $");
  EXPECT_EQ(Showing<InvestorPopup>(), nullptr);
}

}  // namespace
}  // namespace ScreensTesting

// The goals popup and the celebrities popup on the game scene: goal cards follow the mission's
// progress, the next-map button moves the shop on only once every goal is met and without the
// opener's close callback; celebrity cards are filled again at every showing, and fit inside
// the popup's frame at each window size.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/celebs_popup.h"
#include "game/popups/goal_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class GoalAndCelebsTest : public GameSceneTest {
 protected:
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
  static LevelManagerCSO& Levels() { return *UniverseController::Data().LevelManager(); }
  template <class T>
  static T& Open(std::any data = {}) {
    return *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<T>(std::move(data));
  }
  static void DayWithStars(double stars) {
    auto report = std::make_shared<LevelReportDetail>();
    report->AvgStars = stars;
    Levels().Reports->AddReport(report);
  }
};

TEST_F(GoalAndCelebsTest, TheNextMapOpensOnlyOnceEveryGoalIsMet) {
  GoalPopup& popup = Open<GoalPopup>(&Level());
  int closed = 0;
  popup.AddCloseCallback([&] { ++closed; });
  GoalItem& coins = *popup.goalItems[0];
  EXPECT_EQ(coins._titleText->text(), "Hold 2500 coins");
  EXPECT_EQ(coins._infoText->text(), "500 / 2500");
  EXPECT_TRUE(coins._progressingTxt->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(coins._progressBar->fillAmount(), 0.2f);

  // The coins alone are not enough: the star goal is still open.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 2500, true);
  popup.NextLevel();
  EXPECT_EQ(Levels().Progression->Current, 0);
  EXPECT_EQ(popup.unlockedImage->sprite, popup.btnState[0]);

  for (int i = 0; i < 5; ++i) DayWithStars(4);
  popup.CloseWithSound();
  popup.CloseWithSound();  // a second tap while closing
  EXPECT_EQ(closed, 1);
  Seconds(1);
  Open<GoalPopup>(&Level());
  popup.AddCloseCallback([&] { ++closed; });
  EXPECT_FALSE(popup.goalItems[0]->_progressingTxt->Owner().ActiveSelf());
  EXPECT_EQ(popup.unlockedImage->sprite, popup.btnState[1]);
  int mapChanges = 0;
  Level().MapController->OnMapChanged.Add([&] { ++mapChanges; });
  EXPECT_TRUE(popup.iconImage->Owner().ActiveSelf());  // the second map's picture
  popup.NextLevel();
  EXPECT_EQ(mapChanges, 1);
  EXPECT_EQ(Levels().Progression->Current, 1);
  EXPECT_EQ(CurrencyExtensions::GetValue(CurrencyType::Coin), 500);
  EXPECT_EQ(Levels().Reports->Reports().size(), 0u);
  Seconds(4);
  EXPECT_EQ(Showing<GoalPopup>(), nullptr);
  EXPECT_EQ(closed, 1);  // moving on does not run the opener's callback
  // On the last map there is no next map to show.
  Levels().Progression->Current = static_cast<int>(Levels().Configs->Maps.size()) - 1;
  Open<GoalPopup>(&Level());
  EXPECT_FALSE(popup.iconImage->Owner().ActiveSelf());
  EXPECT_FALSE(popup._unlockedText->Owner().ActiveSelf());
  // Its button still plays its part once the goals are met; the level manager keeps the map.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 20000, true);
  for (int i = 0; i < 5; ++i) DayWithStars(5);
  Open<GoalPopup>(&Level());
  popup.NextLevel();
  EXPECT_EQ(mapChanges, 2);
  EXPECT_EQ(Levels().Progression->Current, static_cast<int>(Levels().Configs->Maps.size()) - 1);
}

TEST_F(GoalAndCelebsTest, ACelebrityMetAfterTheFirstShowingShowsUnlocked) {
  CelebsPopup& popup = Open<CelebsPopup>();
  const auto& celebs = UniverseController::Data().CustomerManager()->CelebsManager->Celebs;
  ASSERT_EQ(popup.Items().size(), celebs.size());
  for (const auto& card : popup.Items()) {
    EXPECT_TRUE(card->_note->ActiveSelf());
    EXPECT_FALSE(card->_icon->Owner().ActiveSelf());
    EXPECT_EQ(card->_background->sprite, card->_bgState[1]);
  }
  popup.CloseWithSound();
  Seconds(1);
  celebs[0]->SignAuthorgraph();
  Open<CelebsPopup>();
  CelebsItem& met = *popup.Items()[0];
  EXPECT_FALSE(met._note->ActiveSelf());
  EXPECT_TRUE(met._authograph->Owner().ActiveSelf());
  EXPECT_EQ(met._icon->sprite, celebs[0]->Avatar);
  EXPECT_TRUE(popup.Items()[1]->_note->ActiveSelf());
  Seconds(1);
  Shot("celebs");
}

class CelebsFitTest : public GoalAndCelebsTest,
                      public testing::WithParamInterface<Engine::Vector2Int> {
 protected:
  CelebsFitTest() { screenSize = GetParam(); }
};

// A met card and the locked ones: every card within the frame, and what it shows within it.
TEST_P(CelebsFitTest, TheCardsFitInsideTheFrame) {
  UniverseController::Data().CustomerManager()->CelebsManager->Celebs[1]->SignAuthorgraph();
  CelebsPopup& popup = Open<CelebsPopup>();
  Seconds(1);
  const Engine::Vector2Int size = Engine::UiScreen::Size();
  const Engine::Rect screen(0, 0, float(size.x), float(size.y));
  const Engine::Transform* body = popup.GetTransform().Find("Body");
  ASSERT_NE(body, nullptr);
  const Engine::Rect frame = ScreenRect(*body);
  EXPECT_TRUE(Inside(screen, frame));
  ASSERT_EQ(popup.Items().size(), 6u);
  for (const Engine::Ref<CelebsItem>& card : popup.Items()) {
    const Engine::Rect rect = ScreenRect(*card);
    EXPECT_TRUE(Inside(frame, rect)) << card->Owner().Name() << " spills out of the frame";
    for (const Engine::Graphic* shown : card->Owner().GetComponentsInChildren<Engine::Graphic>())
      EXPECT_TRUE(Inside(rect, ScreenRect(*shown))) << shown->Owner().Name() << " spills out";
  }
  // The locked cards' note in every language.
  LocalizeManagerCSO& languages = *UniverseController::Data().LocalizeManager();
  for (CountryCode language : languages.GetLocalizes()) {
    languages.SetLocalize(language);
    session->RunFrame(false);
    for (const Engine::Ref<CelebsItem>& card : popup.Items())
      for (const Engine::Label* text : card->Owner().GetComponentsInChildren<Engine::Label>())
        EXPECT_TRUE(InSight(*text)) << text->text();
    if (language == CountryCode::en) Shot("celebs_" + SizeName(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CelebsFitTest, testing::ValuesIn(kScreenSizes),
                         [](const auto& size) { return SizeName(size.param); });

}  // namespace
}  // namespace ScreensTesting

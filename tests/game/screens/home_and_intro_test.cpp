// The home screen, the first run's intro and the first day's tutorial on the game scene: which
// feature buttons the map and day unlock, the booster pill and the goal bar, the goals and news
// on the return home; the intro in place of home on a fresh save, sliding home in after the
// goals; the tutorial messages, the second of which holds the game's time until it is read.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/booster_popup.h"
#include "game/popups/goal_popup.h"
#include "game/popups/news_popup.h"
#include "game/product_views/business_panel.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/intro_view.h"
#include "game/screens/topbar.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;
using Engine::Vector3;

class HomeAndIntroTest : public GameSceneTest {
 protected:
  void TearDown() override {
    // The open shop's message sets the time scale to 0, and the scale is static. A test that fails
    // before confirming the message would otherwise leave time stopped for the next test in the
    // process.
    Engine::Time::SetTimeScale(1);
    GameSceneTest::TearDown();
  }
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
  HomePanelConfig& Home() { return Find<HomePanelConfig>(); }
  static Universe& Data() { return UniverseController::Data(); }
  // Stores one finished day. The home screen tells the day from the number of reports: none means
  // day 1, one means day 2.
  static void AddDay(double stars = 3) {
    auto report = std::make_shared<LevelReportDetail>();
    report->AvgStars = stars;
    Data().LevelManager()->Reports->AddReport(report);
  }
  // Looks at the object's own active flag, not its parents', so a button counts as shown even
  // while the panel around it is hidden. Null counts as not shown.
  static bool Shown(Engine::Component* c) { return c && c->Owner().ActiveSelf(); }
};

TEST_F(HomeAndIntroTest, AFreshSaveShowsTheIntroAndConfirmingSlidesHomeIn) {
  IntroPanelConfig& intro = Find<IntroPanelConfig>();
  TopbarPanelConfig& topbar = Find<TopbarPanelConfig>();
  EXPECT_TRUE(intro.Owner().ActiveSelf());
  EXPECT_FALSE(Home().Owner().ActiveSelf());
  EXPECT_FALSE(topbar.Owner().ActiveSelf());
  Shot("intro");

  intro.ConfirmBtn->onClick.Invoke();
  EXPECT_TRUE(Data().TutorialManager()->IsDoneIntro);
  EXPECT_FALSE(intro.Owner().ActiveSelf());
  EXPECT_EQ(Showing<GoalPopup>(), nullptr);  // 0.3 s first
  // Takes the clock past the 0.3 s delay. After the close the slide is sampled at 0.2 s, when home
  // is still hidden, at 0.5 s, when both panels are on their way, and at 1.5 s, when they are at
  // rest.
  Seconds(0.5f);
  GoalPopup* goals = Showing<GoalPopup>();
  ASSERT_NE(goals, nullptr);
  goals->CloseWithSound();
  Seconds(0.2f);
  EXPECT_FALSE(Home().Owner().ActiveSelf());
  Seconds(0.3f);
  // Halfway up from below, and down from above.
  EXPECT_TRUE(Home().Owner().ActiveSelf());
  EXPECT_TRUE(topbar.Owner().ActiveSelf());
  // The bounds are loose on purpose: they hold anywhere along the slide, so the test does not
  // depend on the exact easing.
  EXPECT_LT(Home().GetTransform().localPosition().y, 0);
  EXPECT_GT(Home().GetTransform().localPosition().y, -500);
  EXPECT_GT(topbar.GetTransform().localPosition().y, 0);
  Seconds(1);
  EXPECT_EQ(Home().GetTransform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(topbar.GetTransform().localPosition(), Vector3(0, 0, 0));
  Shot("home-day-1");

  // Set up again with the intro done, the view only hides the panel.
  IntroView& view = Find<IntroView>();
  // The view is taken down before it is set up a second time, and the panel is switched on by hand
  // so that Setup has something to hide.
  view.Teardown();
  intro.Owner().SetActive(true);
  view.Setup(Level().UIController);
  EXPECT_FALSE(intro.Owner().ActiveSelf());
  EXPECT_TRUE(Home().Owner().ActiveSelf());
}

TEST_F(HomeAndIntroTest, TheFeatureButtonsFollowTheMapAndTheDay) {
  PastTheIntro();
  HomeUIView& view = Find<HomeUIView>();
  struct Case {
    int map;  // 0-based
    int days;
    bool report, upgrade, booster, staff, celebs, keep;
  };
  // Report and upgrade need a finished day, whatever the map. Booster, staff and the keep-recipe
  // toggle need the second map, whatever the day. Celebs needs either one, so it is missing only
  // on the first map's first day.
  for (const Case c : {Case{0, 0, false, false, false, false, false, false},
                       Case{0, 1, true, true, false, false, true, false},
                       Case{1, 0, false, false, true, true, true, true},
                       Case{1, 2, true, true, true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "map index " << c.map << ", days " << c.days);
    Data().LevelManager()->Progression->Current = c.map;
    // Clears the days of the case before, which would otherwise add to this one's.
    Data().LevelManager()->Reports->ClearReport();
    for (int i = 0; i < c.days; ++i) AddDay();
    // Despite its name this also shows buttons: report is hidden in the first case and must be
    // back in the second.
    view.HideButtons();
    HomePanelConfig& home = Home();
    EXPECT_TRUE(Shown(home.MakeMirouBtn.Get()));
    EXPECT_TRUE(Shown(home.GoalBtn.Get()));
    EXPECT_EQ(Shown(home.ReportBtn.Get()), c.report);
    EXPECT_EQ(Shown(home.UpgradeBtn.Get()), c.upgrade);
    EXPECT_EQ(Shown(home.BoosterBtn.Get()), c.booster);
    EXPECT_EQ(Shown(home.StaffBtn.Get()), c.staff);
    EXPECT_EQ(Shown(home.CelebsBtn.Get()), c.celebs);
    EXPECT_EQ(Shown(home.KeepRecipeToggle.Get()), c.keep);
  }
  Shot("home-map-2");
  // Moving on to the third map (day 1 again) hides what day 1 locks again.
  Data().LevelManager()->Progression->Current = 2;
  Data().LevelManager()->Reports->ClearReport();
  // The view is not called directly here: it has to update the buttons by itself when the map
  // change is announced.
  Level().MapController->InvokeOnMapChanged();
  EXPECT_FALSE(Shown(Home().ReportBtn.Get()));
  EXPECT_FALSE(Shown(Home().UpgradeBtn.Get()));
  EXPECT_TRUE(Shown(Home().StaffBtn.Get()));
}

TEST_F(HomeAndIntroTest, TheBoosterPillCountsItsDaysInThirdsInTheCurrentLanguage) {
  PastTheIntro();
  HomePanelConfig& home = Home();
  EXPECT_EQ(home._eventTitle->text(), "Get a boost!");
  EXPECT_FLOAT_EQ(home._eventProgressImg->fillAmount(), 0);
  Data().BoosterManager()->AddBooster(3);
  EXPECT_EQ(home._eventTitle->text(), "Days left: 3");
  EXPECT_FLOAT_EQ(home._eventProgressImg->fillAmount(), 1);
  // A full bar stands for three days, so two days fill 2/3 of it and one day 1/3.
  for (const auto& [days, fill] : {std::pair{2, 2 / 3.0f}, {1, 1 / 3.0f}}) {
    home.SetEventTitle(days);
    EXPECT_FLOAT_EQ(home._eventProgressImg->fillAmount(), fill);
  }
  // The new language must redraw the title with the count last given to SetEventTitle, which is
  // the 1 from the loop's end, not the 3 days added to the manager.
  Data().LocalizeManager()->SetLocalize(CountryCode::vi);
  EXPECT_EQ(home._eventTitle->text(), "Còn 1 ngày");
  home.SetEventTitle(0);
  EXPECT_EQ(home._eventTitle->text(), "Nhận tăng tốc!");

  // The navigator opens the booster only while no booster day is left.
  Data().BoosterManager()->DayLeft = 0;
  home.BoosterBtn->onClick.Invoke();
  Seconds(0.5f);
  ASSERT_NE(Showing<BoosterPopup>(), nullptr);
  Showing<BoosterPopup>()->HidePopup();
  Seconds(0.5f);
  // One day left is enough to keep the popup shut, so the same click that opened it above must now
  // do nothing.
  Data().BoosterManager()->AddBooster(1);
  home.BoosterBtn->onClick.Invoke();
  Seconds(0.5f);
  EXPECT_EQ(Showing<BoosterPopup>(), nullptr);
}

TEST_F(HomeAndIntroTest, TheHomeAndIntroTextsFitInEveryLanguage) {
  // Every feature of the second map's second day, beside the intro.
  Home().Owner().SetActive(true);
  Data().LevelManager()->Progression->Current = 1;
  AddDay();
  Find<HomeUIView>().HideButtons();
  // The labels are gathered once and checked again in each language, as a change of language
  // alters their text and not the objects.
  std::vector<Engine::Label*> labels = Home().Owner().GetComponentsInChildren<Engine::Label>(true);
  for (Engine::Label* label :
       Find<IntroPanelConfig>().Owner().GetComponentsInChildren<Engine::Label>(true))
    labels.push_back(label);
  for (const CountryCode code : Data().LocalizeManager()->GetLocalizes()) {
    Data().LocalizeManager()->SetLocalize(code);
    // The two forms of the pill's title: 0 gives the call to get a boost, 3 the count of days
    // left.
    for (const int days : {0, 3}) {
      Home().SetEventTitle(days);
      for (Engine::Label* label : labels) {
        if (label->text().empty()) continue;
        EXPECT_FALSE(label->IsClipped()) << label->Owner().Name() << ": " << label->text();
      }
    }
  }
  Data().LevelManager()->Progression->Current = 0;
}

TEST_F(HomeAndIntroTest, TheReturnHomeShowsTheGoalBarAndOpensTheGoalsWhileTheyAreMet) {
  PastTheIntro();
  HomeUIView& view = Find<HomeUIView>();
  HomePanelConfig& home = Home();
  EXPECT_FLOAT_EQ(home._GoalProgressImg->fillAmount(), 0.2f);  // 500 of 2500 coins
  // Hides home and moves the camera away, so that the checks below pass only if the return itself
  // puts both back.
  home.Owner().SetActive(false);
  view._camera->SetLocalPosition({5, 5, 5});
  Level().UIController->InvokeBackToHome();
  EXPECT_TRUE(home.Owner().ActiveSelf());
  EXPECT_EQ(view._camera->localPosition(), Vector3(-1.5f, 2, -4));
  EXPECT_EQ(Showing<GoalPopup>(), nullptr);

  // Brings the coins to 3000 of 2500, and five days at 4 stars meet the star goal. The bar must
  // then read 1, not 1.2.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 2500, true);
  for (int i = 0; i < 5; ++i) AddDay(4);
  // Runs twice because the goals must open at every return while they are met, not just at the
  // first. The wait after the close lets the old popup go, so that the next round cannot find it
  // in place of a new one.
  for (int time = 0; time < 2; ++time) {
    Level().UIController->InvokeBackToHome();
    EXPECT_FLOAT_EQ(home._GoalProgressImg->fillAmount(), 1);
    Seconds(0.5f);
    ASSERT_NE(Showing<GoalPopup>(), nullptr) << "return " << time;
    Showing<GoalPopup>()->CloseWithSound();
    Seconds(0.5f);
  }
  // Map 1 never redraws the recipe: no news.
  EXPECT_EQ(Showing<NewsPopup>(), nullptr);
}

TEST_F(HomeAndIntroTest, TheRecipePanelExplainsItselfUntilTheTutorialIsDone) {
  PastTheIntro();
  DrinkController& drink = *Level().ProductController->DrinkController;
  // Confirming the recipe's message does not finish the tutorial, so the second opening must show
  // it again.
  for (int time = 0; time < 2; ++time) {
    drink.InvokeOpenDrinkPanel();
    TutorialPopup* popup = Showing<TutorialPopup>();
    ASSERT_NE(popup, nullptr) << "opening " << time;
    // rfind with position 0 can match only at the start, which makes this a test of how the text
    // begins; what follows the heading is left open.
    EXPECT_EQ(popup->_titleText->text().rfind("Mix your drink!", 0), 0u);
    Seconds(0.5f);
    if (time == 0) Shot("tutorial-1");
    popup->OnConfirmClick();
    Seconds(0.5f);
  }
  // The keep-recipe path goes to the business panel without the recipe's message.
  Lumora::ToggleBtn& keep = *Home().KeepRecipeToggle;
  // On the first map's first day the toggle is hidden, so the test shows it by hand before using
  // it.
  keep.Owner().SetActive(true);
  keep.Toggle();
  Seconds(0.5f);
  Home().MakeMirouBtn->onClick.Invoke();
  Seconds(0.5f);
  EXPECT_EQ(Showing<TutorialPopup>(), nullptr);
  EXPECT_FALSE(Home().Owner().ActiveSelf());
  EXPECT_TRUE(Find<BusinessPanelConfig>().Owner().ActiveInHierarchy());
}

TEST_F(HomeAndIntroTest, TheOpenShopsMessageHoldsTheGameTimeUntilItIsRead) {
  PastTheIntro();
  TutorialView& view = Find<TutorialView>();
  // Calls the view's handler directly, so the message is tested without a business day running. It
  // has to appear between 0.4 s and 0.6 s later.
  view.Data_OnStartLevel();
  Seconds(0.4f);
  EXPECT_EQ(Showing<TutorialPopup>(), nullptr);
  Seconds(0.2f);
  TutorialPopup* popup = Showing<TutorialPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->text().rfind("Your shop is open!", 0), 0u);
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  Seconds(1);  // the popup runs on real time
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  Shot("tutorial-2");
  popup->OnConfirmClick();
  // No frame runs between the confirm and this check: the click itself must set time going again,
  // not the end of the closing animation.
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_TRUE(Data().TutorialManager()->IsDoneTut);
  Seconds(0.5f);

  // Done: neither message comes again.
  view.Data_OnStartLevel();
  Level().ProductController->DrinkController->InvokeOpenDrinkPanel();
  // Well past the 0.6 s by which the first message had appeared, so a late one would be caught
  // too.
  Seconds(1);
  EXPECT_EQ(Showing<TutorialPopup>(), nullptr);
}

}  // namespace
}  // namespace ScreensTesting

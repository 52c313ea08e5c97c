// The report popup on the game scene: its stars fill to the average, with or without the
// entrance, and an average beyond the row fills the row; its figures are marked against the day
// before; at the day's end its feedback lines follow the price and the stars, and the double
// claim pays the day's income once, as the popup showed it, however often the buttons are hit;
// every recipe hint fits its line in every language.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/sliding_value.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/report_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

// Each test overrides just the values it is about, as in AddDay({.stars = 4.5}); the rest stay at
// a plain day with 100 earned, 50 spent and a price ratio of 0.5.
struct Day {
  double income = 100;
  double cost = 50;
  int cups = 10;
  double stars = 3;
  float ratio = 0.5f;
};

// No day is played here: AddDay writes a finished day into the report history and Open shows the
// popup over it, so each figure is known exactly. Time passes only through Seconds, which the
// tests call to let the popup's entrance, closing and payout run.
class ReportPopupTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    PastTheIntro();
  }
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
  // This fills the history only. The running totals in ReportController stay as they were, so a
  // test that depends on them sets them itself, as the double claim test does.
  void AddDay(const Day& day) {
    auto report = std::make_shared<LevelReportDetail>();
    report->EndWith = "closing-time";
    report->Income = day.income;
    report->TotalCost = day.cost;
    report->CupSales = day.cups;
    // Fixed for every day; it is the second number of the cups figure, "8/12" for 8 cups sold.
    report->Retocks = 12;
    report->AvgStars = day.stars;
    report->RatioPrice = day.ratio;
    Level().LevelManager()->Reports->AddReport(report);
  }
  // The tests keep using the first reference after opening again, so they rely on the popup
  // manager showing the same popup object each time.
  ReportPopup& Open(bool endgame) {
    auto config = std::make_shared<ReportPopupConfig>();
    config->ReportController = Level().ReportController;
    config->IsEndgame = endgame;
    return *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<ReportPopup>(config);
  }
  static std::vector<float> Fills(const ReportPopup& popup) {
    std::vector<float> fills;
    for (const auto& star : popup.StarRateImages) fills.push_back(star->fillAmount());
    return fills;
  }
  static double Coins() { return CurrencyExtensions::GetValue(CurrencyType::Coin); }
};

TEST_F(ReportPopupTest, TheStarsFillToTheAverageAndAnAverageBeyondTheRowFillsItAll) {
  // Star i, counted from 0, is filled by the average minus i, held between 0 and 1. At 4.5 the
  // fifth star gets 4.5 - 4 = 0.5; at 7.25 it would get 3.25 and stays at 1.
  const struct {
    double stars;
    std::vector<float> fills;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}}, {3, {1, 1, 1, 0, 0}},    {4.5, {1, 1, 1, 1, 0.5f}},
      {5, {1, 1, 1, 1, 1}}, {7.25, {1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases)
    for (bool endgame : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.stars << (endgame ? " at the day's end" : " at home"));
      // Leaves the day added next as the only one in the history, so no earlier case can influence
      // the stars.
      Level().LevelManager()->Reports->ClearReport();
      AddDay({.stars = c.stars});
      ReportPopup& popup = Open(endgame);
      ASSERT_EQ(popup.StarRateImages.size(), 5u);
      // The fills are read only once the popup can be closed, which the assertion below confirms;
      // read earlier, they could still be on their way.
      Seconds(4);
      ASSERT_TRUE(popup.EnableClosed());
      const std::vector<float> fills = Fills(popup);
      for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-4f) << i;
      popup.CloseWithSound();
      Seconds(1);
    }
}

TEST_F(ReportPopupTest, TheFiguresAreMarkedAgainstTheDayBefore) {
  AddDay({.income = 100, .cost = 50, .cups = 10});
  ReportPopup& popup = Open(false);
  Seconds(3);
  // The first report of a map has nothing to compare with.
  for (Engine::Image* icon : {popup.CupSalesIcon.Get(), popup.IncomeIcon.Get(),
                              popup.TotalCostIcon.Get(), popup.ProfitIcon.Get()})
    EXPECT_FALSE(icon->Owner().ActiveSelf());
  // With no day before, even a profit of 100 - 50 = 50 keeps the neutral colour.
  EXPECT_EQ(popup.ProfitTxt->_valueTxt->color, popup.StatusColor[2]);
  EXPECT_EQ(popup.ProfitTxt->FinalValue(), 50);
  popup.CloseWithSound();
  Seconds(1);

  // Against the first day, cups fall from 10 to 8, income rises from 100 to 150 and cost from 50
  // to 150. Profit drops from 50 to 0, yet its row below expects neither mark.
  AddDay({.income = 150, .cost = 150, .cups = 8});
  Open(false);
  Seconds(3);
  EXPECT_EQ(popup.CupSalesTxt->_valueTxt->text(), "8/12");
  const struct {
    Lumora::SlidingValue* text;
    Engine::Image* icon;
    int status;  // 0 rose, 1 fell, 2 neither
  } figures[] = {
      {popup.CupSalesTxt.Get(), popup.CupSalesIcon.Get(), 1},
      {popup.IncomeTxt.Get(), popup.IncomeIcon.Get(), 0},
      {popup.TotalCostTxt.Get(), popup.TotalCostIcon.Get(), 0},  // a higher cost rose too
      {popup.ProfitTxt.Get(), popup.ProfitIcon.Get(), 2},        // income equal to cost
  };
  for (const auto& f : figures) {
    // A figure that neither rose nor fell hides its icon, so StatusIcon is indexed with 0 and 1
    // only, while StatusColor has an entry for all three states.
    EXPECT_EQ(f.icon->Owner().ActiveSelf(), f.status != 2);
    if (f.status != 2) {
      EXPECT_EQ(f.icon->sprite, popup.StatusIcon[f.status]);
    }
    EXPECT_EQ(f.text->_valueTxt->color, popup.StatusColor[f.status]);
  }
  EXPECT_EQ(popup.ProfitTxt->FinalValue(), 0);
  Shot("report_home");
}

TEST_F(ReportPopupTest, AtTheDaysEndTheFeedbackFollowsThePriceAndTheStars) {
  // Each row after the first changes one value of it: a ratio of 0.8 drops the price line, 0.2
  // drops the rating line, and an average of 1 star drops the recipe line.
  const struct {
    float ratio;
    double stars;
    bool price, rating, recipe;
  } cases[] = {
      {0.5f, 3, true, true, true},
      {0.8f, 3, false, true, true},
      {0.2f, 3, true, false, true},
      {0.5f, 1, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << c.stars);
    Level().LevelManager()->Reports->ClearReport();
    AddDay({.stars = c.stars, .ratio = c.ratio});
    // Nothing waits after opening, so the lines have to be chosen while the popup opens and not
    // when its entrance ends.
    ReportPopup& popup = Open(true);
    EXPECT_EQ(popup.CustomerFeedbackTxt_0->Owner().ActiveSelf(), c.price);
    EXPECT_EQ(popup.CustomerFeedbackTxt_1->Owner().ActiveSelf(), c.rating);
    EXPECT_EQ(popup.CustomerFeedbackTxt_2->Owner().ActiveSelf(), c.recipe);
    // Checked even in the case where the line is hidden, so its text must be filled in regardless;
    // front() needs a string that is not empty.
    EXPECT_EQ(popup.CustomerFeedbackTxt_1->text().front(), '"');
  }
}

TEST_F(ReportPopupTest, EveryRecipeHintFitsItsLineInEveryLanguage) {
  AddDay({});
  ReportPopup& popup = Open(false);
  Seconds(1);
  Engine::Label& line = *popup.CustomerFeedbackTxt_2;
  // Each row's Name is a localization key whose text takes the ingredient's name. Both are looked
  // up after SetLocalize, so sentence and ingredient are in the same language.
  const CustomerFeedbackSO& feedback = *Level().LevelManager()->Configs->CustomerFeedback;
  LocalizeManagerCSO& languages = *UniverseController::Data().LocalizeManager();
  for (const CountryCode code : languages.GetLocalizes()) {
    languages.SetLocalize(code);
    for (const RecipesFeedbackConfig& row : feedback.RecipeConfigs)
      for (const char* ingredient : {"milk-tea", "sugar", "ice", "mirou", "fruit", "jelly"}) {
        // The text goes straight into the popup's own label, so its real size and font settings
        // decide whether it clips. The quotes are included because they take up width too.
        line.SetText("\"" +
                     Engine::Format(LocalizeManagerExtensions::GetLocalizeValue(row.Name),
                                    LocalizeManagerExtensions::GetLocalizeValue(ingredient)) +
                     "\"");
        EXPECT_FALSE(line.IsClipped()) << line.text();
      }
  }
  // The loop leaves the last language set; the picture below is taken in English.
  languages.SetLocalize(CountryCode::en);
  line.SetText("\"" +
               Engine::Format(LocalizeManagerExtensions::GetLocalizeValue("recipe-far-more"),
                              LocalizeManagerExtensions::GetLocalizeValue("milk-tea")) +
               "\"");
  Seconds(0.1f);
  Shot("report-hint");
}

TEST_F(ReportPopupTest, TheDoubleClaimPaysTheShownIncomeOnceAndOnlyAtTheDaysEnd) {
  // Counts returns to the home screen, which tells closing from home (none) apart from closing at
  // the day's end (exactly one).
  int homes = 0;
  Level().UIController->OnBackToHome.Add([&] { ++homes; });
  ReportController& day = *Level().ReportController;
  AddDay({.income = 150});
  // Matches the income of the report added above, so the popup and the running total both stand at
  // 150 when the claim is made.
  day.TotalIncome = 150;

  // From home: no claim, and closing stays home.
  ReportPopup& popup = Open(false);
  Seconds(1);
  EXPECT_FALSE(popup._claimX2Btn->ActiveSelf());
  // The baseline for both halves: the claim from home must leave it unchanged, and the one at the
  // day's end must add to it once.
  const double coins = Coins();
  // Called directly although the button is hidden, so the refusal has to come from ClaimX2 itself.
  popup.ClaimX2();
  Seconds(4);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Showing<ReportPopup>(), &popup);
  popup.CloseWithSound();
  Seconds(1);
  EXPECT_EQ(homes, 0);

  Open(true);
  EXPECT_TRUE(popup._claimX2Btn->ActiveSelf());
  popup.ClaimX2();  // ignored while the report plays its entrance
  EXPECT_EQ(homes, 0);
  Seconds(4);
  Shot("report_day_end");
  popup.ClaimX2();
  popup.ClaimX2();  // a second tap while it closes
  popup.CloseWithSound();
  // No time has passed since the claim, so the return home does not wait for the payout, and the
  // second claim and the close add no further return.
  EXPECT_EQ(homes, 1);
  // Home again, the player may start the next day before the ad has paid.
  day.StartNewDay();
  Seconds(8);
  // One income of 150, not 300 for the two claims. The new day began before the payout, so the
  // amount has to be the one shown at the claim, whatever the running total says by then.
  EXPECT_EQ(Coins(), coins + 150);
  EXPECT_EQ(Showing<ReportPopup>(), nullptr);
}

}  // namespace
}  // namespace ScreensTesting

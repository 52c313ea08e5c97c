// The lookups of the level tables, the two recipes, the daily reports, the catalogues and the
// balancing-sheet rows.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "game/data/catalogues.h"
#include "game/data/formulas.h"
#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/sheets/data_sheets.h"
#include "support/log_capture.h"

// The sheet rows are built with designated initializers that name only the columns a case reads.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace GameDataTesting {
namespace {

using namespace Mirou;
using I = Ingredients;

TEST(CustomerTables, StarsInterpolateBetweenRowsAndEmotionsTakeTheFirstRowReached) {
  CustomerStatusSO status;
  status.Configs = {{"happy", 50, 5, CustomerEmotionType::Happy},
                    {"normal", 30, 3, CustomerEmotionType::Normal},
                    {"sad", 0, 1, CustomerEmotionType::Sad}};
  // Between two rows the star runs straight and is rounded to two decimals. A score of 35 is 5 of
  // the 20 points from 30 to 50, so 3 + 2 x 0.25 = 3.5; a score of 10 gives 1 + 2 x 10 / 30 =
  // 1.67. Scores past either end keep that end row's star, so 75 gives 5 and -8 gives 1.
  const std::pair<int, float> stars[] = {{40, 4.0f},  {35, 3.5f}, {60, 5}, {75, 5},
                                         {10, 1.67f}, {0, 1},     {-8, 1}};
  for (auto [score, expected] : stars) EXPECT_FLOAT_EQ(status.GetStar(score), expected) << score;
  EXPECT_EQ(status.GetEmotion(55), CustomerEmotionType::Happy);
  EXPECT_EQ(status.GetEmotion(30), CustomerEmotionType::Normal);
  EXPECT_EQ(status.GetEmotion(0), CustomerEmotionType::Sad);
  // A score below every row's minimum has no row to take, so the lookup falls back to Puke, which
  // no row here carries.
  EXPECT_EQ(status.GetEmotion(-1), CustomerEmotionType::Puke);

  PriceRatioSO price;
  // Rows run from the highest minimum down and the first one reached wins: 1.2 misses 1.5 but
  // reaches 1.0.
  price.Configs = {{"high", 1.5, 0.5f}, {"fair", 1.0, 1}, {"low", 0.5, 1.2f}};
  EXPECT_FLOAT_EQ(price.GetRatio(2), 0.5f);
  EXPECT_FLOAT_EQ(price.GetRatio(1.2f), 1);
  EXPECT_FLOAT_EQ(price.GetRatio(0.6f), 1.2f);
  // 0.3 reaches no row, and the result is then the neutral ratio 1 rather than the lowest row's
  // 1.2.
  EXPECT_FLOAT_EQ(price.GetRatio(0.3f), 1);

  CustomerFeedbackSO feedback;
  for (int s : {5, 4, 3, 2, 1, 0})
    feedback.StarConfigs.push_back({"stars-" + std::to_string(s), double(s)});
  EXPECT_EQ(feedback.GetStarConfigForValue(3)->Name, "stars-3");
  EXPECT_EQ(feedback.GetStarConfigForValue(0)->Name, "stars-0");
  EXPECT_EQ(feedback.GetStarConfigForValue(7)->Name, "stars-0");  // none: the last row
  feedback.PriceConfigs = {{"cheap", 1.2}, {"fair", 1.0}, {"dear", 0.5}};
  // Here a value between two rows takes the upper one, unlike the price ratio lookup above: 1.1
  // lies between 1.0 and 1.2 and reads "cheap". A value above the highest row, such as 3, falls to
  // the last row.
  EXPECT_EQ(feedback.GetPriceConfigForValue(1.1)->Name, "cheap");
  EXPECT_EQ(feedback.GetPriceConfigForValue(0.5)->Name, "dear");
  EXPECT_EQ(feedback.GetPriceConfigForValue(3)->Name, "dear");
}

TEST(CustomerTables, VipAndDeliveryDrawsStayInTheirRanges) {
  CustomerVIPSO vip;
  // The upper end of both ranges is exclusive: {2, 4} yields 2 or 3, and {5, 6} can yield only 5.
  vip.CustomerRange = {2, 4};
  vip.TipRange = {5, 6};
  DeliverySO delivery;
  delivery.OnLoaded();
  for (int i = 0; i < 100; ++i) {
    const int n = vip.GetVIPCustomer(0);
    EXPECT_TRUE(n == 2 || n == 3) << n;
    EXPECT_EQ(vip.GetTip(3), 5);
  }
  // No delivery rows were given, and a lookup without a match throws instead of handing back a
  // default.
  EXPECT_THROW(delivery.GetDeliveryConfig(0), std::out_of_range);
}

TEST(Recipes, ADrawnTargetKeepsItsRangesAndSumsToThirtyAtLeast) {
  LevelFormulaCSO formula;
  for (int seed = 0; seed < 300; ++seed) {
    // A seed of its own for each pass makes the same 300 recipes come up on every run.
    Engine::Random::InitState(seed);
    formula.GetNewFormulas();
    const Recipe& r = formula.OriginalFormula;
    ASSERT_EQ(r.Count(), 9u);
    EXPECT_EQ(r.begin()->first, I::Cup);
    int sum = 0;
    for (auto [ingredient, amount] : r) {
      sum += amount;
      // Both ends are inclusive here, unlike the VIP ranges.
      const auto [lo, hi] =
          ingredient == I::MilkTea ? std::pair{8, 10}
          : (ingredient == I::Cup || ingredient == I::CupLids || ingredient == I::Straw)
              ? std::pair{1, 5}
              : std::pair{1, 10};
      EXPECT_GE(amount, lo);
      EXPECT_LE(amount, hi);
    }
    // The ranges alone would allow 8 + 3 x 1 + 5 x 1 = 16, so the draw itself has to enforce the
    // lower limit. The cup parts count towards this sum.
    EXPECT_GE(sum, 30);
    EXPECT_FALSE(r.ContainsKey(I::CupLidBases));
  }
}

TEST(Recipes, SavedRecipesLoadByKeyAndAnEmptyTargetIsDrawnAgain) {
  Lumora::Core::Data::PersistentData node;
  node.Set("CupLids", 2);
  node.Set("CupLidBases", 4);
  PlayerFormulaCSO player;
  player.WakeUp();
  player.LoadPersistentData(node);
  EXPECT_EQ(player.MyFormula.At(I::CupLids), 2);
  EXPECT_EQ(player.MyFormula.At(I::CupLidBases), 4);
  EXPECT_EQ(player.MyFormula.At(I::MilkTea), 0);  // a missing key reads 0

  LevelFormulaCSO target;
  target.WakeUp();
  Lumora::Core::Data::PersistentData zeros;
  // A saved recipe whose amounts are all 0 counts as empty. Milk tea is the telling ingredient,
  // because a draw gives it at least 8 while the saved node would give 0.
  zeros.Set("Sugar", 0);
  target.LoadPersistentData(zeros);
  EXPECT_GE(Recipes::Amount(target.OriginalFormula, I::MilkTea), 8);  // drawn afresh
  Lumora::Core::Data::PersistentData one;
  // One amount above 0 is enough for the recipe to be kept as saved. Loading also replaces the
  // recipe drawn just before, so milk tea drops back to 0.
  one.Set("Ice", 3);
  target.LoadPersistentData(one);
  EXPECT_EQ(target.OriginalFormula.At(I::Ice), 3);
  EXPECT_EQ(target.OriginalFormula.At(I::MilkTea), 0);
}

// Opens the stored redraw period to the tests and adds reports that carry nothing but their stars.
class Reports : public LevelReportCSO {
 public:
  // Overrides the period drawn by WakeUp, so that the redraw days can be worked out by hand.
  void SetPeriod(int days) { _resetLevel = days; }
  void AddStars(std::initializer_list<double> stars) {
    for (double s : stars) {
      auto report = std::make_shared<LevelReportDetail>();
      report->AvgStars = s;
      AddReport(report);
    }
  }
};

TEST(DailyReports, DaysStarsAndTheRedrawPeriod) {
  Reports reports;
  reports.WakeUp();
  EXPECT_GE(reports.ResetLevel(), 15);
  EXPECT_LE(reports.ResetLevel(), 19);
  // The day is one more than the number of stored reports, so it starts at 1 and returns to 1
  // after a clear.
  EXPECT_EQ(reports.CurrentDay(), 1);
  EXPECT_FALSE(reports.GetCurrentReport() || reports.GetPreviousReport());
  // With no reports the average is 0, not a division by zero.
  EXPECT_EQ(reports.TotalAvgStar(), 0);
  EXPECT_TRUE(reports.CanResetFormula());
  // Zero reports is a multiple of any period, yet it must not count as a redraw day.
  EXPECT_FALSE(reports.IsChangeFormulas());
  reports.AddStars({1});
  EXPECT_FALSE(reports.GetPreviousReport());
  EXPECT_EQ(reports.TotalAvgStar(), 1);
  // Seven reports are stored now: 1, 1 and five times 5. Their full mean would be 27 / 7, about
  // 3.86, so a result of 5 shows that the average reaches back no further than the latest five.
  reports.AddStars({1, 5, 5, 5, 5, 5});
  EXPECT_EQ(reports.TotalAvgStar(), 5);
  EXPECT_EQ(reports.GetPreviousReport()->AvgStars, 5);

  // Without this clear the seven reports above would count too, and the redraws would fall on
  // passes 8 and 23.
  reports.ClearReport();
  reports.SetPeriod(15);
  std::vector<int> redraws;
  for (int day = 1; day <= 31; ++day) {
    reports.AddStars({3});
    // Asked after the day's report is stored, so the flag rises with the 15th and 30th report.
    if (reports.IsChangeFormulas()) redraws.push_back(day);
  }
  EXPECT_EQ(redraws, (std::vector<int>{15, 30}));
  reports.ClearReport();
  EXPECT_EQ(reports.CurrentDay(), 1);
}

TEST_F(GameDataTest, TheRecipeHintNamesTheFarthestIngredientAndTiesKeepTheFirst) {
  Start();
  const CustomerFeedbackSO& feedback = *universe->LevelManager()->Configs->CustomerFeedback;
  Recipe target{{I::Cup, 3}, {I::CupLids, 2}, {I::Straw, 1}, {I::MilkTea, 9}, {I::Sugar, 9},
                {I::Ice, 4}, {I::Mirou, 5},   {I::Fruit, 4}, {I::Jelly, 2}};
  Recipe mine = target;
  // Sugar is 5 short of its target of 9 and nothing else differs, so it is named with the wording
  // for a large shortage.
  mine.Set(I::Sugar, 4);
  EXPECT_EQ(feedback.GetRecipesFeedback(target, mine), "Customers wish there were far more sugar.");
  // Ice and fruit, equal in the target, miss by 3 and -3: the first of the sorted order stays.
  mine = target;
  mine.Set(I::Ice, 7);
  mine.Set(I::Fruit, 1);
  EXPECT_EQ(feedback.GetRecipesFeedback(target, mine), "Trim the ice a little and it's perfect.");
  mine = target;
  mine.Set(I::Cup, 5);  // cup parts never count
  // All the counted ingredients now tie at a difference of 0, so the first in order, milk tea, is
  // named with the text for an exact match.
  EXPECT_EQ(feedback.GetRecipesFeedback(target, mine), "The amount of milk tea is just right!");
  EXPECT_EQ(feedback.GetStarFeedback(3.99), "Customers think your tea is fine.");
  // The argument is the price ratio, which falls as the cup gets dearer: 1 is fair and 0.5 far too
  // expensive.
  EXPECT_EQ(feedback.GetPricesFeedback(1), "A fair price.");
  EXPECT_EQ(feedback.GetPricesFeedback(0.5f), "Far too expensive!");
}

TEST_F(GameDataTest, CataloguesGiveEntriesByPlaceAndKey) {
  Start();
  const VisualContainerSO& maps = *universe->LevelManager()->Configs->MapVisualContainer;
  EXPECT_TRUE(maps.GetVisualDetail(0));
  // An index one past the end gives null instead of throwing.
  EXPECT_FALSE(maps.GetVisualDetail(maps.Count()));
  EXPECT_EQ(universe->LevelManager()->CurrentMapVisualSO(), maps.GetVisualDetail(1));
  // The cup panel steps through four choices of every part, and the lid's base follows the lid.
  for (I part : {I::Cup, I::CupLids, I::CupLidBases, I::Straw}) {
    const std::vector<VisualSO*> choices = universe->ProductManager()->GetVisuals(part);
    ASSERT_EQ(choices.size(), 4u) << static_cast<int>(part);
    for (const VisualSO* choice : choices) {
      EXPECT_TRUE(choice && choice->Icon && !choice->Name.empty());
      // EXPECT_TRUE lets the test run on after a failure, so a null choice must be kept from the
      // dereference below.
      if (choice) {
        EXPECT_FALSE(LocalizeManagerExtensions::GetLocalizeValue(choice->Name).empty());
      }
    }
  }
  EXPECT_TRUE(universe->ProductManager()->GetVisuals(I::Sugar).empty());
  EXPECT_TRUE(IconManagerExtention::GetIcon("moneyIcon"));
  // The expected error is announced before the lookup that logs it; the missing icon itself comes
  // back as null.
  TestSupport::ExpectLogError("No icon \"gem\"");
  EXPECT_FALSE(IconManagerExtention::GetIcon("gem"));
}

TEST(BalancingSheets, LookupsByKeyWithTheirDefaultsAndTheImport) {
  // The sheets are static and outlive a test, so they are emptied here and again at the end to
  // keep rows from leaking between cases.
  Deserializer::ResetAll();
  SerializableSet set;
  // The levels go in out of order on purpose: FirstValue and LastValue follow the sorted keys, not
  // the order of insertion.
  for (int level : {3, 1, 2}) set.GoalDatas.push_back({.level = level, .money = level * 1000.0});
  set.LocalizeDatas.push_back({.key = "b", .en = "Bee"});
  set.LocalizeDatas.push_back({.key = "a", .en = "Ay"});
  Deserializer::Deserialize(set);
  EXPECT_EQ(GoalDataSheet::FirstValue->level, 1);
  EXPECT_EQ(GoalDataSheet::LastValue->level, 3);
  EXPECT_EQ(GoalDataSheet::Get(2, DefaultReturnKind::Exception)->money, 2000);
  // Level 9 does not exist, so the second argument alone decides the outcome: null, the first row,
  // the last row or an exception.
  EXPECT_FALSE(GoalDataSheet::Get(9, DefaultReturnKind::Null));
  EXPECT_EQ(GoalDataSheet::Get(9, DefaultReturnKind::FirstValue)->level, 1);
  EXPECT_EQ(GoalDataSheet::Get(9, DefaultReturnKind::LastValue)->level, 3);
  EXPECT_THROW(GoalDataSheet::Get(9, DefaultReturnKind::Exception), std::out_of_range);
  EXPECT_EQ(LocalizeDataSheet::FirstValue->en, "Ay");
  EXPECT_EQ(GoalDataSheet::GetDictionary().Count(), 3u);

  // Two rows with one key stop the import at that sheet; the sheets before it are new.
  SerializableSet twice;
  twice.UpgradeDatas.push_back({.name = "speed", .cost = 5});
  twice.StatusDatas = {{.status = "ok"}, {.status = "ok"}};
  twice.FeedbackStarDatas.push_back({.feedBack = "late"});
  EXPECT_THROW(Deserializer::Deserialize(twice), std::invalid_argument);
  EXPECT_EQ(UpgradeDataSheet::Get("speed", DefaultReturnKind::Null)->cost, 5);
  // An import replaces a sheet's rows rather than adding to them. The goal sheet is read before
  // the failing one and this set has no goals, so the three from the first import are gone.
  EXPECT_TRUE(GoalDataSheet::GetDictionary().Empty());
  // This sheet comes after the failing one, so its "late" row was never read in.
  EXPECT_FALSE(FeedbackStarDataSheet::FirstValue);
  Deserializer::ResetAll();
}

}  // namespace
}  // namespace GameDataTesting

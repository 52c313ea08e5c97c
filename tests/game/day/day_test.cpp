// The business day's rules on the real registry and content: the recipe's cost and taste, the
// suggested price and restock, the queue choice and the queue's slots, the day's countdown under
// the booster, and the day's report and payout.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/debug_draw.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/runtime/factory_object.h"
#include "game/customer_views/customer_queue_views.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/game_pools.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/booster_view.h"
#include "game/day_views/level_controller_view.h"
#include "game/day_views/report_view.h"
#include "game/popups/end_day_popup.h"
#include "game/popups/report_popup.h"
#include "game_data_fixture.h"

namespace DayTesting {

using namespace Mirou;

class DayTest : public GameDataTesting::GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    Start();
    level = std::make_shared<LevelController>();
  }
  void TearDown() override {
    level.reset();
    GameDataTest::TearDown();
  }
  ProductController& Product() { return *level->ProductController; }
  BusinessController& Business() { return *Product().BusinessController; }
  void SetRecipe(std::initializer_list<std::pair<Ingredients, int>> amounts) {
    for (auto [ingredient, amount] : amounts) Product().MyFormula()[ingredient] = amount;
  }
  // A popup as the popup framework expects it: a backdrop image and a panel below it.
  template <class P>
  static P& MakePopup(const std::string& name) {
    Engine::SceneObject& root = Engine::SceneObject::Create(name);
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Image>();
    Engine::SceneObject& body = Engine::SceneObject::Create("Body");
    body.GetTransform().SetParent(&root.GetTransform(), false);
    body.AddComponent<Engine::RectTransform>();
    return root.AddComponent<P>();
  }
  static void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Frame(0.1f);
  }
  static void SetBalance(double coins) {
    CurrencyExtensions::GetCurrency(CurrencyType::Coin).CurrentValue = coins;
  }

  std::shared_ptr<LevelController> level;
};

TEST_F(DayTest, TheGamesPoolsSpawnATemplateGivenAsAnObject) {
  Engine::SceneObject& host = Engine::SceneObject::Create("Pools");
  host.SetActive(false);
  GamePools& made = host.AddComponent<GamePools>();
  made.pools.push_back(GamePool{"Test.Cups", {}, {}});
  host.SetActive(true);
  Engine::SceneObject& cup = Engine::SceneObject::Create("Cup");
  cup.AddComponent<Engine::RectTransform>();
  Engine::SceneObject& tray = Engine::SceneObject::Create("Tray");
  namespace Factory = Lumora::FactoryObject;
  auto* a = Factory::Spawn<Engine::RectTransform>("Test.Cups", cup.GetTransform());
  auto* b =
      Factory::Spawn<Engine::RectTransform>("Test.Cups", cup.GetTransform(), &tray.GetTransform());
  auto* c = Factory::Spawn<Engine::RectTransform>(
      "Test.Cups", cup.GetTransform(), Engine::Vector3(1, 2, 3), Engine::Quaternion::identity);
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(&a->Owner(), &cup);
  EXPECT_EQ(b->GetTransform().parent(), &tray.GetTransform());
  EXPECT_EQ(c->GetTransform().position(), Engine::Vector3(1, 2, 3));
  Factory::Despawn("Test.Cups", a->GetTransform());
  EXPECT_EQ(
      Factory::Spawn<Engine::RectTransform>("Test.Cups", cup.GetTransform(), &tray.GetTransform()),
      a);  // given back, then handed out again
  Engine::DestroyImmediate(&host);
}

TEST_F(DayTest, TheRecipesCostAndTaste) {
  // The first recipe: milk tea 7 and sugar 5 cost 12 a cup; a pearl step adds 2.
  EXPECT_EQ(Product().CostPerUnit(), 12);
  SetRecipe({{Ingredients::Mirou, 1}});
  EXPECT_EQ(Product().CostPerUnit(), 14);

  Recipe& target = level->LevelManager()->LevelFormula->OriginalFormula;
  target = Recipe{};
  for (auto [i, n] : {std::pair{Ingredients::MilkTea, 9},
                      {Ingredients::Sugar, 5},
                      {Ingredients::Ice, 3},
                      {Ingredients::Mirou, 4},
                      {Ingredients::Fruit, 2},
                      {Ingredients::Jelly, 6},
                      {Ingredients::Cup, 3},
                      {Ingredients::Straw, 2}})
    target[i] = n;
  SetRecipe({{Ingredients::MilkTea, 7},
             {Ingredients::Sugar, 5},
             {Ingredients::Ice, 0},
             {Ingredients::Mirou, 0},
             {Ingredients::Fruit, 0},
             {Ingredients::Jelly, 0},
             {Ingredients::Cup, 0}});
  EXPECT_EQ(Product().DeliciousStat(), 43);  // 60 - (2 + 0 + 3 + 4 + 2 + 6); the cup is no taste
  SetRecipe({{Ingredients::MilkTea, 70}});
  EXPECT_EQ(Product().DeliciousStat(), 0);  // never below 0
  for (auto [i, n] : target) Product().MyFormula()[i] = n;
  EXPECT_EQ(Product().DeliciousStat(), 60);
}

TEST_F(DayTest, APriceAndRestockFollowTheRecipe) {
  struct Case {
    const char* name;
    double balance;
    int preRestock;
    int preProfit;
    int restock;  // suggested
    int price;    // after the change
  };
  const Case cases[] = {
      // Half of 500 would pay for 21 cups of 12; the first day is capped at 10. The margin of 0
      // becomes 5 and the price follows on the next change.
      {"first change", 500, 0, 0, 10, 0},
      {"margin kept", 500, 10, 5, 10, 17},
      {"half the balance", 100, 10, 5, 5, 17},  // 12 x 5 = 60 covers 50
      {"no coins", 0, 10, 5, 0, 17},
  };
  for (const Case& c : cases) {
    SetBalance(c.balance);
    Business().PreRestock = c.preRestock;
    Business().PreProfit = c.preProfit;
    Business().PricePerCup = 0;
    Product().SetIngredient(Ingredients::Sugar, 5);
    EXPECT_EQ(Business().Restock, c.restock) << c.name;
    EXPECT_EQ(Business().PricePerCup, c.price) << c.name;
    EXPECT_EQ(Business().PreProfit, 5) << c.name;
  }
  // The day's stock cost is fixed at the start.
  Business().Restock = 8;
  Business().SetDebtPrice();
  EXPECT_EQ(Business().DebtPrice, 96);
  EXPECT_EQ(Business().PreRestock, 8);
}

TEST_F(DayTest, ANewcomerTakesTheBaristasQueueOnlyWhenTheShopQueueIsTwoLonger) {
  CustomerController& crowd = *level->CustomerController;
  crowd.SetQueue(std::make_shared<CustomerQueue>());
  crowd.SetQueueStaff(std::make_shared<CustomerQueue>());
  struct Case {
    bool barista;
    int shop, staff;
    bool expected;
  } cases[] = {{true, 3, 1, true}, {true, 2, 1, false}, {true, 1, 1, false}, {false, 9, 0, false}};
  for (const Case& c : cases) {
    level->ShopkeeperController->HaveBarista = c.barista;
    crowd.ShopQueue->assign(c.shop, {});
    crowd.BaristaQueue->assign(c.staff, {});
    EXPECT_EQ(crowd.ShouldGotoStaffQueue(), c.expected) << c.shop << " " << c.staff;
  }
}

TEST_F(DayTest, AQueueHasASlotPerCustomerHalfAUnitApartEachDrawnForTheMapsMaker) {
  auto& queue = Engine::SceneObject::Create("Queue").AddComponent<CustomerControllerView_Barista>();
  queue.Setup(level->CustomerController);
  queue.InitQueue();  // no map here: the anchor is the origin
  const int customers = level->CustomerController->RuntimeTotalCustomers();
  ASSERT_EQ(queue._queuePosition.size(), static_cast<std::size_t>(customers));
  EXPECT_EQ(queue._queuePosition.back(), Engine::Vector3(0, 0, -0.5f * (customers - 1)));
  EXPECT_EQ(level->CustomerController->BaristaQueue, queue._waitingQueue);

  Engine::DebugDraw::Reset();
  queue.OnDrawGizmos();
  const auto& spheres = Engine::DebugDraw::GizmoSpheres();
  ASSERT_EQ(spheres.size(), queue._queuePosition.size());
  for (std::size_t i = 0; i < spheres.size(); ++i) {
    EXPECT_EQ(spheres[i].center, queue._queuePosition[i]);
    EXPECT_EQ(spheres[i].radius, 0.25f);
    EXPECT_EQ(spheres[i].color, Engine::Color::yellow);
  }
  Engine::DebugDraw::Reset();
  queue.Teardown();
}

TEST_F(DayTest, ABoostedDayLastsAsLongAsAnyOtherAndEndsOnce) {
  // The level view first, then the booster's, as in the game scene.
  auto& root = Engine::SceneObject::Create("Level").AddComponent<LevelControllerView>();
  auto& booster = Engine::SceneObject::Create("Booster").AddComponent<BoosterControllerView>();
  root.Views().push_back({"BoosterController", Engine::Ref<Lumora::ViewBase>(&booster)});
  UniverseController::Data().BoosterManager()->DayLeft = 3;
  root.Setup(level);
  int ends = 0;
  level->OnEndLevel.Add([&](EndLevelType type) {
    ++ends;
    EXPECT_EQ(type, EndLevelType::OutOfTime);
    EXPECT_TRUE(level->EndOfTheDay);
  });

  const float plain = level->LevelDuration();  // the daily time over the game speed
  level->InvokeStartLevel();
  EXPECT_EQ(level->BoosterController->SpeedModifier, 2);
  EXPECT_FLOAT_EQ(level->LevelDuration(), plain / 2);
  EXPECT_EQ(UniverseController::Data().BoosterManager()->DayLeft, 2);
  Seconds(plain - 1);
  EXPECT_FALSE(level->EndOfTheDay);
  Seconds(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(level->BoosterController->SpeedModifier, 1);
  // A later end by another cause finds the day over; the countdown of a new day is new.
  level->InvokeStartLevel();
  level->InvokeEndLevel(EndLevelType::OutOfTime);
  Seconds(plain + 1);
  EXPECT_EQ(ends, 2);
  root.Teardown();
}

TEST_F(DayTest, TheDaysReportAndPayout) {
  auto& view = Engine::SceneObject::Create("Report").AddComponent<ReportControllerView>();
  view.Setup(level->ReportController);
  level->InvokeStartLevel();
  ReportController& report = *level->ReportController;
  Business().PricePerCup = 20;
  for (int i = 0; i < 5; ++i) report.AddIncome();
  report.CupSales = 5;
  report.AddIncomeFromTip(30);
  report.AddIncomeFromExtra(20);
  report.AddIncomeFromDelivery(50);
  Business().DebtPrice = 96;
  Business().PreRestock = 8;
  SetBalance(500);

  level->InvokeEndLevel(EndLevelType::OutOfIngredients);
  const auto record = LevelUtils::CurrentReport();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->EndWith, "out-of-restock");
  EXPECT_EQ(record->Income, 200);
  EXPECT_EQ(record->IncomeFromCup, 100);
  EXPECT_EQ(record->Profit, 104);
  EXPECT_EQ(record->Retocks, 8);
  EXPECT_EQ(record->TotalCost, 96);
  EXPECT_EQ(record->AvgStars, 0);  // nobody rated the day
  // Tips and balloons reach the balance twice, the stock is paid once.
  EXPECT_EQ(Coins(), 500 + 200 + 30 + 20 - 96);
  EXPECT_EQ(LevelUtils::LevelDay(), 2);

  // A debt the balance cannot cover stays unpaid; the record still shows it.
  level->InvokeStartLevel();
  report.StartNewDay();
  Business().DebtPrice = 12;
  SetBalance(5);
  level->InvokeEndLevel(EndLevelType::OutOfTime);
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(LevelUtils::CurrentReport()->Profit, -12);
  EXPECT_EQ(LevelUtils::CurrentReport()->EndWith, "closing-time");
  view.Teardown();
}

}  // namespace DayTesting

namespace DayTesting {

// The two popups of the day's end, with their mended faults: confirming the end-day popup after
// the day has ended by itself only closes it, and a second tap on a closing report neither
// returns home again nor pays again.
TEST_F(DayTest, TheDaysEndPopupsActOnce) {
  int ends = 0, homes = 0;
  level->OnEndLevel.Add([&](EndLevelType) { ++ends; });
  level->UIController->OnBackToHome.Add([&] { ++homes; });

  auto& endDay = MakePopup<EndDayPopup>("EndDay");
  level->InvokeStartLevel();
  endDay.InitPopup(level.get());
  endDay.ShowPopup();
  level->InvokeEndLevel(EndLevelType::OutOfIngredients);  // the restock ran out meanwhile
  endDay.EndNow();
  EXPECT_EQ(ends, 1);

  auto config = std::make_shared<ReportPopupConfig>();
  config->ReportController = level->ReportController;
  config->IsEndgame = true;
  auto& report = MakePopup<ReportPopup>("Report");
  report.InitPopup(config);
  report.ShowPopup();  // with no parts to animate the opening ends at once
  Seconds(1);
  ASSERT_TRUE(report.EnableClosed());
  const double coins = Coins();
  report.CloseWithSound();
  report.CloseWithSound();
  report.ClaimX2();
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(Coins(), coins);
}

}  // namespace DayTesting

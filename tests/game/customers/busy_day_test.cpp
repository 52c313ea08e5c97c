// The busiest boosted day on the real game scene: doubled crowds that queue at two counters,
// VIPs and a celebrity who tip, a delivery taken from the deliveries popup, and customers who
// give up and leave angry.
#include <gtest/gtest.h>

#include <map>

#include "busy_day.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/object_search.h"
#include "engine/scene/pool.h"
#include "engine/scene/pools.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/popups/popup_manager.h"
#include "game/customer_views/customer_view.h"
#include "game/customer_views/vip_customers.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"
#include "game/day/booster_controller.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/popups/delivery_popup.h"

namespace CustomerTesting {
namespace {

using namespace Mirou;

class BusyDayTest : public testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() / ("mirou-busy-day-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    session = StartGameScene(folder);
  }
  void TearDown() override {
    StopGameScene(session);
    std::filesystem::remove_all(folder);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->RunFrame(false);
  }

  std::filesystem::path folder;
  std::unique_ptr<Runtime::Session> session;
};

TEST_F(BusyDayTest, EveryKindOfCustomerComesOnABoostedDay) {
  LevelController& level = Level();
  PrepareBusiestDay(level);
  ASSERT_TRUE(level.ShopkeeperController->HaveBarista);

  // Tallied after every view's handler, so the type is the one the customer keeps.
  std::map<CustomerType, int> spawned;
  level.CustomerController->OnCustomerSpawned.Add(
      [&](int, Customer* customer) { ++spawned[customer->Type]; });
  int baristaCups = 0;
  level.ShopkeeperController->OnBaristaFinishOrder.Add([&] { ++baristaCups; });

  StartDay();
  // The day's plain customers wait in the pool before its first frame; only the other kinds may
  // be built while it runs.
  Engine::Pool& pool = Engine::Pools::Get(Lumora::TagName::CustomerPool);
  EXPECT_EQ(pool.DespawnedCount(Lumora::TagName::CustomerTemplate), 250);
  const int builtBefore = pool.InstanceCount();
  // The VIPs are drawn anywhere among the day's customers, and the counters serve only about a
  // third of them before closing: the first VIP moves to the front, so that one is served.
  auto* vips = Engine::FindObjectOfType<CustomerControllerView_VIPCustomer>(true);
  ASSERT_NE(vips, nullptr);
  auto* vipIds = Engine::TypeOf<CustomerControllerView_VIPCustomer>()
                     .FindMember("_vipIds")
                     ->Address(Engine::Value::From(vips))
                     .TryGet<std::vector<int>>();
  ASSERT_TRUE(vipIds && !vipIds->empty());
  vipIds->front() = 3;
  // The booster doubles the crowd: 5 + (5 stars / 5) x (5 x 9 + 15) x 1 x (1 + 0.5 + 0.5)
  // = 125 customers, 250 boosted, one every 60 / (250 x 2) s; a cup takes 2.5 / 2 s at either
  // counter.
  EXPECT_TRUE(level.BoosterController->IsActive);
  EXPECT_EQ(UniverseController::Data().BoosterManager()->DayLeft, 0);
  EXPECT_EQ(level.CustomerController->RuntimeTotalCustomers(), 250);
  EXPECT_FLOAT_EQ(level.CustomerController->SpawnTime(), 60.0f / 500);
  EXPECT_FLOAT_EQ(level.ShopkeeperController->ProduceTime(), 1.25f);
  // The countdown was read before the booster: the day still lasts 60 s.
  EXPECT_FLOAT_EQ(level.LevelDuration(), 30);

  // A delivery taken before the first spawn goes to the day's second customer.
  auto* popup =
      Lumora::PopupManager::PopupManager::Current()->ShowImmediately<DeliveryPopup>(&level);
  ASSERT_NE(popup, nullptr);
  DeliveryItem& offer = *popup->_deliveryItems[0];
  const int reward = std::stoi(offer._rewardText->text());
  offer._confirmBtn->onClick.Invoke();

  Seconds(59);
  EXPECT_FALSE(level.EndOfTheDay);
  Seconds(2);
  ASSERT_TRUE(level.EndOfTheDay);
  EXPECT_FALSE(level.BoosterController->IsActive);

  ReportController& report = *level.ReportController;
  // The stored report counts the boosted crowd: it is written before the booster winds down.
  EXPECT_EQ(level.LevelManager()->Reports->GetCurrentReport()->TotalCustomers, 250);
  EXPECT_LE(
      pool.InstanceCount() - builtBefore,
      spawned[CustomerType::Shipper] + spawned[CustomerType::Vip] + spawned[CustomerType::Celebs]);
  EXPECT_EQ(spawned[CustomerType::Shipper], 1);
  EXPECT_GE(spawned[CustomerType::Vip], 1);
  EXPECT_GE(spawned[CustomerType::Celebs], 1);
  EXPECT_GT(report.TotalIncomeFromTip, 0);
  EXPECT_GT(report.TotalLeft, 0);  // angry leavers
  EXPECT_GT(baristaCups, 0);
  EXPECT_EQ(report.TotalIncomeFromDelivery, reward);
  // Every customer who gave up left a one-star rating.
  int oneStar = 0;
  for (const auto& f : *report.CustomerFeedbacks)
    if (f.DeliciousStat == 0 && f.Star == 1) ++oneStar;
  EXPECT_GE(oneStar, report.TotalLeft);
}

}  // namespace
}  // namespace CustomerTesting

// The deliveries popup on the game scene: each offer pays twice the cup price a cup, its x2
// button twice that, and the day's end closes the popup without an order.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/day/business_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/delivery_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class DeliveryPopupTest : public GameSceneTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first, since Level() searches the loaded scene and Find throws
    // when nothing matches.
    GameSceneTest::SetUp();
    Level().CustomerController->OnAddDelivery.Add(
        [this](std::shared_ptr<DeliveryConfig> config) { orders.push_back(*config); });
    // Fixes the price so that the rewards below are plain numbers: twice 5 is 10 coins a cup, and
    // the x2 button makes it 20.
    Level().ProductController->BusinessController->PricePerCup = 5;
  }
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
  DeliveryPopup& Open() {
    return *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<DeliveryPopup>(&Level());
  }
  std::vector<DeliveryConfig> orders;
};

TEST_F(DeliveryPopupTest, AnOfferPaysTwiceThePriceACupAndItsX2TwiceThat) {
  DeliveryPopup& popup = Open();
  ASSERT_EQ(popup._deliveryItems.size(), 3u);
  // Each pair is half open: {3, 6} allows 3, 4 or 5 cups, as the checks below use GE for the first
  // and LT for the second.
  const std::pair<int, int> ranges[] = {{3, 6}, {5, 9}, {8, 13}};  // the content's ranges
  for (std::size_t i = 0; i < 3; ++i) {
    const int cups = std::stoi(popup._deliveryItems[i]->_quantityText->text());
    EXPECT_GE(cups, ranges[i].first);
    EXPECT_LT(cups, ranges[i].second);
    EXPECT_EQ(popup._deliveryItems[i]->_rewardText->text(), std::to_string(cups * 10));
  }
  DeliveryItem& second = *popup._deliveryItems[1];
  const int cups = std::stoi(second._quantityText->text());
  // The order is expected within this call, as no frame runs before orders is checked. With 6 cups
  // the card shows 60 and the order pays 120.
  second._x2Btn->onClick.Invoke();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Quantity, cups);
  EXPECT_EQ(orders[0].Reward, cups * 20);
  Seconds(1);
  EXPECT_EQ(Showing<DeliveryPopup>(), nullptr);
}

TEST_F(DeliveryPopupTest, TheDaysEndClosesThePopupWithoutAnOrder) {
  DeliveryPopup& popup = Open();
  // Closes one showing and opens another, so that the day's end meets a popup that has been shown
  // before. The first reference is used again below, which relies on the manager showing the same
  // instance a second time.
  popup.CloseWithSound();
  Seconds(1);
  Open();
  Seconds(1);
  Shot("delivery");
  popup.Level_EndLevel(EndLevelType::OutOfTime);
  Seconds(1);
  EXPECT_EQ(Showing<DeliveryPopup>(), nullptr);
  EXPECT_TRUE(orders.empty());
}

}  // namespace
}  // namespace ScreensTesting

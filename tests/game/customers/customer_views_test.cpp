// How customers look on the busiest day of the real game scene: every kind shows each emotion as
// its own bubble over the head, a VIP and a celebrity wear their own model in place of the plain
// one, and a delivery customer parks its vehicle at the ship anchor, rides it off and leaves it
// hidden behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <set>

#include "busy_day.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/customer_views/customer_view.h"
#include "game/customer_views/delivery_customers.h"
#include "game/customer_views/vip_customers.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"

namespace CustomerTesting {
namespace {

using namespace Mirou;

class CustomerViewsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("mirou-customer-views-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    session = StartGameScene(folder);
    LevelController& level = Level();
    PrepareBusiestDay(level);
  }
  // Starts the day with the first VIP and the first celebrity among its first few customers.
  void StartDayWithGuests() {
    StartDay();
    auto* vips = Engine::FindObjectOfType<CustomerControllerView_VIPCustomer>(true);
    auto* celebs = Engine::FindObjectOfType<CustomerControllerView_Celebs>(true);
    ASSERT_TRUE(vips && !vips->_vipIds.empty());
    ASSERT_TRUE(celebs && !celebs->_celebsIds.empty());
    vips->_vipIds.front() = 2;
    celebs->_celebsIds.front().ID = 4;
  }
  void TearDown() override {
    StopGameScene(session);
    std::filesystem::remove_all(folder);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->RunFrame(false);
  }
  // A customer of that kind on the map, or null.
  static CustomerView* FirstOf(CustomerType type) {
    for (CustomerView* view : Engine::FindObjectsOfType<CustomerView>())
      if (view->Data() && view->Data()->Type == type) return view;
    return nullptr;
  }

  std::filesystem::path folder;
  std::unique_ptr<Runtime::Session> session;
};

TEST_F(CustomerViewsTest, EveryKindShowsEachEmotionAsItsOwnBubbleOverTheHead) {
  StartDayWithGuests();
  Seconds(3);
  const CustomerEmotionType shown[] = {CustomerEmotionType::Happy,   CustomerEmotionType::Like,
                                       CustomerEmotionType::Dislike, CustomerEmotionType::Puke,
                                       CustomerEmotionType::Mad,     CustomerEmotionType::Angry,
                                       CustomerEmotionType::Sad};
  for (CustomerType type : {CustomerType::Normal, CustomerType::Vip, CustomerType::Celebs}) {
    CustomerView* view = FirstOf(type);
    ASSERT_NE(view, nullptr) << static_cast<int>(type);
    auto* emotions = view->Owner().GetComponent<CustomerEmotionView>();
    ASSERT_NE(emotions, nullptr);
    std::set<const void*> pictures;
    for (CustomerEmotionType emotion : shown) {
      const Engine::Ref<Engine::ParticleSystem>& bubble = emotions->_emotions[emotion];
      ASSERT_TRUE(bubble) << static_cast<int>(emotion);
      bubble->Clear();
      view->Data()->Emotion->InvokeOnEmotionChange(emotion);
      Seconds(0.1f);
      ASSERT_EQ(bubble->particleCount(), 1) << static_cast<int>(emotion);
      // Above the head of a customer about 0.6 tall, and its own picture.
      const float height = bubble->GetTransform().position().y - view->GetTransform().position().y;
      EXPECT_GT(height, 0.6f) << static_cast<int>(emotion);
      EXPECT_TRUE(pictures.insert(bubble->sprite.get()).second) << static_cast<int>(emotion);
      bubble->Clear();
    }
  }
}

TEST_F(CustomerViewsTest, AVipAndACelebrityWearTheirOwnModel) {
  StartDayWithGuests();
  Seconds(3);
  CustomerView* plain = FirstOf(CustomerType::Normal);
  CustomerView* vip = FirstOf(CustomerType::Vip);
  CustomerView* celeb = FirstOf(CustomerType::Celebs);
  ASSERT_TRUE(plain && vip && celeb);
  auto model = [](CustomerView* view) -> Engine::SceneObject* {
    auto* special = view->Owner().GetComponent<CustomerVipView>();
    auto* visual = view->Owner().GetComponent<CustomerVisualView>();
    const Engine::Ref<Engine::Transform>& container =
        special ? special->_container : visual->_container;
    EXPECT_EQ(container->childCount(), 1) << view->Owner().Name();
    return container->childCount() ? &container->GetChild(0).Owner() : nullptr;
  };
  ASSERT_NE(model(plain), nullptr);
  EXPECT_NE(model(plain)->Name(), model(vip)->Name());
  EXPECT_EQ(model(vip)->Name().rfind("vip", 0), 0u) << model(vip)->Name();
  EXPECT_EQ(model(celeb)->Name().rfind("celeb_", 0), 0u) << model(celeb)->Name();
  // The animation plays on the model worn.
  for (CustomerView* view : {vip, celeb}) {
    auto* animation = view->Owner().GetComponent<CustomerAnimationView>();
    EXPECT_EQ(&animation->_animator->Owner(), model(view)) << view->Owner().Name();
  }
}

TEST_F(CustomerViewsTest, ADeliveryCustomerParksItsVehicleRidesItOffAndLeavesItHidden) {
  auto order = std::make_shared<DeliveryConfig>();
  order->Quantity = 1;
  order->Reward = 50;
  StartDay();
  Level().CustomerController->InvokeAddDelivery(order);
  Seconds(2);
  CustomerView* courier = FirstOf(CustomerType::Shipper);
  ASSERT_NE(courier, nullptr);
  auto* ride = courier->Owner().GetComponent<CustomerOrderView_Shipper>();
  ASSERT_NE(ride, nullptr);
  ASSERT_TRUE(ride->_currentVehicle);
  Engine::SceneObject& vehicle = *ride->_currentVehicle;
  EXPECT_TRUE(vehicle.ActiveInHierarchy());
  int shown = 0;
  for (const auto& v : ride->_vehicles) shown += v && v->ActiveSelf();
  EXPECT_EQ(shown, 1);  // one vehicle of the template's choice
  // Parked: it stays where the customer arrived while the customer walks to the queue, is
  // served and walks back; then the customer mounts it.
  const Engine::Vector3 parked = vehicle.GetTransform().position();
  const Engine::Vector3 arrived = courier->GetTransform().position();
  float walked = 0;
  bool mounted = false;
  for (int i = 0; i < 60 * 40 && !mounted; ++i) {
    session->RunFrame(false);
    mounted = vehicle.GetTransform().parent() == ride->_vehicleContainer.Get();
    if (mounted) break;
    ASSERT_LT(Engine::Vector3::Distance(vehicle.GetTransform().position(), parked), 1e-4f) << i;
    walked =
        std::max(walked, Engine::Vector3::Distance(courier->GetTransform().position(), arrived));
  }
  ASSERT_TRUE(mounted);
  EXPECT_GT(walked, 0.3f);
  EXPECT_LT(vehicle.GetTransform().localPosition().magnitude(), 1e-4f);
  Seconds(2);
  EXPECT_LT(Engine::Vector3::Distance(vehicle.GetTransform().position(),
                                      ride->_vehicleContainer->position()),
            1e-4f);
  // Gone home, the pooled customer keeps the vehicle hidden.
  Seconds(10);
  EXPECT_FALSE(courier->Owner().ActiveSelf());
  EXPECT_FALSE(vehicle.ActiveSelf());
}

}  // namespace
}  // namespace CustomerTesting

// The shipped numbers keep the promises that the screens make: a star figure out of five, a hint
// for every recipe the sliders can make, toppings that pay what their label shows, upgrades
// that help in the direction their text says, staff who earn their wage, and preview pieces
// that weigh what their bodies do.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"
#include "game/product_views/drink_preview.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;

class ShippedBalance : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    Start();
  }
  LevelConfigSO& Tables() { return *universe->LevelManager()->Configs; }
  UpgradeManagerCSO& Upgrades() { return *universe->UpgradeManager(); }
};

TEST_F(ShippedBalance, TheDaysStarsStayWithinFiveAndEveryAverageHasItsLine) {
  const CustomerStatusSO& status = *Tables().CustomerStatus;
  const CustomerFeedbackSO& feedback = *Tables().CustomerFeedback;
  // The best day at any price: every customer served a perfect drink with all the liking that
  // toppings can add.
  for (const PriceConfig& band : Tables().PriceRatio->Configs) {
    SCOPED_TRACE(band.Name);
    const std::vector<CustomerFeedback> best(20, {90, status.GetStar(90)});
    EXPECT_LE(LevelUtils::GetAverageStars(best, static_cast<float>(band.MinPercent)), 5.0);
  }
  // Every rating is one star at least, so an average of one or more is never read with the
  // line for the worst days, which also covers a day without a single rating.
  const std::string worst = feedback.StarConfigs.back().Name;
  for (double stars = 1; stars <= 5.0; stars += 0.25)
    EXPECT_NE(feedback.GetStarConfigForValue(std::trunc(stars))->Name, worst) << stars;
}

TEST_F(ShippedBalance, EveryRecipeTheSlidersMakeGetsAHintAndJustRightIsItsOwnGrade) {
  const CustomerFeedbackSO& feedback = *Tables().CustomerFeedback;
  for (int difference = -10; difference <= 10; ++difference) {
    const RecipesFeedbackConfig* row = feedback.GetFeedbackForValue(difference);
    ASSERT_NE(row, nullptr) << difference;
    if (difference == 0) {
      EXPECT_EQ(row->Min, 0);
      EXPECT_EQ(row->Max, 0);
    }
  }
}

TEST_F(ShippedBalance, PurchasesWorkTheWayTheirTextsSay) {
  // Toppings bring liking; their pay would only be shown, never earned, so there is none.
  for (const auto& topping : universe->ToppingManager()->Toppings()) {
    SCOPED_TRACE(topping->LocalizeID);
    EXPECT_EQ(topping->CoinRate, 0);
    EXPECT_GT(topping->LikeRate * topping->OrderRate, 0);
  }
  // Each level serves faster, brings the customers sooner within the day, and keeps the
  // patience a whole number of seconds, which the waiting customer's warning needs.
  const float speed = universe->GameConfig()->GameSpeed;
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(level);
    for (UpgradeType type :
         {UpgradeType::BlendMachine, UpgradeType::Overtime, UpgradeType::Entertainment})
      Upgrades().GetUpgrade(type).Level = level;
    EXPECT_LE(Upgrades().GetUpgrade(UpgradeType::BlendMachine).GetUpgradeValue(), 0);
    EXPECT_GT(Upgrades().TotalProduceTime(), 0);
    EXPECT_LE(Upgrades().GetUpgrade(UpgradeType::Overtime).GetUpgradeValue(), 0);
    EXPECT_GT(Upgrades().TotalDailyTime(), 0);
    const float patience = Upgrades().TotalCustomerWaitTime() / speed;
    EXPECT_EQ(patience, std::round(patience));
  }
}

TEST_F(ShippedBalance, EveryStaffStarServesFasterForMoreStarsAndAnEntertainerEarnsItsWage) {
  const StaffManagerCSO& staff = *universe->StaffManager();
  const StaffSO& barista = *staff.GetStaffSO(StaffType::Barista);
  for (std::size_t star = 0; star < barista.BaseValue.size(); ++star) {
    EXPECT_GT(1 + barista.BaseValue[star], 0) << star;  // a time per cup, never zero
    if (star > 0) {
      EXPECT_LT(barista.BaseValue[star], barista.BaseValue[star - 1]) << star;
    }
  }
  // The least a day brings: one VIP, paid twice at the day's end, at the mean of the tip range.
  const Engine::Vector2Int tips = Tables().CustomerVIP->TipRange;
  const double meanTip = (tips.x + tips.y - 1) / 2.0;
  const StaffSO& entertainer = *staff.GetStaffSO(StaffType::Entertainer);
  for (std::size_t star = 0; star < entertainer.BaseValue.size(); ++star)
    EXPECT_GE(2 * meanTip * entertainer.BaseValue[star], entertainer.CostPerLevel[star]) << star;
}

// A piece in the drink preview weighs its own body's mass times a draw from its range, so a
// pearl stays heavier than an ice cube.
TEST_F(ShippedBalance, EveryToppingPieceWeighsWhatItsOwnBodyDoes) {
  for (const char* name :
       {"ice", "mirou", "jellyfish", "jellyline", "jellystar", "kiwi", "watermelon", "orange"}) {
    SCOPED_TRACE(name);
    Engine::SceneObject& piece = Engine::InstantiateTemplate(std::string("toppings/") + name);
    ToppingConfig& config = *piece.GetComponent<ToppingConfig>();
    ASSERT_TRUE(config._rigidbody2D);
    EXPECT_EQ(config._mass, config._rigidbody2D->mass());
    Engine::Destroy(&piece);
  }
}

}  // namespace
}  // namespace GameDataTesting

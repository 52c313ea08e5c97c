// The in-day HUD and the map's day light on the game scene: each day's figures count from 0, the
// day bar turns its icon at 70 % and the HUD hides 5 s after the day's end; from the second map
// every day starts with a usable delivery button; the light runs its phases over the day's own
// length, half as long on a boosted day, and the return home resets it where it stands.
#include <gtest/gtest.h>

#include "engine/base/quaternion.h"
#include "engine/graphics/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/map_views/map_views.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/ingame_ui.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class HudAndLightTest : public ShopDayTest {
 protected:
  IngameUIPanelConfig& Hud() { return Find<IngameUIPanelConfig>(); }
  DayNightControllerView& Light() { return Find<DayNightControllerView>(); }
  bool Spotlight() { return Level().MapController->MapConfigView->_spotLight->ActiveSelf(); }
  static void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  }
  // The light's length of a day: the daily time with the overtime upgrade, not the countdown's.
  float LightDay() {
    return UniverseController::Data().UpgradeManager()->TotalDailyTime() /
           static_cast<float>(Level().BoosterController->SpeedModifier);
  }
};

TEST_F(HudAndLightTest, EachDayCountsFromZeroAndTheBarTurnsItsIconLate) {
  ReportController& report = *Level().ReportController;
  report.CupSales = 7;
  report.TotalIncome = 90;
  report.TotalIncomeFromTip = 5;
  report.TotalLeft = 2;
  report.TotalQueue = 4;
  StartDay();
  EXPECT_EQ(report.CupSales + report.TotalIncome + report.TotalIncomeFromTip + report.TotalLeft +
                report.TotalQueue,
            0);
  IngameUIPanelConfig& hud = Hud();
  EXPECT_TRUE(hud.Owner().ActiveSelf());
  EXPECT_EQ(hud.SaleTxt->text(), "0");
  EXPECT_EQ(hud.TotalIncomeTxt->text(), "0$");
  EXPECT_EQ(hud.QueueTxt->text(), "0");
  EXPECT_EQ(hud.LeftTxt->text(), "0");
  // Map 1 has no deliveries.
  EXPECT_FALSE(hud.DeliveryBtn->Owner().ActiveSelf());

  const float d = Level().LevelDuration();
  Seconds(0.68f * d);
  EXPECT_NEAR(hud.DailyFillImg->value(), 0.68f, 0.01f);
  EXPECT_EQ(hud._dayIcon->sprite, hud._dayStatus[0]);
  Seconds(0.04f * d);
  EXPECT_EQ(hud._dayIcon->sprite, hud._dayStatus[1]);

  Level().InvokeEndLevel(EndLevelType::OutOfTime);
  Seconds(4.9f);
  EXPECT_TRUE(hud.Owner().ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(hud.Owner().ActiveSelf());
}

TEST_F(HudAndLightTest, FromTheSecondMapEveryDayStartsWithAUsableDeliveryButton) {
  Level().LevelManager()->Progression->Current = 1;
  IngameUIPanelConfig& hud = Hud();
  // The last day ended with an order still running.
  hud.EnableDeliveryBtn(false);
  hud.SetDelivery(2, 8);
  Seconds(0.3f);
  EXPECT_FALSE(hud.DeliveryBtn->interactable());
  StartDay();
  EXPECT_TRUE(hud.DeliveryBtn->Owner().ActiveSelf());
  EXPECT_TRUE(hud.DeliveryBtn->interactable());
  EXPECT_EQ(hud._deliveryFill->fillAmount(), 0);
  EXPECT_EQ(hud._deliveryTxt->text(), "Delivery");
  Seconds(0.3f);
  const Engine::Quaternion rest = hud._deliveryIcon->localRotation();
  EXPECT_NEAR(std::abs(rest.w), 1, 1e-5f);
}

TEST_F(HudAndLightTest, TheLightRunsItsPhasesOverTheDayAndTheReturnHomeResetsIt) {
  DayNightControllerView& light = Light();
  for (int modifier : {1, 2}) {
    SCOPED_TRACE(modifier);
    Level().BoosterController->SpeedModifier = modifier;
    const float d = LightDay();
    StartDay();
    Seconds(0.4f * d);
    ExpectColor(light._mapLight->color, light._dayColor);
    Seconds(0.28f * d);
    EXPECT_FALSE(Spotlight());
    Seconds(0.04f * d);
    EXPECT_TRUE(Spotlight());
    Seconds(0.2f * d);
    ExpectColor(light._mapLight->color, light._nightColor);
    Level().UIController->InvokeBackToHome();
    ExpectColor(light._mapLight->color, Engine::Color::white);
    EXPECT_FALSE(Spotlight());
  }

  // Home in the middle of the noon phase: white, at the start rotation, no spotlight, and the
  // night never comes.
  Level().BoosterController->SpeedModifier = 1;
  const float d = LightDay();
  StartDay();
  Seconds(0.55f * d);
  Level().UIController->InvokeBackToHome();
  Seconds(0.4f * d);
  ExpectColor(light._mapLight->color, Engine::Color::white);
  EXPECT_FALSE(Spotlight());
  const Engine::Vector3 turn = light._mapLight->GetTransform().localEulerAngles();
  const Engine::Vector3 start = Engine::Quaternion::Euler(light._starRotation).eulerAngles();
  EXPECT_NEAR((turn - start).magnitude(), 0, 1e-2f);
}

}  // namespace
}  // namespace ScreensTesting

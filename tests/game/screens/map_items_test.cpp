// Balloons and the investor on the game scene's map, tapped through the pointer as a player taps
// them: the frame's ray cast finds them, a collider in front or a widget over them does not let a
// tap through, and the day's end takes them away. Also the HUD's delivery button and a scene that
// is loaded again.
#include <gtest/gtest.h>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/reports.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/map_views/balloons.h"
#include "game/map_views/investor.h"
#include "game/popups/delivery_popup.h"
#include "game/popups/investor_popup.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/ingame_ui.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;
using Engine::Vector2;
using Engine::Vector3;

class MapItemsTest : public ShopDayTest {
 protected:
  BalloonControllerView& Balloons() { return Find<BalloonControllerView>(); }
  InvestorControllerView& Investor() { return Find<InvestorControllerView>(); }

  void EndDay() { Level().InvokeEndLevel(EndLevelType::OutOfTime); }

  Vector2 OnScreen(Vector3 world) {
    const Vector3 p = Engine::CameraComponent::Main()->WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
  }
  Vector2 OnScreen(const Engine::Collider& collider) { return OnScreen(collider.bounds().center); }

  // With the mouse, or with a finger on a touch screen.
  void Tap(Vector2 at, bool finger = false) {
    for (auto phase : {Engine::PointerEvent::Phase::Down, Engine::PointerEvent::Phase::Up}) {
      Engine::PointerEvent event;
      event.phase = phase;
      event.position = at;
      event.touch = finger;
      event.id = finger ? 0 : Engine::PointerEvent::kMouseId;
      if (!finger) event.button = Engine::PointerButton::Left;
      session->Pump().Inject(event);
      session->RunFrame(false);
    }
  }

  // The balloons that stand on the map now.
  int LiveBalloons() {
    int live = 0;
    for (auto* b : Engine::FindObjectsOfType<BalloonItem>(false)) live += b->colider->Enabled();
    return live;
  }
};

TEST_F(MapItemsTest, ABalloonComesEveryTenSecondsAndTwiceAsOftenOnABoostedDay) {
  StartDay();
  Seconds(9.9f);
  EXPECT_TRUE(Balloons()._balloons.empty());
  Seconds(0.2f);
  ASSERT_EQ(Balloons()._balloons.size(), 1u);
  const BalloonItem& first = *Balloons()._balloons[0];
  EXPECT_GE(first.Value, 10);
  EXPECT_LT(first.Value, 20);
  EXPECT_FLOAT_EQ(first.GetTransform().localPosition().y, 0.5f);
  EXPECT_TRUE(first.objTrash->ActiveSelf());
  Seconds(30);
  EXPECT_EQ(Balloons()._balloons.size(), 4u);
  Shot("map_balloons");

  // The day's end makes every balloon untappable at once and hands it back a second later.
  EndDay();
  EXPECT_TRUE(Balloons()._balloons.empty());
  EXPECT_EQ(LiveBalloons(), 0);
  Seconds(1.1f);
  EXPECT_TRUE(Engine::FindObjectsOfType<BalloonItem>(false).empty());
  Seconds(20);
  EXPECT_TRUE(Engine::FindObjectsOfType<BalloonItem>(false).empty());

  Level().BoosterController->SpeedModifier = 2;
  EXPECT_EQ(Balloons()._spawnTimer(), 5.0f);
  StartDay();
  Seconds(20.1f);
  EXPECT_EQ(Balloons()._balloons.size(), 4u);
  // A balloon taken again from the pool can be tapped again.
  EXPECT_EQ(LiveBalloons(), 4);
}

TEST_F(MapItemsTest, ATappedBalloonPaysItsValueIntoTheDaysExtraIncomeOnce) {
  double shown = 0;
  Level().UIController->OnSetCurrencyVisual.Add([&](double value) { shown += value; });
  StartDay();
  Seconds(10.1f);
  ASSERT_EQ(Balloons()._balloons.size(), 1u);
  Engine::Ref<BalloonItem> balloon = Balloons()._balloons[0];
  const int value = balloon->Value;
  ReportController& report = *Level().ReportController;
  const int before = report.TotalIncome;
  const Vector2 at = OnScreen(*balloon->colider);
  Tap(at);
  EXPECT_TRUE(Balloons()._balloons.empty());
  EXPECT_EQ(report.TotalIncomeFromExtra, value);
  EXPECT_EQ(report.TotalIncome, before + value);
  EXPECT_EQ(shown, value);
  EXPECT_FALSE(balloon->objTrash->ActiveSelf());
  EXPECT_GT(balloon->fx_Click->particleCount(), 0);  // the pop
  Shot("map_balloon_popped");
  // Fading, it is no longer there to be hit.
  Tap(at);
  EXPECT_EQ(report.TotalIncomeFromExtra, value);
  Seconds(1.1f);
  EXPECT_FALSE(balloon->Owner().ActiveInHierarchy());

  // A finger pops the next one.
  Seconds(9);
  ASSERT_EQ(Balloons()._balloons.size(), 1u);
  BalloonItem& next = *Balloons()._balloons[0];
  Tap(OnScreen(*next.colider), true);
  EXPECT_EQ(report.TotalIncomeFromExtra, value + next.Value);
}

TEST_F(MapItemsTest, ATapPopsNothingThroughAColliderInFrontOrAWidgetAbove) {
  StartDay();
  Seconds(20.1f);
  ASSERT_EQ(Balloons()._balloons.size(), 2u);
  BalloonItem& shielded = *Balloons()._balloons[0];
  BalloonItem& covered = *Balloons()._balloons[1];
  ReportController& report = *Level().ReportController;

  // A box halfway between the camera and the first balloon.
  const Vector3 eye = Engine::CameraComponent::Main()->GetTransform().position();
  const Vector3 target = shielded.colider->bounds().center;
  Engine::SceneObject& wall = Engine::SceneObject::Create("Wall");
  wall.GetTransform().SetPosition((eye + target) * 0.5f);
  wall.AddComponent<Engine::BoxCollider>().SetSize(Vector3(0.3f, 0.3f, 0.3f));
  Tap(OnScreen(target));
  EXPECT_EQ(report.TotalIncomeFromExtra, 0);
  EXPECT_TRUE(shielded.colider->Enabled());
  Engine::DestroyImmediate(&wall);

  // An open popup covers the map: a tap on it stays on the popup.
  auto* popups = Lumora::PopupManager::PopupManager::Current();
  popups->ShowImmediately<DeliveryPopup>(&Level());
  Seconds(0.5f);
  Tap(OnScreen(*covered.colider));
  EXPECT_EQ(report.TotalIncomeFromExtra, 0);
  EXPECT_TRUE(covered.colider->Enabled());
}

TEST_F(MapItemsTest, NoInvestorOnTheFirstDayOfTheFirstMap) {
  StartDay();
  Seconds(20);
  EXPECT_FALSE(Investor()._investorItem);
  EXPECT_TRUE(Engine::FindObjectsOfType<InvestorItem>(false).empty());
}

TEST_F(MapItemsTest, TheInvestorComesOnceADayAndATapOpensTheOffer) {
  StartDay(1);
  Seconds(9.9f);
  EXPECT_FALSE(Investor()._investorItem);
  Seconds(5.1f);
  ASSERT_TRUE(Investor()._investorItem);
  Engine::Ref<InvestorItem> investor = Investor()._investorItem;
  const Vector3 spot = Level().MapController->MapConfigView->GetRandomInvestorSpot();
  EXPECT_LT((investor->GetTransform().position() - spot).magnitude(), 1e-4f);
  const float turn = investor->GetTransform().localEulerAngles().y;  // 0 to 360
  EXPECT_TRUE(turn >= 161 - 1e-3f && turn <= 270 + 1e-3f) << turn;
  // The day camera has come to rest by now.
  Shot("map_investor");

  Tap(OnScreen(*investor->colider));
  EXPECT_NE(Showing<InvestorPopup>(), nullptr);
  EXPECT_FALSE(Investor()._investorItem);
  EXPECT_FALSE(investor->colider->Enabled());
  Seconds(1.1f);
  EXPECT_FALSE(investor->Owner().ActiveInHierarchy());
  EndDay();
  Seconds(20);
  // One a day, and a tapped one is not handed back again at the day's end.
  EXPECT_TRUE(Engine::FindObjectsOfType<InvestorItem>(false).empty());
}

TEST_F(MapItemsTest, TheDaysEndSendsAStandingInvestorAwayAndAnEarlyEndBringsNone) {
  StartDay(1);
  Seconds(15);
  Engine::Ref<InvestorItem> investor = Investor()._investorItem;
  ASSERT_TRUE(investor);
  EndDay();
  EXPECT_FALSE(Investor()._investorItem);
  EXPECT_FALSE(investor->colider->Enabled());
  Seconds(1.1f);
  EXPECT_FALSE(investor->Owner().ActiveInHierarchy());

  StartDay();
  Seconds(5);
  EndDay();
  Seconds(15);
  EXPECT_TRUE(Engine::FindObjectsOfType<InvestorItem>(false).empty());
}

TEST_F(MapItemsTest, TheDeliveryButtonOpensTheDeliveriesOnlyWhileTheDayRuns) {
  StartDay(1);
  Engine::Button& delivery = *Find<IngameUIView>()._deliveryBtn();
  delivery.onClick.Invoke();
  DeliveryPopup* popup = Showing<DeliveryPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_deliveryItems.size(), 3u);
  EndDay();
  Seconds(1);
  EXPECT_EQ(Showing<DeliveryPopup>(), nullptr);
  // The HUD is still up for a few seconds; its button takes no order for a day that is over.
  delivery.onClick.Invoke();
  Seconds(1);
  EXPECT_EQ(Showing<DeliveryPopup>(), nullptr);
}

TEST_F(MapItemsTest, TheGameSceneLoadsAgainAndAgainWithItsPools) {
  StartDay(1);
  Seconds(15);
  for (int i = 0; i < 2; ++i) {
    Engine::SceneManager::LoadScene("Game");
    Seconds(5);
  }
  StartDay();
  Seconds(15);
  EXPECT_EQ(Balloons()._balloons.size(), 1u);
  EXPECT_TRUE(Investor()._investorItem);
}

}  // namespace
}  // namespace ScreensTesting

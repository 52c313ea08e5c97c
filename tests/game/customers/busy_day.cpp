/*
 * Drives the real game scene through its stored data and its own buttons, so that tests and the
 * benchmark play the same heavy day. StartGameScene has to come first, since the other helpers
 * look up live objects in the loaded scene. PrepareBusiestDay then writes the saved data and the
 * level's controllers, and StartDay sets the day going from those values. StopGameScene takes down
 * the session and the runtime.
 */
#include "busy_day.h"

#include "app/runtime/start_options.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/staff_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/product_views/business_panel.h"
#include "game/product_views/recipe_panels.h"
#include "game/screens/home_ui_view.h"

namespace CustomerTesting {

using namespace Mirou;

namespace {

// Builds a hire directly, without going through the game's recruiting. The stat is put in the
// first value of StaffInfo, and its meaning depends on the staff type.
std::shared_ptr<ActiveStaff> Staff(StaffType type, float stat) {
  auto staff = std::make_shared<ActiveStaff>();
  staff->StaffType = type;
  staff->StaffStar = 3;
  staff->ActiveDay = 30;
  staff->StaffInfo.Item1 = stat;
  return staff;
}

}  // namespace

// Call it before StartDay: the start uses up the booster day set here and works out the crowd from
// these reports, upgrades and hires.
void PrepareBusiestDay(LevelController& level) {
  Universe& universe = UniverseController::Data();
  // The first day's word on the open shop would hold the day's clock.
  universe.TutorialManager()->IsDoneTut = true;
  LevelReportCSO& reports = *universe.LevelManager()->Reports;
  // Both stored days get five stars, so the rating that scales the crowd is at its full 5 / 5.
  for (int i = 0; i < 2; ++i) {
    auto report = std::make_shared<LevelReportDetail>();
    report->AvgStars = 5;
    reports.AddReport(report);
  }
  universe.UpgradeManager()->GetUpgrade(UpgradeType::Marketing).Level = UpgradeCSO::MaxLevel;
  // The content's three-star stats: a barista who serves at the shopkeeper's pace, marketers
  // who bring half as many customers again each.
  const std::shared_ptr<ActiveStaff> hired[] = {Staff(StaffType::Barista, 0),
                                                Staff(StaffType::Marketer, 0.5f),
                                                Staff(StaffType::Marketer, 0.5f)};
  // The loop stops at whichever runs out first, slots or hires. The barista leads the list, so
  // with fewer slots a marketer is dropped before him.
  for (std::size_t i = 0; i < universe.StaffManager()->StaffSlots.size() && i < 3; ++i) {
    StaffSlotCSO& slot = *universe.StaffManager()->StaffSlots[i];
    slot.UnlockSlot();
    slot.HireNewStaff(hired[i]);
  }
  // The slots above are only data; this call makes the level's staff controller act on them, and
  // the barista is expected to be present straight after.
  level.StaffController->InvokeHireStaff();
  universe.BoosterManager()->DayLeft = 1;
  for (const auto& celebrity : universe.CustomerManager()->CelebsManager->Celebs)
    celebrity->Percentage = 100;

  // The restock of 5000 cups at a unit cost of 12 comes to 60000 coins, which this balance covers
  // many times over.
  CurrencyExtensions::GetCurrency(CurrencyType::Coin).CurrentValue = 1e6;
  BusinessController& business = *level.ProductController->BusinessController;
  // A margin of 2 on the first recipe's 12 is cheap: the price table's ratio 1.2.
  business.PricePerCup = level.ProductController->CostPerUnit() + 2;
  business.Restock = 5000;
}

// The settle callback runs after each press, the last included, so a panel has moved into place
// before the next button is pressed and before the caller goes on.
void OpenShop(const std::function<void()>& settle) {
  Engine::FindObjectOfType<HomePanelConfig>(true)->MakeMirouBtn->onClick.Invoke();
  settle();
  Engine::FindObjectOfType<DrinkPanelConfig>(true)->NextButton->onClick.Invoke();
  settle();
  Engine::FindObjectOfType<ToppingPanelConfig>(true)->NextButton->onClick.Invoke();
  settle();
  Engine::FindObjectOfType<CupPanelConfig>(true)->NextButton->onClick.Invoke();
  settle();
}

// The click handler is invoked directly, so the day can be started without walking through
// OpenShop first.
void StartDay() {
  Engine::FindObjectOfType<BusinessPanelConfig>(true)->StartBusinessBtn->onClick.Invoke();
}

// The reference belongs to the loaded scene, so fetch it after StartGameScene and do not use it
// once the session is stopped.
LevelController& Level() { return *Engine::FindObjectOfType<LevelControllerView>(true)->Data(); }

std::unique_ptr<Runtime::Session> StartGameScene(const std::filesystem::path& folder) {
  Runtime::StartOptions options;
  options.dataFolder = folder;
  options.contentFolder = MIROU_CONTENT_DIR;
  // The fixed seed, together with the virtual clock below, makes a run repeatable; the test that
  // compares a whole day's figures digit by digit depends on both.
  options.seed = 5;
  options.locale = "en_US";
  Runtime::Start(options);
  Runtime::SessionOptions sessionOptions;
  sessionOptions.video = Engine::VideoMode::Offscreen;
  sessionOptions.virtualClock = true;
  sessionOptions.sound = false;
  auto session = std::make_unique<Runtime::Session>(sessionOptions);
  session->LoadFirstScene();
  Engine::SceneManager::LoadScene("Game");
  // Runs 300 frames, five seconds at 60 frames a second, so that the loading overlay is gone
  // before the caller touches the scene.
  for (int i = 0; i < 5 * 60; ++i) session->RunFrame(false);
  return session;
}

// Undoes the start in reverse order: the session is destroyed before the runtime it runs on stops.
// Taking the pointer by reference makes that possible and leaves the caller's pointer null.
void StopGameScene(std::unique_ptr<Runtime::Session>& session) {
  session->Quit();
  session.reset();
  Runtime::Stop();
}

}  // namespace CustomerTesting

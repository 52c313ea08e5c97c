#include "game_scene_fixture.h"

#include <unistd.h>

#include "app/runtime/start_options.h"
#include "engine/base/files.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/level_controller_view.h"
#include "game/popups/goal_popup.h"
#include "game/product/business_controller.h"
#include "game/product/product_controller.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/intro_view.h"

namespace ScreensTesting {

void GameSceneTest::SetUp() {
  folder = std::filesystem::temp_directory_path() /
           ("mirou-screens-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Mirou::Runtime::StartOptions options;
  options.dataFolder = folder;
  options.contentFolder = MIROU_CONTENT_DIR;
  options.seed = 5;
  options.locale = "en_US";
  Mirou::Runtime::Start(options);
  Mirou::Runtime::SessionOptions sessionOptions;
  sessionOptions.video = Engine::VideoMode::Offscreen;
  sessionOptions.size = {540, 960};
  sessionOptions.virtualClock = true;
  sessionOptions.sound = false;
  session = std::make_unique<Mirou::Runtime::Session>(sessionOptions);
  session->LoadFirstScene();
  Engine::SceneManager::LoadScene("Game");
  // The loading overlay and the stand-in app-open ad.
  Seconds(5);
}

void GameSceneTest::TearDown() {
  session->Quit();
  session.reset();
  Mirou::Runtime::Stop();
  std::filesystem::remove_all(folder);
}

void GameSceneTest::Seconds(float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->RunFrame(false);
}

void GameSceneTest::PastTheIntro() {
  Find<Mirou::IntroPanelConfig>().ConfirmBtn->onClick.Invoke();
  Seconds(0.5f);
  if (auto* goals = Showing<Mirou::GoalPopup>()) goals->CloseWithSound();
  Seconds(1.5f);
}

void GameSceneTest::Shot(const std::string& name) {
  const char* shots = std::getenv("MIROU_SHOTS");
  if (!shots || !*shots) return;
  session->RunFrame(true);
  const std::vector<std::uint8_t> png = session->CapturePng();
  const std::string bytes(png.begin(), png.end());
  EXPECT_TRUE(Engine::WriteFileAtomic(std::filesystem::path(shots) / (name + ".png"), bytes));
}

void ShopDayTest::SetUp() {
  GameSceneTest::SetUp();
  PastTheIntro();
  // The first day's word on the open shop would hold the day's clock.
  Mirou::UniverseController::Data().TutorialManager()->IsDoneTut = true;
}

Mirou::LevelController& ShopDayTest::Level() { return *Find<Mirou::LevelControllerView>().Data(); }

void ShopDayTest::StartDay(int daysBefore) {
  Level().ProductController->BusinessController->Restock = 1000;
  for (int i = 0; i < daysBefore; ++i)
    Level().LevelManager()->Reports->AddReport(std::make_shared<Mirou::LevelReportDetail>());
  Level().InvokeStartLevel();
  Find<Mirou::HomePanelConfig>().Owner().SetActive(false);
}

}  // namespace ScreensTesting

/*
 * Boots the whole game for a test and drives it frame by frame. SetUp starts the runtime on an
 * empty save folder, opens an offscreen session and loads the game scene; TearDown takes these
 * down in reverse. Input helpers inject pointer events into the session's pump and run a frame
 * after each, so the scene handles them as it would a player's. Time passes only through RunFrame,
 * which makes the waits part of each test's logic. The shop-day fixture builds on this by getting
 * past the intro and starting a business day.
 */
#include "game_scene_fixture.h"

#include <unistd.h>

#include "app/runtime/start_options.h"
#include "engine/base/files.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/widget_list.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/goal_popup.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/intro_view.h"

namespace ScreensTesting {

void GameSceneTest::SetUp() {
  // The process id and test name keep tests that run side by side out of each other's saves. A
  // parameterised test's name holds a slash and so gives a nested path, which create_directories
  // can make.
  folder = std::filesystem::temp_directory_path() /
           ("mirou-screens-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
  // A run that died before TearDown may have left a folder under the same name, and its save would
  // be loaded as this test's.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Mirou::Runtime::StartOptions options;
  options.dataFolder = folder;
  options.contentFolder = MIROU_CONTENT_DIR;
  options.seed = 5;
  options.locale = "en_US";
  options.development = development;
  Mirou::Runtime::Start(options);
  Mirou::Runtime::SessionOptions sessionOptions;
  sessionOptions.video = Engine::VideoMode::Offscreen;
  sessionOptions.size = screenSize;
  sessionOptions.virtualClock = true;
  sessionOptions.sound = false;
  session = std::make_unique<Mirou::Runtime::Session>(sessionOptions);
  session->LoadFirstScene();
  Engine::SceneManager::LoadScene("Game");
  // The loading overlay and the stand-in app-open ad.
  Seconds(5);
}

void GameSceneTest::TearDown() {
  // The session must be gone before the runtime that it runs on is stopped, and the folder goes
  // last, when neither is left to use it.
  session->Quit();
  session.reset();
  Mirou::Runtime::Stop();
  std::filesystem::remove_all(folder);
}

void GameSceneTest::Seconds(float seconds) {
  // The cast drops a part of a frame: 0.5 runs 30 frames, 0.51 also 30, and anything under a
  // sixtieth of a second runs none.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->RunFrame(false);
}

// Each event gets a frame of its own. With the default 8 frames there is a press, seven moves at
// 1/8 to 7/8 of delta, and a release at the full delta, nine frames in all. The rest frames come
// between the last move and the release. With frames at 1 there is no move at all.
void GameSceneTest::Drag(Engine::Vector2 from, Engine::Vector2 delta, int frames, int restFrames) {
  auto send = [&](Engine::PointerEvent::Phase phase, Engine::Vector2 at) {
    Engine::PointerEvent event;
    event.phase = phase;
    event.position = at;
    event.id = Engine::PointerEvent::kMouseId;
    event.button = Engine::PointerButton::Left;
    session->Pump().Inject(event);
    session->RunFrame(false);
  };
  send(Engine::PointerEvent::Phase::Down, from);
  for (int i = 1; i < frames; ++i)
    send(Engine::PointerEvent::Phase::Move, from + delta * (float(i) / float(frames)));
  for (int i = 0; i < restFrames; ++i) session->RunFrame(false);
  send(Engine::PointerEvent::Phase::Up, from + delta);
}

Engine::Rect GameSceneTest::ScreenRect(const Engine::Component& widget) {
  const auto* rect = widget.Owner().GetComponent<Engine::RectTransform>();
  // Throws because gtest's ASSERT macros work only in functions that return void.
  if (!rect) throw std::runtime_error(widget.Owner().Name() + " is not laid out on screen");
  return rect->ScreenRect();
}

// Looks the widget up by address among those on screen, so a widget that is not listed gives
// false. A listed one must lie within both the screen and the part of it that is shown.
bool GameSceneTest::InSight(const Engine::Component& widget) {
  const Engine::Vector2Int size = Engine::UiScreen::Size();
  const Engine::Rect screen(0, 0, float(size.x), float(size.y));
  for (const Engine::WidgetInfo& w : Engine::WidgetList::OnScreen())
    // Scrolled partly out of its view is not yet in sight either.
    if (w.component == &widget)
      return !w.clipped && Inside(screen, w.rect) && Inside(w.shown, w.rect);
  return false;
}

bool GameSceneTest::Inside(const Engine::Rect& outer, const Engine::Rect& inner) {
  return inner.xMin() >= outer.xMin() - 1 && inner.yMin() >= outer.yMin() - 1 &&
         inner.xMax() <= outer.xMax() + 1 && inner.yMax() <= outer.yMax() + 1;
}

void GameSceneTest::PastTheIntro() {
  Find<Mirou::IntroPanelConfig>().ConfirmBtn->onClick.Invoke();
  // The goals popup opens 0.3 s after the confirm, so half a second is enough to find it. Home
  // slides in only after the popup closes, which the longer wait below covers.
  Seconds(0.5f);
  if (auto* goals = Showing<Mirou::GoalPopup>()) goals->CloseWithSound();
  Seconds(1.5f);
}

void GameSceneTest::Tap(const Engine::Component& widget) {
  // A failed ASSERT leaves Tap but not the test that called it, which runs on with the failure
  // recorded.
  ASSERT_TRUE(widget.Owner().ActiveInHierarchy()) << widget.Owner().Name() << " is hidden";
  const auto* rect = widget.Owner().GetComponent<Engine::RectTransform>();
  ASSERT_NE(rect, nullptr) << widget.Owner().Name() << " is no widget";
  const Engine::Rect box = rect->ScreenRect();
  const Engine::Vector2 centre(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
  const Engine::Vector2Int screen = session->Window().DrawableSize();
  ASSERT_TRUE(centre.x >= 0 && centre.y >= 0 && centre.x < screen.x && centre.y < screen.y)
      << widget.Owner().Name() << " is off screen";
  for (auto phase : {Engine::PointerEvent::Phase::Down, Engine::PointerEvent::Phase::Up}) {
    Engine::PointerEvent event;
    event.phase = phase;
    event.position = centre;
    event.button = Engine::PointerButton::Left;
    session->Pump().Inject(event);
    session->RunFrame(false);
  }
}

void GameSceneTest::Shot(const std::string& name) {
  const char* shots = std::getenv("MIROU_SHOTS");
  // Without the variable no extra frame runs; with it, each shot moves the game on by one frame.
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
  // Each stored report counts as one day gone by, so they have to be in place before the level
  // starts.
  for (int i = 0; i < daysBefore; ++i)
    Level().LevelManager()->Reports->AddReport(std::make_shared<Mirou::LevelReportDetail>());
  Level().InvokeStartLevel();
  Find<Mirou::HomePanelConfig>().Owner().SetActive(false);
}

}  // namespace ScreensTesting

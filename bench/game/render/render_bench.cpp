// The game drawn for real, off screen at 540x960 with the software GL ES renderer, on each map:
// the busiest frame's draw calls and triangles over the busiest boosted day (the home view before
// it and a frame of the night at its end apart), how many frames a second it draws, how long the
// first frame of the game scene takes from the session's start, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/runtime/session.h"
#include "app/runtime/start_options.h"
#include "engine/base/log.h"
#include "engine/graphics/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/customers/busy_day.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"

namespace {

using namespace Mirou;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The calling thread's own processor time: the software renderer rasterises on threads of its
// own, so this is what the main thread spends, apart from the time it waits for them.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

constexpr int kDayFrames = 61 * 60;   // the 60 s countdown and a second over, at 60 frames a second
constexpr int kDrawEvery = 6;         // ten drawn frames a game second
constexpr int kNightFrame = 57 * 60;  // by then the light is the night's and the spotlight on

// The software renderer spreads its rasterising over as many threads as the machine has cores
// unless told otherwise; two keeps the figures comparable from one machine to the next. A value
// set in the environment wins.
void FixRendererThreads() { setenv("LP_NUM_THREADS", "2", 0); }

struct FrameCost {
  int drawCalls = 0;
  int triangles = 0;
  void Keep(const Engine::RenderStats& stats) {
    drawCalls = std::max(drawCalls, stats.drawCalls);
    triangles = std::max(triangles, stats.triangles);
  }
};

// One map's run on a fresh save: the session opened with the map made current, the game scene
// loaded and drawn, past its loading overlay.
class MapRun {
 public:
  explicit MapRun(int map)
      : folder_(std::filesystem::temp_directory_path() /
                ("mirou-bench-render-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);  // the game's Info lines stay out
    // A first run saves the progress when it quits, so the next start opens on the map, as a
    // returning player's would.
    session_ = CustomerTesting::StartGameScene(folder_);
    Universe& universe = UniverseController::Data();
    universe.LevelManager()->Progression->SetProgress(map - 1);
    // Past the welcome and the tutorial, so that no popup covers the day.
    universe.TutorialManager()->IsDoneIntro = true;
    universe.TutorialManager()->IsDoneTut = true;
    CustomerTesting::StopGameScene(session_);

    Runtime::StartOptions options;
    options.dataFolder = folder_;
    options.contentFolder = MIROU_CONTENT_DIR;
    options.seed = 5;
    options.locale = "en_US";
    Runtime::Start(options);
    Runtime::SessionOptions sessionOptions;
    sessionOptions.video = Engine::VideoMode::Offscreen;
    sessionOptions.size = {540, 960};
    sessionOptions.virtualClock = true;
    sessionOptions.sound = false;
    const auto start = Clock::now();
    session_ = std::make_unique<Runtime::Session>(sessionOptions);
    session_->LoadFirstScene();
    Engine::SceneManager::LoadScene("Game");
    session_->RunFrame(true);
    firstFrameSeconds = Seconds(start);
    for (int i = 0; i < 5 * 60; ++i) session_->RunFrame(false);
  }
  ~MapRun() {
    CustomerTesting::StopGameScene(session_);
    std::filesystem::remove_all(folder_);
  }

  // One frame of play; when drawn, its cost is kept and its time (update and drawing, and the
  // drawing alone) added up.
  const Engine::RenderStats* Frame(bool draw) {
    if (!draw) {
      session_->RunFrame(false);
      return nullptr;
    }
    const auto start = Clock::now();
    const double threadStart = ThreadSeconds();
    session_->RunFrame(false);
    const auto drawStart = Clock::now();
    const double threadDrawStart = ThreadSeconds();
    session_->Draw();
    drawSeconds += Seconds(drawStart);
    frameSeconds += Seconds(start);
    const double threadEnd = ThreadSeconds();
    mainSeconds += threadEnd - threadStart;
    mainDrawSeconds += threadEnd - threadDrawStart;
    ++drawnFrames;
    return &Engine::RenderSystem::LastStats();
  }

  double firstFrameSeconds = 0;
  double frameSeconds = 0, drawSeconds = 0;
  double mainSeconds = 0, mainDrawSeconds = 0;  // the main thread's processor time
  int drawnFrames = 0;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Runtime::Session> session_;
};

void BusiestFrame(benchmark::State& state) {
  FixRendererThreads();
  const int map = static_cast<int>(state.range(0));
  FrameCost home, day, night;
  double firstFrame = 0, fps = 0, drawFps = 0, mainMs = 0, mainDrawMs = 0;
  for (auto _ : state) {
    MapRun run(map);
    firstFrame = run.firstFrameSeconds;
    home.Keep(*run.Frame(true));
    LevelController& level = CustomerTesting::Level();
    // To the business panel by its buttons, so that the home screen's own widgets leave.
    CustomerTesting::OpenShop([&] {
      for (int i = 0; i < 60; ++i) run.Frame(false);
    });
    CustomerTesting::PrepareBusiestDay(level);
    CustomerTesting::StartDay();
    for (int frame = 1; frame <= kDayFrames && !level.EndOfTheDay; ++frame) {
      const Engine::RenderStats* stats = run.Frame(frame % kDrawEvery == 0);
      if (!stats) continue;
      day.Keep(*stats);
      if (frame == kNightFrame) night.Keep(*stats);
    }
    if (!level.EndOfTheDay) state.SkipWithError("the day did not end by its countdown");
    fps = run.drawnFrames / run.frameSeconds;
    drawFps = run.drawnFrames / run.drawSeconds;
    mainMs = 1000.0 * run.mainSeconds / run.drawnFrames;
    mainDrawMs = 1000.0 * run.mainDrawSeconds / run.drawnFrames;
  }
  state.counters["draws"] = day.drawCalls;
  state.counters["triangles"] = day.triangles;
  state.counters["home_draws"] = home.drawCalls;
  state.counters["home_triangles"] = home.triangles;
  state.counters["night_draws"] = night.drawCalls;
  state.counters["night_triangles"] = night.triangles;
  // Frames a second of the whole frame (the game's update and its drawing), and of drawing alone.
  state.counters["fps"] = fps;
  state.counters["draw_fps"] = drawFps;
  // The main thread's processor time for each drawn frame, whole and for its drawing alone.
  state.counters["main_ms"] = mainMs;
  state.counters["main_draw_ms"] = mainDrawMs;
  state.counters["first_frame_s"] = firstFrame;
}
BENCHMARK(BusiestFrame)
    ->ArgName("map")
    ->DenseRange(1, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The process's peak resident memory once every map has been played, registered after them.
void PeakMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_mb"] = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}
BENCHMARK(PeakMemory)->Iterations(1);

}  // namespace

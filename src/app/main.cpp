// The game's entry point: reads the options, opens the window and runs the first scene until the
// window closes or the process is asked to stop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/runtime/session.h"
#include "app/runtime/start_options.h"
#include "app/runtime/version.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace {

// Sleeps off what is left of the frame's share of a second, so that the game never runs faster
// than the target rate even where the driver has no vertical sync.
void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
  const int rate = Engine::Time::TargetFrameRate();
  if (rate <= 0) return;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / rate));
  std::this_thread::sleep_until(frameStart + frame);
}

}  // namespace

int main(int argc, char** argv) {
  Mirou::Runtime::StartOptions options;
  std::string dataFolder, contentFolder;
  CLI::App app{"Mirou, a bubble-tea shop"};
  app.set_version_flag("--version", std::string("mirou ") + Mirou::Runtime::Version());
  app.add_option("--data-dir", dataFolder, "Folder for the player's saved data");
  // A content folder that was named and is missing ends the game before any window opens.
  app.add_option("--content", contentFolder, "Content folder (default: the one installed)")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--dev", options.development, "Development build: gizmos and developer panel");
  CLI11_PARSE(app, argc, argv);
  options.dataFolder = dataFolder;
  options.contentFolder = contentFolder;

  // Two games on one folder would each overwrite the other's saves: the second one stops here.
  if (!dataFolder.empty()) Engine::DataPaths::SetDataFolder(dataFolder);
  if (const Engine::FileResult locked = Engine::DataPaths::LockDataFolder(); !locked) {
    std::fprintf(stderr, "mirou: %s\n", locked.error.c_str());
    return 1;
  }

  if (Engine::Time::TargetFrameRate() <= 0) Engine::Time::SetTargetFrameRate(60);
  int status = 0;
  try {
    // The window first: without a display the one line that says so is all the game prints.
    Mirou::Runtime::Session session({});
    Mirou::Runtime::Start(options);
    try {
      session.LoadFirstScene();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
      return 1;
    }
    while (!session.QuitRequested()) {
      const auto start = std::chrono::steady_clock::now();
      session.RunFrame(true);
      // A still screen sleeps until the window system has something or a timer comes due.
      if (const double idle = session.IdleSeconds(); idle > 0)
        session.Pump().WaitForEvent(idle);
      else
        WaitForNextFrame(start);
    }
    status = Engine::FrameLoop::ExitStatus();
  } catch (const Engine::PlatformError& error) {
    std::fprintf(stderr, "mirou: cannot open a window: %s\n", error.what());
    return 1;
  }
  return status;
}

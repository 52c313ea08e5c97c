#include "app/runtime/start_options.h"

#include <chrono>
#include <system_error>

#include "app/runtime/register_types.h"
#include "engine/base/culture.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "game/data/game_event_log.h"
#include "sdk/korvo_sdk.h"

namespace Mirou::Runtime {
namespace {

struct State {
  std::filesystem::path content = "content";
  int seed = 0;
};

State& Current() {
  static State state;
  return state;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path FindContentFolder() {
  const auto bin = ExecutableFolder();
  if (!bin.empty()) {
    // Installed: <prefix>/bin and <prefix>/share/games/mirou/content, apart from the player's
    // data folder. Built: <source>/build/<preset>/bin.
    for (const char* relative :
         {"../share/games/mirou/content", "../../../content", "../content"}) {
      std::error_code error;
      const auto candidate = std::filesystem::weakly_canonical(bin / relative, error);
      if (!error && std::filesystem::is_directory(candidate, error)) return candidate;
    }
  }
  return "content";
}

std::filesystem::path FindGeneratedFolder() {
  // Built: <source>/build/<preset>/generated. Installed, the generated files lie in the content.
  const auto bin = ExecutableFolder();
  if (bin.empty()) return {};
  std::error_code error;
  const auto candidate = std::filesystem::weakly_canonical(bin / "../generated", error);
  return !error && std::filesystem::is_directory(candidate, error) ? candidate
                                                                   : std::filesystem::path();
}

void Start(const StartOptions& options) {
  State& state = Current();
  if (!options.dataFolder.empty()) Engine::DataPaths::SetDataFolder(options.dataFolder);
  state.content = options.contentFolder.empty() ? FindContentFolder() : options.contentFolder;
  std::error_code error;
  if (!std::filesystem::is_directory(state.content, error)) {
    // A folder that was named and is missing is the caller's mistake; a missing default only
    // means a tree without content yet.
    const std::string line = "No content folder at " + state.content.string();
    if (options.contentFolder.empty())
      Engine::Log::Warning(line);
    else
      Engine::Log::Error(line);
  }
  Engine::Resources::SetContentRoot(state.content);
  Engine::Resources::SetGeneratedRoot(FindGeneratedFolder());
  // Builds without NDEBUG are development builds already; the option only turns it on.
  if (options.development) {
    Engine::ContentFlags::SetDevelopment(true);
    Engine::DebugDraw::SetGizmosEnabled(true);
  }

  state.seed = options.seed ? *options.seed
                            : static_cast<int>(std::chrono::system_clock::now().time_since_epoch() /
                                               std::chrono::microseconds(1));
  Engine::Random::InitState(state.seed);

  const std::string culture =
      options.locale.empty() ? Engine::CultureInfo::DeviceCultureName() : options.locale;
  if (!culture.empty()) {
    try {
      Engine::CultureInfo::SetCurrent(culture);
    } catch (const std::exception& error) {
      Engine::Log::Warning("Unknown culture " + culture + ": " + error.what());
    }
  }

  // The game's own events go to the studio kit's event log, which drops them until it has started.
  Mirou::GameEventLog::SetSink(
      [](const std::string& name, const std::vector<Engine::Value>& keyValues) {
        Korvo::KorvoSdk::LogEvent(name, keyValues);
      });
  RegisterAllTypes();
}

void Stop() {
  try {
    Engine::Scenes::ResetAll();
    Engine::Resources::Reset();
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
  }
  Engine::TweenManager::Current().Reset();
  Engine::TaskScheduler::Current().Clear();
}

const std::filesystem::path& ContentFolder() { return Current().content; }
bool Development() { return Engine::ContentFlags::IsDevelopment(); }
int Seed() { return Current().seed; }

}  // namespace Mirou::Runtime

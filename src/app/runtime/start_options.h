#pragma once
// What both programs set before anything runs: where player data and content live, the random
// seed, the culture and the development switch. Empty or unset fields keep the defaults.
#include <filesystem>
#include <optional>
#include <string>

namespace Mirou::Runtime {

struct StartOptions {
  std::filesystem::path dataFolder;     // empty: the XDG data folder
  std::filesystem::path contentFolder;  // empty: found beside the executable
  std::optional<int> seed;              // unset: from the clock
  std::string locale;                   // "vi_VN"; empty: the device's culture
  bool development = false;
};

// Applies the options to the engine's globals and registers every module's types. The content
// folder that was chosen is kept for ContentFolder(). Call once, before the first scene
// loads.
void Start(const StartOptions& options);

// Puts the engine's globals back before the process ends: every scene and its objects (their
// OnDisable and OnDestroy run), the assets, tweens and waiting tasks. Tearing down in this order
// keeps it out of the exit handlers, where the globals would go in no useful order.
void Stop();

// The content folder in use ("content" in the working folder before Start).
const std::filesystem::path& ContentFolder();
bool Development();
// The seed the generator started from, so that a run can be repeated.
int Seed();

// The content folder of an installed or source tree, found from the executable's own place so
// that the game runs from anywhere: share/games/mirou/content beside bin/, or the source tree's
// content/ above build/<preset>/bin. Falls back to "content" in the working folder.
std::filesystem::path FindContentFolder();
// The build's generated files (sounds rendered from their scores): build/<preset>/generated
// beside bin/, or none (an installed game has them in its content folder).
std::filesystem::path FindGeneratedFolder();

}  // namespace Mirou::Runtime

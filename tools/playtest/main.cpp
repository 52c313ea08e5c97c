// The developers' playtest tool: the real game, off screen on a virtual clock, driven by commands
// on standard input and answering each with one line of JSON on standard output.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "app/runtime/session.h"
#include "app/runtime/start_options.h"
#include "app/runtime/version.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/content_check.h"
#include "engine/scene/frame_loop.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/session_clock.h"

namespace {

using Mirou::Playtest::Json;

void Answer(const Json& json) {
  std::fputs((json.dump() + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// A fresh folder of its own under the system's temporary folder, removed again at the end.
std::filesystem::path FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirou-playtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  return pattern;
}

Engine::Vector2Int ParseSize(const std::string& text) {
  static const std::regex form(R"((\d{1,5})x(\d{1,5}))");
  std::smatch match;
  if (!std::regex_match(text, match, form)) throw CLI::ValidationError("--size", "WxH, as 540x960");
  const Engine::Vector2Int size{std::stoi(match[1]), std::stoi(match[2])};
  if (size.x < 1 || size.y < 1) throw CLI::ValidationError("--size", "width and height from 1");
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  Mirou::Runtime::StartOptions options;
  std::string dataFolder, contentFolder, size = "540x960", player = "careful";
  int seed = 0, inputs = 200, maxDays = 40, jitter = 0;
  bool render = false, ads = false;

  CLI::App app{"Plays the game without a person, one command a line"};
  app.set_version_flag("--version", std::string("mirou-playtest ") + Mirou::Runtime::Version());
  app.add_option("--data-dir", dataFolder, "Player data folder (default: a fresh temporary one)");
  app.add_option("--content", contentFolder, "Content folder (default: the one installed)");
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
  app.add_option("--size", size, "Screen size in pixels, WxH")->capture_default_str();
  app.add_option("--locale", options.locale, "Culture and language, as vi_VN");
  app.add_flag("--render", render, "Draw every frame off screen, not only for shot");
  // Left out of the help: tests use it to show that a busy machine plays the same game.
  app.add_option("--wall-jitter", jitter, "Each frame takes up to this many microseconds more")
      ->check(CLI::NonNegativeNumber)
      ->group("");
  auto* check = app.add_subcommand("check", "Check every scene, template, asset and text table");
  auto* monkey = app.add_subcommand("monkey", "Press at random and fail on an error");
  monkey->add_option("--inputs", inputs, "How many inputs to make")->check(CLI::PositiveNumber);
  auto* campaign = app.add_subcommand("campaign", "Play map after map from a fresh save");
  campaign->add_option("--player", player, "careful or careless")
      ->check(CLI::IsMember({"careful", "careless"}));
  campaign->add_flag("--ads", ads, "Watch the ads that are offered");
  campaign->add_option("--max-days", maxDays, "Give up on a map after this many days")
      ->check(CLI::PositiveNumber);
  app.require_subcommand(0, 1);
  for (auto* sub : {check, monkey, campaign}) sub->fallthrough();
  Engine::Vector2Int screen;
  try {
    app.parse(argc, argv);
    screen = ParseSize(size);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }

  std::filesystem::path madeFolder;
  if (dataFolder.empty()) dataFolder = (madeFolder = FreshDataFolder()).string();
  options.dataFolder = dataFolder;
  options.contentFolder = contentFolder;
  if (*seedOption) options.seed = seed;
  // From here on the calendar is the virtual one, also for what start-up reads.
  auto clock = std::make_unique<Mirou::Playtest::SessionClock>(jitter);
  Mirou::Runtime::Start(options);
  // A play writes the folder's saves, as the game does, and so takes the same lock.
  if (!check->parsed()) {
    if (const Engine::FileResult locked = Engine::DataPaths::LockDataFolder(); !locked) {
      std::fprintf(stderr, "mirou-playtest: %s\n", locked.error.c_str());
      return 1;
    }
  }

  int status = 0;
  if (check->parsed()) {
    // Reads and builds everything without playing it: no window, no frames.
    const std::vector<std::string> problems = Engine::ContentCheck::Run();
    Answer(Json{{"ok", problems.empty()}, {"problems", problems}});
    status = problems.empty() && Engine::Log::ErrorCount() == 0 ? 0 : 1;
    Mirou::Runtime::Stop();
  } else {
    try {
      Mirou::Runtime::SessionOptions sessionOptions;
      sessionOptions.video = Engine::VideoMode::Offscreen;
      sessionOptions.size = screen;
      sessionOptions.virtualClock = true;
      sessionOptions.sound = false;
      Mirou::Runtime::Session session(sessionOptions);
      Engine::FrameLoop::SetClock(std::move(clock));
      try {
        session.LoadFirstScene();
      } catch (const std::exception& error) {
        Engine::Log::Exception(error);
      }
      Mirou::Playtest::Commands commands(session, render);
      if (monkey->parsed()) {
        status = Mirou::Playtest::RunMonkey(commands, inputs, Mirou::Runtime::Seed());
      } else if (campaign->parsed()) {
        status = Mirou::Playtest::RunCampaign(commands, {player == "careful", ads, maxDays});
      } else {
        std::string line;
        while (!session.QuitRequested() && std::getline(std::cin, line)) Answer(commands.Run(line));
      }
      // The end of the input closes the game as closing its window would.
      session.Quit();
    } catch (const Engine::PlatformError& error) {
      std::fprintf(stderr, "mirou-playtest: %s\n", error.what());
      status = 1;
    }
  }
  if (!madeFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder, ignored);
  }
  if (status == 0 && Engine::Log::ErrorCount() > 0) status = 1;
  return status;
}

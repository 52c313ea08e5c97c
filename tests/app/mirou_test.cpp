// The game program from the outside: its options, how it starts and stops with and without a
// display, and where an installed game keeps its content apart from the player's data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/program_run.h"
#include "support/facility.h"

namespace {

using MirouTest::ProgramRun;

TEST(MirouProgram, HelpListsTheOptionsAndVersionNamesTheBuild) {
  const auto help = MirouTest::Run({.program = "mirou", .arguments = {"--help"}});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--data-dir", "--content", "--dev", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  const auto version = MirouTest::Run({.program = "mirou", .arguments = {"--version"}});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "mirou 0.1.0\n");

  const std::vector<std::vector<std::string>> wrongs = {{"--no-such-option"},
                                                        {"--content", "/no/such/content"}};
  for (const auto& arguments : wrongs) {
    const auto wrong = MirouTest::Run(
        {.program = "mirou",
         .arguments = arguments,
         .environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}});
    EXPECT_NE(wrong.status, 0) << arguments[0];
    EXPECT_NE(wrong.err.find(arguments.back()), std::string::npos) << wrong.err;
  }
}

TEST(MirouProgram, WithoutADisplayItSaysSoInOneLineAndFails) {
  const auto result = MirouTest::Run(
      {.program = "mirou",
       .environment = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}});
  EXPECT_NE(result.status, 0);
  EXPECT_EQ(result.out, "");
  ASSERT_EQ(result.ErrLines().size(), 1u) << result.err;
  EXPECT_NE(result.err.find("display"), std::string::npos) << result.err;
}

// Opens the real window on a virtual X server, then asks it to stop as a desktop would.
TEST(MirouProgram, OpensAWindowAndQuitsCleanlyOnSigterm) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) MIROU_SKIP_WITHOUT("xvfb-run");
  const auto data =
      std::filesystem::temp_directory_path() / ("mirou-window-test-" + std::to_string(getpid()));
  const auto result =
      MirouTest::Run({.program = "mirou",
                      .arguments = {"--data-dir", data.string()},
                      .environment = {{"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"}},
                      .terminateAfter = 2.0,
                      .wrapper = "xvfb-run"});
  std::filesystem::remove_all(data);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("[Error]"), std::string::npos) << result.err;
}

// Installed into ~/.local, as the README says, the content must survive the deletion of the
// data folder that starts the game afresh.
TEST(MirouProgram, AnInstalledGameStartsAfterItsDataFolderIsDeleted) {
  namespace fs = std::filesystem;
  const fs::path prefix = fs::temp_directory_path() / ("mirou-install-" + std::to_string(getpid()));
  fs::remove_all(prefix);
  // Appended piece by piece: g++ 12 warns falsely (-Warray-bounds) on a chain of + over these
  // literals, depending on the length of the build's path.
  std::string install = MIROU_CMAKE;
  install.append(" --install ").append(MIROU_BUILD_DIR).append(" --prefix ");
  install.append(prefix.string()).append(" > /dev/null");
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  const fs::path data = prefix / "share" / "mirou";  // $XDG_DATA_HOME/mirou
  const ProgramRun run{.program = (prefix / "bin" / "mirou").string(),
                       .environment = {{"XDG_DATA_HOME", (prefix / "share").string()},
                                       {"HOME", prefix.string()},
                                       {"DISPLAY", ":mirou-offscreen"},
                                       {"SDL_VIDEODRIVER", "offscreen"},
                                       {"SDL_AUDIODRIVER", "dummy"}},
                       .terminateAfter = 3.0};
  // From a working folder without a content folder of its own, as from a desktop entry.
  const fs::path before = fs::current_path();
  fs::current_path(prefix);
  const auto first = MirouTest::Run(run);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(fs::is_directory(data)) << first.err;
  EXPECT_FALSE(fs::exists(data / "content"));  // nothing installed among the player's files

  fs::remove_all(data);
  const auto afresh = MirouTest::Run(run);
  fs::current_path(before);
  EXPECT_EQ(afresh.status, 0) << afresh.err;
  EXPECT_EQ(afresh.err.find("[Error]"), std::string::npos) << afresh.err;
  EXPECT_EQ(afresh.err.find("No content folder"), std::string::npos) << afresh.err;
  fs::remove_all(prefix);
}

}  // namespace

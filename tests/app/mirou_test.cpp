// The game program from the outside: its options, and how it starts and stops with and without
// a display.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_run.h"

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
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
  const auto data = std::filesystem::temp_directory_path() / "mirou-window-test";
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

}  // namespace

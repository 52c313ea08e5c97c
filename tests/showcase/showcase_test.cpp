// The showcase scene of the game's own content, played through the playtest tool: it is reached
// from the first scene, its figure waves, its slider drives the figure, its pearl floats, its
// labels in three scripts fit, and it draws in few calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program_run.h"

namespace {

using Json = nlohmann::json;

std::vector<Json> Answers(const MirouTest::ProgramResult& result) {
  std::vector<Json> answers;
  for (const auto& line : result.OutLines()) answers.push_back(Json::parse(line));
  return answers;
}

// The game's build opens with the splash; the developers' start scene leads to the showcase.
MirouTest::ProgramResult Play(const std::string& commands, std::vector<std::string> extra = {}) {
  static const std::filesystem::path content = MirouTest::ContentWithBuildList(
      MIROU_CONTENT_DIR, {"Start", "Showcase", "Game", "KorvoTest"}, "showcase");
  std::vector<std::string> arguments = {"--content", content.string(), "--seed", "3"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return MirouTest::Run({.program = "mirou-playtest", .arguments = arguments, .input = commands});
}

TEST(Showcase, TheGameContentPassesTheCheck) {
  const auto result = Play("", {"check"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(Answers(result).at(0), Json::parse(R"({"ok": true, "problems": []})"));
}

TEST(Showcase, PlaysFromTheStartScene) {
  const auto shot = std::filesystem::temp_directory_path() /
                    ("mirou-showcase-" + std::to_string(::getpid()) + ".png");
  // The arm that waves is the twelfth transform in hierarchy order: World, Sun, Sky, Camera,
  // Ground, TeaCart, Sparkles, Figure, Body, Head, ArmL, ArmR.
  const auto result = Play(
      "tap Button\n"  // the start scene's only button opens the showcase
      "wait 2\n"
      "get CircleCollider2D.bounds\n"
      "get Transform[11].localEulerAngles.z\n"
      "tap Button\n"  // now the first button is the wave
      "wait 0.6\n"
      "get Transform[11].localEulerAngles.z\n"
      "slide Slider 1.5\n"
      "get Animator.speed\n"
      "ui\n"
      "shot " +
      shot.string() +
      "\n"
      "stats\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 12u) << result.out;
  EXPECT_EQ(a[0]["hit"], "Showcase");
  // The pearl floats half under, its centre near the tea's surface at y 0.4.
  EXPECT_NEAR(a[2]["value"]["center"]["y"].get<double>(), 0.4, 0.12) << a[2];
  // Idle keeps the arm down; the button's trigger cross-fades into the wave, arm raised.
  EXPECT_LT(a[3]["value"].get<double>(), 30) << a[3];
  EXPECT_EQ(a[4]["hit"], "Wave");
  EXPECT_GT(a[6]["value"].get<double>(), 100) << a[6];
  EXPECT_EQ(a[8]["value"], 1.5);  // the slider sets the figure's speed

  const Json& widgets = a[9]["widgets"];
  for (const char* text : {"ชานมไข่มุก", "شاي الحليب ١٢", "タピオカミルクティー"}) {
    const auto label = std::find_if(widgets.begin(), widgets.end(),
                                    [&](const Json& w) { return w.value("text", "") == text; });
    ASSERT_NE(label, widgets.end()) << text;
    EXPECT_EQ((*label)["missingGlyphs"], 0) << text;
    EXPECT_EQ((*label)["clipped"], false) << text;
  }
  EXPECT_EQ(a[10]["ok"], true) << a[10];
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);  // a real picture, not one flat colour
  EXPECT_LT(a[11]["drawCalls"].get<int>(), 80);
  EXPECT_GT(a[11]["drawCalls"].get<int>(), 3);
  EXPECT_EQ(a[11]["errors"], 0);
  std::filesystem::remove(shot);
}

}  // namespace

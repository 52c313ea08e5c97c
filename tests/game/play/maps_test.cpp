// Every map of the game played for a short day through the playtest tool on the real content: the
// map is reached from a saved progress, its customers queue, are served and pay at its counter, and
// nothing logs an error; from the second map on, the day's investor stands where a tap reaches him.
// A drawn frame of the busy day stays within the frame budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "play_script.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

class Maps : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("mirou-maps-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // One run of the tool on the shared save; every answer must be ok and no error may be logged.
  std::vector<Json> Play(const std::vector<std::string>& commands) {
    std::string input;
    for (const auto& c : commands) input += c + "\n";
    const auto result = MirouTest::Run({.program = "mirou-playtest",
                                        .arguments = {"--content", MIROU_CONTENT_DIR, "--data-dir",
                                                      folder.string(), "--seed", "7"},
                                        .input = input});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<Json> answers;
    for (const auto& line : result.OutLines()) answers.push_back(Json::parse(line));
    EXPECT_EQ(answers.size(), commands.size()) << result.err;
    for (std::size_t i = 0; i < answers.size() && i < commands.size(); ++i)
      EXPECT_TRUE(answers[i]["ok"].get<bool>()) << commands[i] << ": " << answers[i].dump();
    return answers;
  }

  fs::path folder;
};

TEST_P(Maps, ADayOnTheMapServesItsCustomers) {
  const int map = GetParam();
  // The progress is saved when the game closes, so the next start opens on that map, past the
  // first run's intro and tutorial.
  std::vector<std::string> first = PlayScript::FirstRunToHome;
  first.insert(first.end(), {"set ProgressionCSO.Current " + std::to_string(map - 1),
                             "set TutorialManagerCSO.IsDoneTut true"});
  Play(first);

  const fs::path shot = folder / "day.png";
  std::vector<std::string> day = {
      "wait 10",
      "get LevelUtils.LevelMap",
      "tap Canvas/Home/MakeMirouBtn",
      "wait 1",
      "tap Canvas/Recipe/DrinkPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/ToppingPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/CupPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/BussinessPanel/StartBusinessBtn",
      "wait 30",
      "shot " + shot.string(),
      "stats",
      "get LevelControllerView.Data.ReportController.CupSales",
      "get MapControllerView.Data.MapConfigView",
  };
  // From the second map on the investor calls every day, where the player can reach him.
  if (map > 1) day.push_back("tap InvestorItem");
  const auto a = Play(day);
  ASSERT_EQ(a.size(), day.size());
  if (map > 1) {
    EXPECT_EQ(a[16]["hit"], "Investor");
  }
  EXPECT_EQ(a[1]["value"], map);
  EXPECT_GE(a[14]["value"].get<int>(), 1) << "no cup was served on map " << map;
  EXPECT_EQ(a[15]["value"]["type"], "MapConfig");
  EXPECT_EQ(a[13]["errors"], 0);
  EXPECT_LE(a[13]["drawCalls"].get<int>(), 80);
  EXPECT_LE(a[13]["triangles"].get<int>(), 25000);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, Maps, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Map" + std::to_string(info.param);
                         });

}  // namespace

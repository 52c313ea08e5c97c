// One seed, one game: a campaign does not follow the machine's clock. Two runs whose frames take
// random real times, as on a busy machine, print the same lines, log the same lines and leave
// the same save, with and without ads; and the calendar the game reads is the virtual one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"

namespace {

using Json = nlohmann::json;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Played {
  MirouTest::ProgramResult result;
  std::string save;
  Json preferences;
};

Played Campaign(const std::filesystem::path& folder, bool ads) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::string> arguments = {
      "--content", MIROU_CONTENT_DIR, "--data-dir", folder.string(), "--seed",
      "11",        "--wall-jitter",   "400",        "campaign",      "--max-days",
      "2"};
  if (ads) arguments.push_back("--ads");
  Played run{MirouTest::Run({.program = "mirou-playtest", .arguments = arguments}), "", {}};
  run.save = ReadAll(folder / "mirou.sav");
  run.preferences = Json::parse(ReadAll(folder / "preferences.json"), nullptr, false);
  // The log names the data folder, which differs between the runs.
  for (std::size_t at; (at = run.result.err.find(folder.string())) != std::string::npos;)
    run.result.err.replace(at, folder.string().size(), "DATA");
  std::filesystem::remove_all(folder);
  return run;
}

TEST(PlaytestRepeatable, ACampaignPlaysTheSameWhateverTheFramesTakeInRealTime) {
  const auto root =
      std::filesystem::temp_directory_path() / ("mirou-repeatable-" + std::to_string(::getpid()));
  // The four runs go side by side, each in a folder of its own.
  std::vector<std::future<Played>> runs;
  for (const bool ads : {false, true})
    for (const char* run : {"first", "second"})
      runs.push_back(std::async(std::launch::async, Campaign,
                                root / (std::string(run) + (ads ? "-ads" : "")), ads));
  for (const bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "with ads" : "without ads");
    const Played first = runs[ads ? 2 : 0].get();
    const Played second = runs[ads ? 3 : 1].get();
    ASSERT_EQ(first.result.status, 0) << first.result.err;
    ASSERT_FALSE(first.result.out.empty());
    EXPECT_EQ(first.result.out, second.result.out);
    EXPECT_EQ(first.result.err, second.result.err);
    ASSERT_FALSE(first.save.empty());
    EXPECT_TRUE(first.save == second.save) << "the saved games differ";

    // The first launch is stamped at the virtual calendar's start, 2026-03-02 12:00 UTC, not
    // at the moment the test ran.
    ASSERT_TRUE(first.preferences.is_object());
    const Json& strings = first.preferences["strings"];
    EXPECT_EQ(strings.value("pref_time_first_open", ""), "1772452800");
    // The preferences agree but for the install's own identity, which is random by design.
    Json a = first.preferences, b = second.preferences;
    a["strings"].erase("KorvoSdk.Log.clientId");
    b["strings"].erase("KorvoSdk.Log.clientId");
    EXPECT_EQ(a, b);
  }
  std::filesystem::remove_all(root);
}

}  // namespace

// The check-only run over the game's own content with its language tables changed: every key
// that the code or content asks for must be in every table, and each problem names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program_run.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The table's file, less the given keys.
std::string TableWithout(const std::string& language, const std::vector<std::string>& keys) {
  std::ifstream in(fs::path(MIROU_CONTENT_DIR) / "data/game/localization" / (language + ".json"));
  Json table = Json::parse(in, nullptr, true, true);
  for (const std::string& key : keys) table["_value"].erase(key);
  return table.dump(1);
}

TEST(LanguageCheck, EveryKeyAskedForIsInEveryTableAndEachLineNamesTheFile) {
  const fs::path root =
      fs::temp_directory_path() / ("mirou-language-check-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path content = MirouTest::ContentWithFiles(
      MIROU_CONTENT_DIR, root,
      {{"data/game/localization/en.json", TableWithout("en", {"business-zero"})},
       {"data/game/localization/it.json", TableWithout("it", {"business-zero", "investor-title"})},
       {"templates/zz_probe.json",
        R"({"name": "Probe", "components": [{"type": "Mirou.LocalizeItem", "key": "settingz"}]})"}});
  const auto result = MirouTest::Run(
      {.program = "mirou-playtest", .arguments = {"--content", content.string(), "check"}});
  fs::remove_all(root);
  EXPECT_EQ(result.status, 1);
  ASSERT_FALSE(result.OutLines().empty()) << result.err;
  const Json answer = Json::parse(result.OutLines().at(0));
  std::string problems;
  for (const auto& line : answer["problems"]) problems += line.get<std::string>() + "\n";
  const std::string folder = "content/data/game/localization/";
  for (const std::string& expected :
       {folder + "en.json: no text \"business-zero\"",
        folder + "it.json: no text \"business-zero\"",
        folder + "it.json: no text \"investor-title\"", folder + "vi.json: no text \"settingz\"",
        folder + "en.json: no text \"settingz\""})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
  // Nothing else, the game's own content being whole: two tables lack "business-zero", ten lack
  // "settingz", and "investor-title" is missing from Italian both as an English text and as the
  // key of the investor popup's title.
  EXPECT_EQ(answer["problems"].size(), 14u) << problems;
}

}  // namespace

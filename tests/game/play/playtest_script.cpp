/*
 * Runs a whole script as one process of the tool: the commands go in as its input, one per line,
 * and each line that comes back is parsed as the JSON answer to the step at the same position.
 */
#include "playtest_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/program_run.h"

namespace PlayTesting {

namespace fs = std::filesystem;

Script& operator+=(Script& a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::map<std::string, Json> Play(const fs::path& dataDir, const Script& steps, int seed) {
  std::string input;
  for (const auto& s : steps) input += s.command + "\n";
  const auto result =
      MirouTest::Run({.program = "mirou-playtest",
                      .arguments = {"--content", MIROU_CONTENT_DIR, "--data-dir", dataDir.string(),
                                    "--seed", std::to_string(seed)},
                      .input = input});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<Json> answers;
  for (const auto& line : result.OutLines()) answers.push_back(Json::parse(line));
  EXPECT_EQ(answers.size(), steps.size()) << result.err;
  std::map<std::string, Json> named;
  // The size check above doesn't stop the run, so both bounds are needed: after a short run the
  // answers that did come are still checked. A name used twice keeps its later answer.
  for (std::size_t i = 0; i < answers.size() && i < steps.size(); ++i) {
    EXPECT_TRUE(answers[i]["ok"].get<bool>()) << steps[i].command << ": " << answers[i].dump();
    if (!steps[i].name.empty()) named[steps[i].name] = answers[i];
  }
  return named;
}

TempFolder::TempFolder(const std::string& name)
    : path_(fs::temp_directory_path() / ("mirou-" + name + "-" + std::to_string(::getpid()))) {
  // Two objects of one name in the same process share this folder, so the second would empty the
  // first's.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() { fs::remove_all(path_); }

bool HasWidget(const Json& ui, const std::string& path) {
  for (const Json& w : ui["widgets"])
    if (w["path"] == path) return true;
  return false;
}

}  // namespace PlayTesting

#pragma once
// Runs the playtest tool on a content folder of the test's own, so that the tool never reads the
// game's: a scene list of one scene, "Shop", whose file the test may write over.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/program_run.h"

namespace PlaytestTesting {

using Json = nlohmann::json;

class PlaytestTool : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the content folder.
  void Write(const std::string& path, const std::string& text);
  // One run of the tool with seed 5 on the test's content, the commands one a line.
  MirouTest::ProgramResult Play(const std::string& commands, std::vector<std::string> extra = {});
  // Every line of standard output is one JSON answer.
  static std::vector<Json> Answers(const MirouTest::ProgramResult& result);

  std::filesystem::path root_;
};

// The widget that an answer to ui lists at that path, or null.
const Json* WidgetAt(const Json& ui, const std::string& path);

}  // namespace PlaytestTesting

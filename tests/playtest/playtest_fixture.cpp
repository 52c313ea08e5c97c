/*
 * Builds a small content folder for each test, runs the playtest program on it and parses what it
 * prints. SetUp must come before Write and Play, and TearDown deletes the folder, whose name
 * carries the process id to keep parallel test processes apart.
 */
#include "playtest/playtest_fixture.h"

#include <unistd.h>

#include <fstream>

namespace PlaytestTesting {

void PlaytestTool::SetUp() {
  root_ = std::filesystem::temp_directory_path() /
          ("mirou-playtest-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root_ / "content" / "scenes");
  Write("scenes/build.json", R"({"scenes": ["Shop"]})");
  // The first object is inactive, so addresses start at the second.
  Write("scenes/Shop.json", R"({"objects": [
      {"name": "Sign", "active": false, "transform": {"localPosition": {"x": 9}}},
      {"name": "Counter", "transform": {"localPosition": {"x": 1, "y": 2, "z": 3}}},
      {"name": "Shelf", "transform": {"localPosition": {"x": 4}}}]})");
}

void PlaytestTool::TearDown() { std::filesystem::remove_all(root_); }

void PlaytestTool::Write(const std::string& path, const std::string& text) {
  // Replaces an existing file, but creates no folders: the path's folder must already exist under
  // content.
  std::ofstream(root_ / "content" / path) << text;
}

MirouTest::ProgramResult PlaytestTool::Play(const std::string& commands,
                                            std::vector<std::string> extra) {
  std::vector<std::string> arguments = {"--content", (root_ / "content").string(), "--seed", "5"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return MirouTest::Run({.program = "mirou-playtest", .arguments = arguments, .input = commands});
}

std::vector<Json> PlaytestTool::Answers(const MirouTest::ProgramResult& result) {
  std::vector<Json> answers;
  // A line that is not JSON makes the parse throw, which fails the test.
  for (const auto& line : result.OutLines()) answers.push_back(Json::parse(line));
  return answers;
}

// The pointer refers into ui, which must outlive it; an unknown path gives null.
const Json* WidgetAt(const Json& ui, const std::string& path) {
  for (const Json& w : ui["widgets"])
    if (w["path"] == path) return &w;
  return nullptr;
}

}  // namespace PlaytestTesting

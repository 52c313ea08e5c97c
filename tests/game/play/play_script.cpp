/*
 * Drives the mirou-playtest program with text commands and returns its JSON answers. The vector
 * form of Play runs the process and checks its exit status, answer count and ok flags; the Step
 * form builds on it and picks answers out by name. FirstRunToHome or StartToHome goes first in a
 * command list, then OpenShop appends the way from the home screen to the open shop. Progress
 * carries over between runs when they share a data directory.
 */
#include "play_script.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/program_run.h"

namespace PlayScript {

std::string TapPopup(const std::string& popup, const std::string& button) {
  return "tap Canvas/Popups/" + popup + "/Body/" + button;
}

const std::vector<std::string> FirstRunToHome = {
    "wait 10",  // the studio's logo, the loading bar, the game's overlay and the app-open ad
    "tap Canvas/Intro/Body/ConfirmBtn",
    "wait 1",
    TapPopup("GoalPopup", "CloseBtn"),
    "wait 1.5",  // the home panel and the top bar slide in
};

const std::vector<std::string> StartToHome = {"wait 10"};

// The first day shows the tutorial popup twice, over the recipe panel and after opening, and each
// needs its own tap.
void OpenShop(std::vector<std::string>& c, bool firstDay) {
  c.insert(c.end(), {"tap Canvas/Home/MakeMirouBtn", "wait 1"});
  if (firstDay) c.insert(c.end(), {TapPopup("TutorialPopup", "OkBtn"), "wait 1"});
  for (const char* panel : {"DrinkPanel", "ToppingPanel", "CupPanel"})
    c.insert(c.end(), {std::string("tap Canvas/Recipe/") + panel + "/NextButton", "wait 1"});
  c.push_back("tap Canvas/Recipe/BussinessPanel/StartBusinessBtn");
  if (firstDay) c.insert(c.end(), {"wait 1", TapPopup("TutorialPopup", "OkBtn")});
}

std::vector<nlohmann::json> Play(const std::vector<std::string>& options,
                                 const std::vector<std::string>& commands) {
  std::vector<std::string> arguments = {"--content", MIROU_CONTENT_DIR};
  arguments.insert(arguments.end(), options.begin(), options.end());
  std::string input;
  for (const std::string& c : commands) input += c + "\n";
  const auto result =
      MirouTest::Run({.program = "mirou-playtest", .arguments = arguments, .input = input});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<nlohmann::json> answers;
  for (const std::string& line : result.OutLines()) answers.push_back(nlohmann::json::parse(line));
  // These checks record a failure but still return, so the result can be shorter than commands;
  // callers that index by position must assert the size first.
  EXPECT_EQ(answers.size(), commands.size()) << result.err;
  for (std::size_t i = 0; i < answers.size() && i < commands.size(); ++i)
    EXPECT_TRUE(answers[i]["ok"].get<bool>()) << commands[i] << ": " << answers[i].dump();
  return answers;
}

bool HasWidget(const nlohmann::json& ui, const std::string& path) {
  for (const nlohmann::json& w : ui["widgets"])
    if (w["path"] == path) return true;
  return false;
}

Script& operator+=(Script& a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::map<std::string, Json> Play(const std::filesystem::path& dataDir, const Script& steps,
                                 int seed) {
  std::vector<std::string> commands;
  for (const Step& step : steps) commands.push_back(step.command);
  const std::vector<Json> answers =
      Play({"--data-dir", dataDir.string(), "--seed", std::to_string(seed)}, commands);
  std::map<std::string, Json> named;
  // Answers pair with steps by position: unnamed steps are dropped, and a repeated name keeps its
  // last answer.
  for (std::size_t i = 0; i < answers.size() && i < steps.size(); ++i)
    if (!steps[i].name.empty()) named[steps[i].name] = answers[i];
  return named;
}

// The process id keeps concurrent test processes apart, but two folders with the same name in one
// process share a path, and the second empties it.
TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("mirou-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

}  // namespace PlayScript

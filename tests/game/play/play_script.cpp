#include "play_script.h"

#include <gtest/gtest.h>

#include "app/program_run.h"

namespace PlayScript {

const std::vector<std::string> FirstRunToHome = {
    "wait 10",  // the studio's logo, the loading bar, the game's overlay and the app-open ad
    "tap IntroPanelConfig.ConfirmBtn",
    "wait 1",
    "tap GoalPopup:CloseWithSound",
    "wait 1.5",  // the home panel and the top bar slide in
};

const std::vector<std::string> StartToHome = {"wait 10"};

void OpenShop(std::vector<std::string>& c, bool firstDay) {
  c.insert(c.end(), {"tap HomePanelConfig.MakeMirouBtn", "wait 1"});
  if (firstDay) c.insert(c.end(), {"tap TutorialPopup:OnConfirmClick", "wait 1"});
  for (const char* panel : {"DrinkPanelConfig", "ToppingPanelConfig", "CupPanelConfig"})
    c.insert(c.end(), {std::string("tap ") + panel + ".NextButton", "wait 1"});
  c.push_back("tap BusinessPanelConfig.StartBusinessBtn");
  if (firstDay) c.insert(c.end(), {"wait 1", "tap TutorialPopup:OnConfirmClick"});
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

}  // namespace PlayScript

// The real game in a real window, played with real mouse events from the X server: from a fresh
// start through the intro, the recipe and the first business day to its report, then asked to
// stop as a desktop would. Where to click comes from the playtest tool, which lays the screens
// out exactly as the game does at the window's size.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/program_run.h"
#include "support/facility.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kWindowHeight = 960;  // the game's window, in pixels

// One click of the road: the game-time seconds to wait before it, the widget as the playtest
// tool's `ui` lists it, and the address that the tool taps it by. Where the game logs a line
// as the widget's screen comes up, the window waits for that line and then `settle` seconds.
struct Step {
  double wait;
  const char* widget;
  const char* address;
  const char* shown = nullptr;
  double settle = 0;
};

const Step kRoad[] = {
    {10, "Canvas/Intro/Body/ConfirmBtn", "IntroPanelConfig.ConfirmBtn"},
    {1, "Canvas/Popups/GoalPopup/Body/CloseBtn", "GoalPopup:CloseWithSound"},
    {1.6, "Canvas/Home/MakeMirouBtn", "HomePanelConfig.MakeMirouBtn"},
    {1, "Canvas/Popups/TutorialPopup/Body/OkBtn", "TutorialPopup:OnConfirmClick"},
    {1, "Canvas/Recipe/DrinkPanel/NextButton", "DrinkPanelConfig.NextButton"},
    {1, "Canvas/Recipe/ToppingPanel/NextButton", "ToppingPanelConfig.NextButton"},
    {1, "Canvas/Recipe/CupPanel/NextButton", "CupPanelConfig.NextButton"},
    {1, "Canvas/Recipe/BussinessPanel/StartBusinessBtn", "BusinessPanelConfig.StartBusinessBtn"},
    {1, "Canvas/Popups/TutorialPopup/Body/OkBtn", "TutorialPopup:OnConfirmClick", "StartBusiness",
     1},
    // The day and its last customers (the playtest tool waits them out), then the report: its
    // line comes as it opens, and its claim button answers once the stars have filled, about
    // three seconds later.
    {120, "Canvas/Popups/ReportPopup/Body/ClaimBtn", "ReportPopup:CloseWithSound",
     "ratioPrice:", 3},
};

// Waits until the log holds a line containing `text`, for three minutes at the most: a whole day
// on a slow machine.
bool AwaitLogLine(const fs::path& log, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::vector<Json> Answers(const std::string& out) {
  std::vector<Json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  return answers;
}

// The centre of each step's widget in window coordinates (from the top left), as the playtest
// tool finds it when it plays the same road by address.
std::vector<std::pair<int, int>> ClickPoints(const fs::path& content, const fs::path& data) {
  std::string input;
  for (const Step& step : kRoad)
    input += "wait " + std::to_string(step.wait) + "\nui\ntap " + step.address + "\n";
  const auto played =
      MirouTest::Run({.program = "mirou-playtest",
                      .arguments = {"--content", content.string(), "--data-dir", data.string()},
                      .input = input});
  if (played.status != 0) throw std::runtime_error("the playtest road failed: " + played.err);
  const auto answers = Answers(played.out);
  std::vector<std::pair<int, int>> points;
  for (std::size_t i = 0; i < std::size(kRoad); ++i) {
    const Json& ui = answers.at(3 * i + 1);
    for (const Json& widget : ui["widgets"]) {
      if (widget["path"] != kRoad[i].widget) continue;
      const Json& r = widget["rect"];
      const double x = r["x"].get<double>() + r["width"].get<double>() / 2;
      const double y = r["y"].get<double>() + r["height"].get<double>() / 2;
      points.emplace_back(int(x), int(kWindowHeight - y));  // the rects count from the bottom
    }
    if (points.size() != i + 1) throw std::runtime_error(std::string("no ") + kRoad[i].widget);
  }
  return points;
}

// A virtual X server of its own, on the first free display.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(channel[0]);
      const std::string fd = std::to_string(channel[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(channel[1]);
    // The server writes its number and then a line end, in two writes, and dies if the pipe is
    // gone before the second: read up to the line end.
    std::string digits;
    char c = 0;
    while (::read(channel[0], &c, 1) == 1 && c != '\n') digits += c;
    ::close(channel[0]);
    if (digits.empty() || c != '\n') throw std::runtime_error("the virtual X server did not start");
    name_ = ":" + digits;
  }
  ~VirtualDisplay() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

bool Have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(WindowPlay, TheFirstDayToItsReportWithRealMouseEventsThenAStopAsADesktopAsks) {
  if (!Have("Xvfb") || !Have("xdotool")) MIROU_SKIP_WITHOUT("Xvfb and xdotool");
  const fs::path root =
      fs::temp_directory_path() / ("mirou-window-play-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The game's own speed setting runs the day four times as fast: the same customers, clicks and
  // report in a quarter of the time.
  const fs::path content = MirouTest::ContentWithFiles(
      MIROU_CONTENT_DIR, root,
      {{"data/game/game_config.json", R"({"type": "Mirou.GameConfigSO", "GameSpeed": 4})"}});
  // The tool plans the clicks while the display and the game start.
  auto planned = std::async(std::launch::async, ClickPoints, content, root / "planned");

  VirtualDisplay display;
  const std::string xdotool = "DISPLAY=" + display.Name() + " xdotool ";
  bool clicked = true, shown = true;
  std::string missing, unplanned;
  const auto result = MirouTest::Run(
      {.program = "mirou",
       .arguments = {"--content", content.string(), "--data-dir", (root / "played").string()},
       .environment = {{"DISPLAY", display.Name()},
                       {"SDL_VIDEODRIVER", ""},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"LP_NUM_THREADS", "2"}},
       .terminateAfter = 3,
       .whileRunning = [&](const fs::path& log) {
         std::vector<std::pair<int, int>> points;
         try {
           points = planned.get();
         } catch (const std::exception& e) {
           unplanned = e.what();
         }
         const std::string window = "$(" + xdotool + "search --sync --name '^Mirou$' | head -1)";
         for (std::size_t i = 0; i < points.size() && clicked; ++i) {
           double wait = kRoad[i].wait;
           if (kRoad[i].shown) {
             shown = AwaitLogLine(log, kRoad[i].shown);
             if (!shown) {
               missing = kRoad[i].shown;
               break;
             }
             wait = kRoad[i].settle;
           }
           // Real time runs a little behind the game's own at start-up; a longer wait is
           // harmless, since nothing on the road moves on by itself.
           std::this_thread::sleep_for(std::chrono::duration<double>(wait * 1.2 + 0.5));
           const std::string click =
               xdotool + "mousemove --window " + window + " " + std::to_string(points[i].first) +
               " " + std::to_string(points[i].second) + " mousedown 1 sleep 0.1 mouseup 1";
           clicked = std::system(click.c_str()) == 0;
         }
       }});
  EXPECT_EQ(unplanned, "");
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(shown) << "the game never logged \"" << missing << "\"";
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("[Error]"), std::string::npos) << result.err;

  // The report was claimed and saved: the next start is on day 2.
  const auto after = MirouTest::Run(
      {.program = "mirou-playtest",
       .arguments = {"--content", content.string(), "--data-dir", (root / "played").string()},
       .input = "wait 10\nget TopbarPanelConfig.DayTxt\n"});
  const auto answers = Answers(after.out);
  ASSERT_EQ(answers.size(), 2u) << after.out << after.err;
  EXPECT_EQ(answers[1]["value"], "Day 2") << after.err;
  fs::remove_all(root);
}

}  // namespace

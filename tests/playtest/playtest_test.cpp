// The playtest tool from the outside, as end-to-end tests and acceptance checks drive it: one
// command a line in, one JSON answer a line out, and the exit status at the end of the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "playtest/playtest_fixture.h"

namespace {

using PlaytestTesting::Json;
using PlaytestTesting::PlaytestTool;

TEST_F(PlaytestTool, WaitsReadsAndWritesStaticMembers) {
  const auto result = Play(
      "stats\n"
      "wait 0.5\n"
      "get Time.frameCount\n"
      "get Engine.Time.unscaledTime\n"  // a full name works as well
      "set Time.timeScale 0.25\n"
      "get Time.timeScale\n"
      "wait 1\n"
      "get Time.time\n"
      "stats\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 9u) << result.out;
  for (const auto& answer : a) EXPECT_EQ(answer["ok"], true) << answer;
  EXPECT_EQ(a[0]["frames"], 0);
  EXPECT_EQ(a[0]["errors"], 0);
  for (const char* key : {"objects", "tweens", "tasks", "drawCalls", "triangles"})
    EXPECT_TRUE(a[0][key].is_number_integer()) << key;
  EXPECT_EQ(a[2]["value"], 30);  // 60 frames a second of virtual time
  EXPECT_NEAR(a[3]["value"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ(a[5]["value"], 0.25);
  // Half a second at full speed, then a second at a quarter.
  EXPECT_NEAR(a[7]["value"].get<double>(), 0.75, 1e-3);
  EXPECT_EQ(a[8]["frames"], 90);
}

TEST_F(PlaytestTool, AddressesStartAtTheFirstActiveComponentAndWriteThroughProperties) {
  const auto result = Play(
      "get Transform.localPosition\n"
      "get Transform[1].localPosition.x\n"
      "set Transform.localPosition {\"x\": 5, \"y\": 6, \"z\": 7}\n"
      "get Transform.localPosition.z\n"
      "set Transform[1].localPosition.y 2.5\n"
      "get Transform[1].localPosition\n"
      "get Component.enabled\n"
      "get Transform[2].localPosition\n"
      "stats\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 9u) << result.out;
  EXPECT_EQ(a[0]["value"], Json::parse(R"({"x": 1, "y": 2, "z": 3})"));
  EXPECT_EQ(a[1]["value"], 4);
  EXPECT_EQ(a[2]["ok"], true);
  EXPECT_EQ(a[3]["value"], 7);
  // A vector read through a property is a copy; the write goes back through the property.
  EXPECT_EQ(a[4]["ok"], true) << a[4];
  EXPECT_EQ(a[5]["value"], Json::parse(R"({"x": 4, "y": 2.5, "z": 0})"));
  EXPECT_EQ(a[6]["value"], true);
  EXPECT_EQ(a[7]["ok"], false);              // only two are active
  EXPECT_GE(a[8]["objects"].get<int>(), 6);  // three objects with a transform each
}

// A canvas with a banner and a button that hides the banner when clicked, scaled from the
// 1080 x 1920 layout to the 540 x 960 screen.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                    {"type": "CanvasRaycaster"}],
   "children": [
     {"name": "Banner", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.9}, "anchorMax": {"x": 0.5, "y": 0.9},
         "sizeDelta": {"x": 800, "y": 120}},
        {"type": "Image"}],
      "children": [{"name": "Welcome", "components": [{"type": "RectTransform"},
                                                      {"type": "Label", "text": "Welcome"}]}]},
     {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
         "sizeDelta": {"x": 400, "y": 200}},
        {"type": "Image"},
        {"type": "Button",
         "onClick": [{"target": {"ref": "Canvas/Banner"}, "method": "SetActive", "argument": false}]}],
      "children": [
        {"name": "Caption", "components": [{"type": "RectTransform"},
                                           {"type": "Label", "text": "Play"}]}]}]}]})";

TEST_F(PlaytestTool, TapsPressWhatTheScreenShows) {
  Write("scenes/Shop.json", kMenu);
  const auto result = Play("ui\nget Label\ntap Image\ntap Button\nget Label\ntap Label[1]\nui\n");
  ASSERT_EQ(result.status, 0) << result.err;
  auto a = Answers(result);
  ASSERT_EQ(a.size(), 7u) << result.out;

  const Json& widgets = a[0]["widgets"];
  const auto play = std::find_if(widgets.begin(), widgets.end(),
                                 [](const Json& w) { return w["path"] == "Canvas/Play"; });
  ASSERT_NE(play, widgets.end()) << widgets;
  EXPECT_EQ((*play)["kind"], "Button");
  EXPECT_EQ((*play)["interactable"], true);
  EXPECT_EQ((*play)["rect"], Json::parse(R"({"x": 170, "y": 430, "width": 200, "height": 100})"));
  const auto welcome = std::find_if(widgets.begin(), widgets.end(),
                                    [](const Json& w) { return w["kind"] == "Label"; });
  ASSERT_NE(welcome, widgets.end());
  EXPECT_EQ((*welcome)["text"], "Welcome");
  EXPECT_EQ((*welcome)["missingGlyphs"], 0);

  EXPECT_EQ(a[1]["value"], "Welcome");  // a label reads as its text
  EXPECT_EQ(a[2]["hit"], "Banner") << a[2];
  EXPECT_EQ(a[3]["ok"], true) << a[3];  // at the button's centre
  EXPECT_EQ(a[3]["x"], 270);
  EXPECT_EQ(a[3]["y"], 480);
  // The click hid the banner: the first active label is now the caption, there is no second one,
  // and the screen lists the banner no more.
  EXPECT_EQ(a[4]["value"], "Play");
  EXPECT_EQ(a[5]["ok"], false);
  for (const Json& w : a[6]["widgets"]) EXPECT_NE(w["path"], "Canvas/Banner/Welcome");
}

TEST_F(PlaytestTool, TapsTheButtonThatContentWiresToAMethod) {
  Write("scenes/Shop.json", kMenu);
  const auto result = Play("tap SceneObject:Destroy\ntap SceneObject:SetActive\nget Label\n");
  ASSERT_EQ(result.status, 0) << result.err;
  auto a = Answers(result);
  ASSERT_EQ(a.size(), 3u) << result.out;
  EXPECT_EQ(a[0]["ok"], false);  // no button is wired to that method
  EXPECT_EQ(a[1]["ok"], true) << a[1];
  EXPECT_EQ(a[1]["x"], 270);  // the Play button, whose click hides the banner
  EXPECT_EQ(a[2]["value"], "Play");
}

// A slider from 0 to 10 and a text field.
constexpr const char* kForm = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
   "children": [
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.3}, "anchorMax": {"x": 0.5, "y": 0.3}, "sizeDelta": {"x": 800, "y": 80}},
        {"type": "Image"},
        {"type": "Slider", "handleRect": {"ref": "Canvas/Volume/Area/Handle"}, "maxValue": 10}],
      "children": [{"name": "Area", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": -80, "y": 0}}],
        "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": {"x": 80, "y": 0}}, {"type": "Image"}]}]}]},
     {"name": "Name", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.6}, "anchorMax": {"x": 0.5, "y": 0.6}, "sizeDelta": {"x": 800, "y": 100}},
        {"type": "Image"},
        {"type": "InputField", "textLabel": {"ref": "Canvas/Name/Text"}}],
      "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]}]}
]})";

TEST_F(PlaytestTool, SlidesAndTypesAsAPlayerWould) {
  Write("scenes/Shop.json", kForm);
  const auto result = Play(
      "slide Slider 7.5\nslide Slider 2\nget Slider.value\ntype InputField Mirou tea\n"
      "get InputField.text\nslide InputField 1\n");
  ASSERT_EQ(result.status, 0) << result.err;
  auto a = Answers(result);
  ASSERT_EQ(a.size(), 6u) << result.out;
  EXPECT_EQ(a[0]["value"], 7.5);  // dragged from the handle's place to the value's
  EXPECT_EQ(a[2]["value"], 2);
  EXPECT_EQ(a[3]["ok"], true);
  EXPECT_EQ(a[4]["value"], "Mirou tea");
  EXPECT_EQ(a[5]["ok"], false);  // not a slider
}

TEST_F(PlaytestTool, CheckReportsEachProblemAndFailsOnAny) {
  const auto good = Play("", {"check"});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(Answers(good).at(0), Json::parse(R"({"ok": true, "problems": []})"));

  Write("scenes/Shop.json", R"({"objects": [{"template": "gone"}, {"name": "A", "x": 1}]})");
  const auto bad = Play("", {"check"});
  EXPECT_EQ(bad.status, 1);
  const auto answer = Answers(bad).at(0);
  EXPECT_EQ(answer["ok"], false);
  ASSERT_EQ(answer["problems"].size(), 2u) << answer;
  EXPECT_NE(answer["problems"][0].get<std::string>().find("gone"), std::string::npos);

  // Played rather than checked, the same scene logs its errors and the run ends with status 1.
  const auto played = Play("stats\n");
  EXPECT_EQ(played.status, 1);
  EXPECT_EQ(Answers(played).at(0)["errors"], 2);
}

TEST_F(PlaytestTool, CheckNamesTheFileOfABrokenListOrANestingPastAnyReader) {
  // Deep enough to overflow any recursive reader of the document.
  const int levels = 70'000;
  std::string deep = R"({"objects": [{"name": "A", "x": )";
  for (int i = 0; i < levels; ++i) deep += "[";
  for (int i = 0; i < levels; ++i) deep += "]";
  Write("scenes/Shop.json", deep + "}]}");
  Write("scenes/build.json", R"({"scenes": ["Shop", "Gone"]})");
  const auto result = Play("", {"check"});
  EXPECT_EQ(result.status, 1) << result.err;
  const auto answers = Answers(result);
  ASSERT_EQ(answers.size(), 1u) << result.out;
  bool deepNamed = false, listNamed = false;
  for (const auto& problem : answers[0]["problems"]) {
    const std::string text = problem.get<std::string>();
    deepNamed |= text.find("content/scenes/Shop.json") != std::string::npos &&
                 text.find("nested") != std::string::npos;
    listNamed |= text.find("content/scenes/build.json: /scenes/1") != std::string::npos &&
                 text.find("Gone") != std::string::npos;
  }
  EXPECT_TRUE(deepNamed) << answers[0];
  EXPECT_TRUE(listNamed) << answers[0];
}

TEST_F(PlaytestTool, ABadCommandAnswersWithAnErrorAndTheSessionGoesOn) {
  const std::vector<std::string> bad = {
      "get NoSuchType.value",     // unknown type
      "get Time.noSuchMember",    // unknown member
      "get Time.frameCount[0]",   // indexing a number
      "get Time.frameCount.x.y",  // a member of a number
      "set Time.frameCount 3",    // read-only
      "set Time.timeScale \"fast\"",
      "set Time.timeScale {",
      "tap 99999 5",  // off screen
      "tap Time",     // nothing on screen
      "wait soon",
      "dance",
      "shot /no/such/folder/frame.png",  // a folder is not made for a picture
  };
  std::string commands;
  for (const auto& line : bad) commands += line + "\n";
  commands += "get Time.timeScale\n";
  const auto result = Play(commands);
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), bad.size() + 1) << result.out;
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_EQ(a[i]["ok"], false) << bad[i];
    EXPECT_FALSE(a[i]["error"].get<std::string>().empty()) << bad[i];
  }
  EXPECT_EQ(a.back()["value"], 1);
  // Wrong commands are the caller's mistakes, not the game's: nothing was logged as an error.
  EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(PlaytestTool, PauseResumeTapUiAndShot) {
  const auto shot = root_ / "frame.png";
  const auto result = Play("pause\nwait 0.1\nresume\ntap 10 20\nui\nshot " + shot.string() + "\n",
                           {"--size", "320x480"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 6u) << result.out;
  EXPECT_EQ(a[0]["paused"], true);
  EXPECT_EQ(a[2]["paused"], false);
  EXPECT_EQ(a[3]["ok"], true);
  EXPECT_TRUE(a[4]["popups"].is_array());
  EXPECT_TRUE(a[4]["widgets"].is_array());
  EXPECT_EQ(a[5]["ok"], true) << a[5];

  // A PNG of the screen's size: the signature, then the header's width and height.
  std::ifstream png(shot, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(png)), {});
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  auto word = [&](int at) {
    return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  EXPECT_EQ(word(16), 320);
  EXPECT_EQ(word(20), 480);
}

TEST_F(PlaytestTool, ALoggedErrorMakesTheExitStatusOne) {
  // A content folder that was named and is missing is logged as an error; the commands still
  // run.
  const auto result = MirouTest::Run({.program = "mirou-playtest",
                                      .arguments = {"--content", (root_ / "missing").string()},
                                      .input = "stats\n"});
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 1u) << result.out;
  EXPECT_EQ(a[0]["errors"], 1);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("missing"), std::string::npos) << result.err;
}

TEST_F(PlaytestTool, MonkeyRunsRepeatablyFromItsSeed) {
  Write("scenes/Shop.json", kMenu);
  const auto first = Play("", {"monkey", "--inputs", "25"});
  const auto second = Play("", {"monkey", "--inputs", "25"});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  auto a = Answers(first);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["seed"], 5);
  EXPECT_EQ(a[0]["last"].size(), 20u);  // the last twenty of its inputs
  EXPECT_EQ(first.out, second.out);
}

TEST_F(PlaytestTool, MonkeyFailsOnAScreenWithNothingToPress) {
  // The scene of transforms alone offers no widget; 200 inputs take well over 30 s.
  const auto result = Play("", {"monkey", "--inputs", "200"});
  EXPECT_EQ(result.status, 1);
  auto a = Answers(result);
  ASSERT_EQ(a.size(), 1u) << result.out;
  EXPECT_EQ(a[0]["ok"], false);
  EXPECT_EQ(a[0]["error"], "nothing to press for 30 s");
  EXPECT_FALSE(a[0]["last"].empty());
}

TEST_F(PlaytestTool, MonkeyPressesWhereAnInterfaceFadedOutStillAnswers) {
  // The menu under a canvas group at alpha 0, as the developer panel hides the interface for a
  // clean screenshot: out of sight, its button still takes taps, so there is something to press.
  std::string hidden = kMenu;
  const std::string raycaster = R"({"type": "CanvasRaycaster"})";
  hidden.insert(hidden.find(raycaster) + raycaster.size(),
                R"(, {"type": "CanvasGroup", "alpha": 0})");
  Write("scenes/Shop.json", hidden);
  const auto seen = Answers(Play("ui\n"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(PlaytestTesting::WidgetAt(seen[0], "Canvas/Play"), nullptr);  // not in sight
  const auto result = Play("", {"monkey", "--inputs", "200"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 1u) << result.out;
  EXPECT_EQ(a[0]["ok"], true) << a[0].dump();
}

// The campaign on the real content, on a budget of a week a map: the careful player completes
// the first map and goes on until a map takes longer; the careless one does no better.
constexpr int kBudget = 7;

TEST(PlaytestCampaign, TheCarefulPlayerCompletesTheFirstMapAndTheCarelessOneDoesNoBetter) {
  auto campaign = [](const std::string& player) {
    const auto result =
        MirouTest::Run({.program = "mirou-playtest",
                        .arguments = {"--content", MIROU_CONTENT_DIR, "--seed", "1", "campaign",
                                      "--player", player, "--max-days", std::to_string(kBudget)}});
    EXPECT_EQ(result.status, 0) << player << ": " << result.err;
    std::vector<Json> lines;
    for (const auto& line : result.OutLines()) lines.push_back(Json::parse(line));
    // One line a map, in order, each completed but the last, which either ran out of days or
    // was the last map.
    EXPECT_FALSE(lines.empty()) << player;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Json& line = lines[i];
      EXPECT_EQ(line.size(), 3u) << line;
      EXPECT_EQ(line["map"], i + 1) << line;
      EXPECT_TRUE(line["days"].is_number_integer()) << line;
      EXPECT_GE(line["days"].get<int>(), 1) << line;
      EXPECT_LE(line["days"].get<int>(), kBudget) << line;
      const bool last = i + 1 == lines.size();
      if (!last || line["completed"] == false) {
        EXPECT_EQ(line["completed"], !last) << line;
      }
      if (last && line["completed"] == false) {
        EXPECT_EQ(line["days"], kBudget) << line;
      }
    }
    return lines;
  };
  const auto careful = campaign("careful");
  const auto careless = campaign("careless");
  ASSERT_FALSE(careful.empty());
  ASSERT_FALSE(careless.empty());
  EXPECT_EQ(careful[0]["completed"], true);
  const bool carelessDone = careless[0]["completed"].get<bool>();
  EXPECT_TRUE(!carelessDone || careless[0]["days"] >= careful[0]["days"]) << careless[0];
  EXPECT_LE(careless.size(), careful.size());
}

TEST_F(PlaytestTool, ACampaignTakesOnlyKnownPlayersAndAPositiveBudget) {
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"campaign", "--player", "reckless"},
        std::vector<std::string>{"campaign", "--player", "careful", "--max-days", "0"}}) {
    const auto result = Play("", wrong);
    EXPECT_NE(result.status, 0) << wrong.back();
    EXPECT_TRUE(result.out.empty()) << result.out;
  }
}

}  // namespace

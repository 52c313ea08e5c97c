// What the ui command says of the buttons and popups on screen, the taps by a widget's path and
// the drag, from the outside as the tours and acceptance checks read them.
#include <gtest/gtest.h>

#include "playtest/playtest_fixture.h"

namespace {

using PlaytestTesting::Json;
using PlaytestTesting::PlaytestTool;
using PlaytestTesting::WidgetAt;

// Four buttons, 1080 x 1920 layout on the 540 x 960 screen: Play hides the banner; Dead has no
// listener; Covered has one but the see-through Cover, drawn after it, takes a tap at its centre;
// Hold listens only to its hold.
constexpr const char* kButtons = R"({"objects": [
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
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.7}, "anchorMax": {"x": 0.5, "y": 0.7},
         "sizeDelta": {"x": 400, "y": 160}},
        {"type": "Image"},
        {"type": "Button",
         "onClick": [{"target": {"ref": "Canvas/Banner"}, "method": "SetActive", "argument": false}]}],
      "children": [{"name": "Caption", "components": [{"type": "RectTransform"},
                                                      {"type": "Label", "text": "Play"}]}]},
     {"name": "Dead", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
         "sizeDelta": {"x": 400, "y": 160}},
        {"type": "Image"}, {"type": "Button"}]},
     {"name": "Covered", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.3}, "anchorMax": {"x": 0.5, "y": 0.3},
         "sizeDelta": {"x": 400, "y": 160}},
        {"type": "Image"},
        {"type": "Button",
         "onClick": [{"target": {"ref": "Canvas/Banner"}, "method": "SetActive", "argument": false}]}]},
     {"name": "Cover", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.3}, "anchorMax": {"x": 0.5, "y": 0.3},
         "sizeDelta": {"x": 200, "y": 100}},
        {"type": "Image", "color": "#FFFFFF40"}]},
     {"name": "Hold", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.1}, "anchorMax": {"x": 0.5, "y": 0.1},
         "sizeDelta": {"x": 400, "y": 160}},
        {"type": "Image"},
        {"type": "HoldableButton",
         "onHold": [{"target": {"ref": "Canvas/Banner"}, "method": "SetActive", "argument": false}]}]}]}]})";

TEST_F(PlaytestTool, UiTellsWhichButtonsATapReaches) {
  Write("scenes/Shop.json", kButtons);
  const auto result = Play("ui\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 1u) << result.out;
  const struct {
    const char* path;
    bool wired;
  } cases[] = {{"Canvas/Play", true},
               {"Canvas/Dead", false},
               {"Canvas/Covered", false},
               {"Canvas/Hold", true}};
  for (const auto& c : cases) {
    const Json* button = WidgetAt(a[0], c.path);
    ASSERT_NE(button, nullptr) << c.path;
    EXPECT_EQ((*button)["wired"], c.wired) << c.path;
  }
  // Only buttons say whether they are wired.
  EXPECT_FALSE(WidgetAt(a[0], "Canvas/Play/Caption")->contains("wired"));
  EXPECT_EQ(a[0]["frames"], Json::array());
}

TEST_F(PlaytestTool, ATapByPathPressesWhereTheWidgetShows) {
  Write("scenes/Shop.json", kButtons);
  const auto result = Play(
      "tap Canvas/Nowhere\ntap Canvas/Covered\nui\ntap Canvas/Play\nui\ntap "
      "Canvas/Banner/Welcome\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 6u) << result.out;
  EXPECT_EQ(a[0]["ok"], false);
  // The cover takes the tap meant for the button under it, and the banner stays.
  EXPECT_EQ(a[1]["hit"], "Cover") << a[1];
  EXPECT_EQ(a[1]["x"], 270);
  EXPECT_EQ(a[1]["y"], 288);
  EXPECT_NE(WidgetAt(a[2], "Canvas/Banner/Welcome"), nullptr);
  EXPECT_EQ(a[3]["hit"], "Play") << a[3];
  EXPECT_EQ(WidgetAt(a[4], "Canvas/Banner/Welcome"), nullptr);
  EXPECT_EQ(a[5]["ok"], false);  // gone from the screen
}

// A list of 300 x 200 pixels at the screen's centre (x 120 to 420, y 380 to 580) whose rows
// scroll in its masked viewport: Whole lies in view, Half shows its top 40 pixels, Gone lies
// below. Over Switch lies an opaque Sheet that takes its taps, as an open drop-down list does;
// Boxed is a plain mask that cuts its caption.
constexpr const char* kSight = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                    {"type": "CanvasRaycaster"}],
   "children": [
     {"name": "Switch", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.2}, "anchorMax": {"x": 0.5, "y": 0.2},
         "sizeDelta": {"x": 400, "y": 160}},
        {"type": "Image"},
        {"type": "Button",
         "onClick": [{"target": {"ref": "Canvas/Boxed"}, "method": "SetActive", "argument": false}]}],
      "children": [{"name": "Caption", "components": [{"type": "RectTransform"},
                                                      {"type": "Label", "text": "On"}]}]},
     {"name": "Sheet", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.2}, "anchorMax": {"x": 0.5, "y": 0.2},
         "sizeDelta": {"x": 300, "y": 200}},
        {"type": "Image"}]},
     {"name": "List", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.5}, "anchorMax": {"x": 0.5, "y": 0.5},
         "sizeDelta": {"x": 600, "y": 400}},
        {"type": "Image"}, {"type": "RectMask"},
        {"type": "ScrollRect", "content": {"ref": "Canvas/List/Rows"}, "horizontal": false}],
      "children": [{"name": "Rows", "components": [
          {"type": "RectTransform", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
           "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 0, "y": 1000}}],
        "children": [
          {"name": "Whole", "components": [
             {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
              "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 560, "y": 200}, "anchoredPosition": {"x": 0, "y": -50}},
             {"type": "Image"},
             {"type": "Button",
              "onClick": [{"target": {"ref": "Canvas/Boxed"}, "method": "SetActive", "argument": false}]}]},
          {"name": "Half", "components": [
             {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
              "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 560, "y": 200}, "anchoredPosition": {"x": 0, "y": -320}},
             {"type": "Image"},
             {"type": "Button",
              "onClick": [{"target": {"ref": "Canvas/Boxed"}, "method": "SetActive", "argument": false}]}],
           "children": [{"name": "Text", "components": [
               {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                "sizeDelta": {"x": 0, "y": 0}},
                                                        {"type": "Label", "text": "Half"}]}]},
          {"name": "Gone", "components": [
             {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
              "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 560, "y": 200}, "anchoredPosition": {"x": 0, "y": -700}},
             {"type": "Image"}, {"type": "Button"}]}]}]},
     {"name": "Boxed", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.85}, "anchorMax": {"x": 0.5, "y": 0.85},
         "sizeDelta": {"x": 200, "y": 100}},
        {"type": "RectMask"}],
      "children": [{"name": "Cut", "components": [
          {"type": "RectTransform", "sizeDelta": {"x": 600, "y": 100}},
          {"type": "Label", "text": "A caption too wide"}]}]}]}]})";

Json Rect(double x, double y, double width, double height) {
  return Json{{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

// The player sees a row scrolled half out of its list as the part in view, and nothing of a
// switch that a list is opened over; a tap by path presses the part in view.
TEST_F(PlaytestTool, UiListsWhatThePlayerCanSee) {
  Write("scenes/Shop.json", kSight);
  const auto result = Play("ui\ntap Canvas/List/Rows/Half\ntap Canvas/Switch\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 3u) << result.out;
  const Json& ui = a[0];
  const Json* whole = WidgetAt(ui, "Canvas/List/Rows/Whole");
  const Json* half = WidgetAt(ui, "Canvas/List/Rows/Half");
  const Json* text = WidgetAt(ui, "Canvas/List/Rows/Half/Text");
  ASSERT_TRUE(whole && half && text) << ui;
  EXPECT_EQ((*whole)["rect"], Rect(130, 455, 280, 100));
  EXPECT_EQ((*half)["rect"], Rect(130, 380, 280, 40));
  // Its centre as a whole lies under the viewport's edge; the part in view takes the tap.
  EXPECT_EQ((*half)["wired"], true);
  EXPECT_EQ((*text)["rect"], Rect(130, 380, 280, 40));
  EXPECT_EQ((*text)["clipped"], false) << "scrolled out is not cut off";
  for (const char* hidden : {"Canvas/List/Rows/Gone", "Canvas/Switch", "Canvas/Switch/Caption"})
    EXPECT_EQ(WidgetAt(ui, hidden), nullptr) << hidden;
  const Json* cut = WidgetAt(ui, "Canvas/Boxed/Cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ((*cut)["clipped"], true);
  EXPECT_EQ(a[1]["hit"], "Half") << a[1];
  EXPECT_EQ(a[2]["hit"], "Sheet") << a[2];
}

// A slider from 0 to 10 whose track runs from x = 90 to 450 on screen.
constexpr const char* kSlider = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
   "children": [
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0.3}, "anchorMax": {"x": 0.5, "y": 0.3}, "sizeDelta": {"x": 800, "y": 80}},
        {"type": "Image"},
        {"type": "Slider", "handleRect": {"ref": "Canvas/Volume/Area/Handle"}, "maxValue": 10}],
      "children": [{"name": "Area", "components": [{"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": -80, "y": 0}}],
        "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": {"x": 80, "y": 0}}, {"type": "Image"}]}]}]}]}
]})";

TEST_F(PlaytestTool, ADragMovesFromThePointByTheDistanceAndLetsGo) {
  Write("scenes/Shop.json", kSlider);
  const auto result = Play(
      "drag 90 288 180 0\nget Slider.value\ndrag 270 288 -500 0\nget Slider.value\n"
      "drag 600 288 1 0\ndrag 90 288 1\ndrag 90 288 1 x\nget Slider.value\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto a = Answers(result);
  ASSERT_EQ(a.size(), 8u) << result.out;
  EXPECT_EQ(a[0]["hit"], "Handle") << a[0];
  EXPECT_NEAR(a[1]["value"].get<double>(), 5, 0.05);
  // The drag may leave the screen: the handle stops at the track's end.
  EXPECT_EQ(a[2]["ok"], true) << a[2];
  EXPECT_EQ(a[3]["value"], 0);
  for (int i : {4, 5, 6})
    EXPECT_EQ(a[i]["ok"], false) << a[i];  // off screen, too few, not a number
  EXPECT_EQ(a[7]["value"], 0);
}

// The real game's first goals, over the home screen: the popup's frame is its panel, and the
// popup's widgets are listed under the popup's path.
TEST(PlaytestFrames, AnOpenPopupListsItsFrame) {
  const auto result =
      MirouTest::Run({.program = "mirou-playtest",
                      .arguments = {"--content", MIROU_CONTENT_DIR, "--seed", "1"},
                      .input = "wait 10\ntap IntroPanelConfig.ConfirmBtn\nwait 1\nui\n"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.OutLines();
  ASSERT_EQ(lines.size(), 4u) << result.out;
  const Json ui = Json::parse(lines[3]);
  ASSERT_EQ(ui["popups"], Json::array({"GoalPopup"}));
  ASSERT_EQ(ui["frames"].size(), 1u) << ui["frames"];
  const Json& frame = ui["frames"][0];
  EXPECT_EQ(frame["popup"], "GoalPopup");
  const Json& rect = frame["rect"];
  EXPECT_GT(rect["x"].get<double>(), 0);
  EXPECT_LT(rect["x"].get<double>() + rect["width"].get<double>(), 540);
  EXPECT_GT(rect["height"].get<double>(), 200);
  const std::string path = frame["path"];
  const Json* close = WidgetAt(ui, path + "/Body/CloseBtn");
  ASSERT_NE(close, nullptr) << path;
  EXPECT_EQ((*close)["wired"], true);
}

}  // namespace

// The screen checks on small hand-made answers to ui: each fault is found where it lies, and what
// an open popup dims is left alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "screen_checks.h"

namespace {

using Json = nlohmann::json;
using PlayScript::CheckScreen;
using PlayScript::ScreenFault;

Json Rect(double x, double y, double width, double height) {
  return Json{{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

// The "wired" key, whatever its value, is what makes CheckScreen look for something drawn over the
// widget; labels leave it out and are never reported as covered.
Json Button(const std::string& path, Json rect, bool wired) {
  return Json{{"path", path},
              {"kind", "Button"},
              {"rect", std::move(rect)},
              {"interactable", true},
              {"wired", wired}};
}

Json Label(const std::string& path, Json rect, bool clipped = false, int missing = 0) {
  return Json{{"path", path}, {"kind", "Label"},    {"rect", std::move(rect)},
              {"text", "a"},  {"clipped", clipped}, {"missingGlyphs", missing}};
}

// Sorted, so the expected lists below stand in alphabetical order and not in the order of the
// widgets.
std::vector<std::string> Found(const Json& ui) {
  std::vector<std::string> found;
  for (const ScreenFault& f : CheckScreen("stop", ui, 540, 960))
    found.push_back(f.check + " " + f.path + (f.by.empty() ? "" : " by " + f.by));
  std::sort(found.begin(), found.end());
  return found;
}

TEST(ScreenChecks, AScreenWithoutPopupsHasItsButtonsAndLabelsChecked) {
  // The order of the widgets matters, as a later one is drawn over an earlier one. Strip comes
  // last and reaches down to y 20 while Go starts at y 10, an overlap well over the one pixel of
  // slack. Price also lies over Go, but it is a label wholly inside the button's face, 30 to 90
  // within 10 to 110 across, so it passes as a caption.
  const Json ui{{"popups", Json::array()},
                {"frames", Json::array()},
                {"widgets",
                 {Button("Canvas/Go", Rect(10, 10, 100, 50), true),
                  Button("Canvas/Dead", Rect(10, 100, 100, 50), false),
                  Label("Canvas/Go/Label", Rect(20, 20, 80, 30)),  // its own caption
                  Label("Canvas/Price", Rect(30, 15, 60, 30)),     // a caption laid on its face
                  Label("Canvas/Cut", Rect(10, 200, 100, 50), true),
                  Label("Canvas/Boxes", Rect(10, 300, 100, 50), false, 2),
                  Label("Canvas/Strip", Rect(0, 0, 540, 20))}}};
  EXPECT_EQ(Found(ui),
            (std::vector<std::string>{"clipped Canvas/Cut", "covered Canvas/Go by Canvas/Strip",
                                      "missing glyphs Canvas/Boxes", "unwired Canvas/Dead"}));
}

TEST(ScreenChecks, AnOpenPopupHasOnlyItsOwnWidgetsCheckedAgainstItsFrameAndTheScreen) {
  const std::string popup = "Canvas/Popups/Shop";
  // The frame spans 20 to 520 across and 100 to 800 down. Spill starts at y 60, on the screen but
  // above the frame. Row starts at y -20 and leaves both, yet it gives one fault, since the frame
  // is tried only for a widget that the screen holds. Play is unwired and still goes unreported,
  // because its path isn't under the popup's.
  const Json ui{
      {"popups", {"Shop"}},
      {"frames", {{{"popup", "Shop"}, {"path", popup}, {"rect", Rect(20, 100, 500, 700)}}}},
      {"widgets",
       {Button("Canvas/Home/Play", Rect(10, 10, 100, 50), false),  // dimmed under the popup
        Button(popup + "/Body/Close", Rect(440, 720, 60, 60), true),
        Label(popup + "/Body/Spill", Rect(20, 60, 100, 50)),
        Label(popup + "/Body/Row", Rect(100, -20, 200, 40))}}};
  EXPECT_EQ(Found(ui), (std::vector<std::string>{"off screen " + popup + "/Body/Row",
                                                 "outside its frame " + popup + "/Body/Spill"}));
}

}  // namespace

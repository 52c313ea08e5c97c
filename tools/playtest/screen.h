#pragma once
// What the screen shows, for the ui command, tap by address, the monkey and the tests that tour the
// screens: open popups with their frames, widgets with their rectangles in pixels (origin at the
// bottom left, as everywhere on screen), and where a widget or collider that an address names sits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "tools/playtest/address.h"

namespace Mirou::Playtest {

struct WidgetInfo {
  std::string path;  // the object's path in the hierarchy
  std::string kind;  // "Button", "Label", "Slider", ...
  // In sight: what lies in a scroll view shows only its part inside the viewport.
  Engine::Rect rect;
  std::optional<std::string> text;
  std::optional<bool> interactable;
  std::optional<bool> clipped;
  std::optional<int> missingGlyphs;
  // For a button: a tap at the centre of its part in sight reaches a click listener of its own.
  // False when nothing listens to its click, or when something that lets it show through covers
  // the centre and takes the tap.
  std::optional<bool> wired;
};

// An open popup and the panel that frames its content; everything the popup shows belongs inside.
struct PopupFrame {
  std::string popup;  // the type name, as in ScreenSurvey::popups
  std::string path;   // the popup object's path; its widgets' paths start with it
  Engine::Rect rect;
};

struct ScreenSurvey {
  std::vector<std::string> popups;  // type names, topmost last
  std::vector<PopupFrame> frames;   // in the same order, for the popups that have a frame
  // In drawing order. A widget hidden at its centre by something opaque drawn over it that takes
  // taps there (an open drop-down list, a popup's panel) is out of sight and out of reach, and
  // left out.
  std::vector<WidgetInfo> widgets;
};

ScreenSurvey SurveyScreen();
// What a tap still reaches where the interface is faded out (hidden for a clean screenshot), and
// no opaque widget covers the centre; these are not in the survey, which lists what is in sight.
std::vector<WidgetInfo> FadedOutButPressable();
// The survey's popups alone, without the cost of listing every widget.
std::vector<std::string> OpenPopups();

// The active button whose click content wires to type:method; throws AddressError when none is.
Engine::Value WiredButton(const Engine::Type& type, const std::string& method);

// The centre of the first widget on screen at that path (object names from the root, joined by
// '/'); throws AddressError when none is shown there or its centre lies off the screen.
Engine::Vector2 WidgetCentre(std::string_view path, Engine::Vector2Int screen);

// The centre of what the place names, in pixels; throws AddressError when the target is
// inactive, has no place on screen, or lies outside a screen of the given size.
Engine::Vector2 CentreOnScreen(const Place& place, Engine::Vector2Int screen);

}  // namespace Mirou::Playtest

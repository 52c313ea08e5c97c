#pragma once
// What the screen shows, for the ui command, tap by address and the monkey: open popups, widgets
// with their rectangles in pixels (origin at the bottom left, as everywhere on screen), and where
// a widget or collider that an address names sits.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "tools/playtest/address.h"

namespace Mirou::Playtest {

struct WidgetInfo {
  std::string path;  // the object's path in the hierarchy
  std::string kind;  // "Button", "Label", "Slider", ...
  Engine::Rect rect;
  std::optional<std::string> text;
  std::optional<bool> interactable;
  std::optional<bool> clipped;
  std::optional<int> missingGlyphs;
};

struct ScreenSurvey {
  std::vector<std::string> popups;  // type names, topmost last
  std::vector<WidgetInfo> widgets;
};

// False while the build has no interface module to ask; then surveys come back empty and the
// monkey cannot tell an empty screen from an unknown one.
bool SurveyAvailable();
ScreenSurvey SurveyScreen();

// The active button whose click content wires to type:method; throws AddressError when none is.
Engine::Value WiredButton(const Engine::Type& type, const std::string& method);

// The centre of what the place names, in pixels; throws AddressError when the target is
// inactive, has no place on screen, or lies outside a screen of the given size.
Engine::Vector2 CentreOnScreen(const Place& place, Engine::Vector2Int screen);

}  // namespace Mirou::Playtest

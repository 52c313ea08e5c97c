#pragma once
// What is on screen, widget by widget, for tools that look at the interface the way a player
// does: where each button, toggle, slider, field, scroll view and label is in pixels, what it
// says, whether it can be pressed, and whether its text fits.

#include <string>
#include <vector>

#include "engine/base/rect.h"

namespace Engine {

class Component;

struct WidgetInfo {
  Component* component = nullptr;
  std::string path;  // object names from the root, joined by '/'
  std::string kind;  // the component's type name: "Button", "Label", a game's own subclass
  Rect rect;         // screen pixels from the bottom left
  // The part of rect that the viewports of the scroll views around it leave in sight: the whole
  // rect outside any scroll view. What scrolls out of a viewport is no fault of the layout.
  Rect shown;
  bool hasText = false;
  std::string text;
  bool pressable = false;  // a selectable: then interactable applies
  bool interactable = false;
  bool clipped = false;  // text that does not fit, or cut by a mask other than a scroll viewport
  int missingGlyphs = 0;
};

namespace WidgetList {

// Widgets of the active canvases, in drawing order, that are visible (not faded out, not masked
// away) and overlap the screen. Finding out whether a label's text fits takes laying it out, the
// dearest part by far; without measureText, clipped and missingGlyphs stay false and 0.
std::vector<WidgetInfo> OnScreen(bool measureText = true);
// Selectables on screen under a canvas group faded to nothing that still takes taps: an interface
// hidden for a clean screenshot keeps answering where its buttons were. Not among OnScreen's.
std::vector<WidgetInfo> FadedOut();
// The object names from the root down, joined by '/'.
std::string PathOf(const Component& component);

}  // namespace WidgetList
}  // namespace Engine

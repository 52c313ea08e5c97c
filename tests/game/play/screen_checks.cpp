#include "screen_checks.h"

namespace PlayScript {
namespace {

using Json = nlohmann::json;

// Rounding of the layout may put an edge half a pixel over.
constexpr double kSlack = 1;

struct Box {
  double x, y, width, height;
  explicit Box(const Json& rect)
      : x(rect["x"].get<double>()),
        y(rect["y"].get<double>()),
        width(rect["width"].get<double>()),
        height(rect["height"].get<double>()) {}
  Box(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}
  bool Overlaps(const Box& other) const {
    return other.x < x + width - kSlack && x < other.x + other.width - kSlack &&
           other.y < y + height - kSlack && y < other.y + other.height - kSlack;
  }
  bool Holds(const Box& inner) const {
    return inner.x >= x - kSlack && inner.y >= y - kSlack &&
           inner.x + inner.width <= x + width + kSlack &&
           inner.y + inner.height <= y + height + kSlack;
  }
};

bool Under(const std::string& path, const std::string& root) {
  return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
         path[root.size()] == '/';
}

}  // namespace

std::vector<ScreenFault> CheckScreen(const std::string& stop, const Json& ui, int width,
                                     int height) {
  std::vector<ScreenFault> faults;
  const Box screen(0, 0, width, height);
  // An open popup dims what lies under it and takes its taps, as it should: only the topmost
  // popup is looked at then.
  const Json* top = nullptr;
  for (const Json& frame : ui["frames"])
    if (!ui["popups"].empty() && frame["popup"] == ui["popups"].back()) top = &frame;
  const Json& widgets = ui["widgets"];
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const Json& widget = widgets[i];
    const std::string path = widget["path"];
    if (top && !Under(path, (*top)["path"])) continue;
    auto fault = [&](const char* check) { faults.push_back({check, stop, path}); };
    if (widget.value("interactable", false) && !widget.value("wired", true)) fault("unwired");
    if (widget.value("clipped", false)) fault("clipped");
    if (widget.value("missingGlyphs", 0) > 0) fault("missing glyphs");
    const Box box(widget["rect"]);
    // Something of another widget's drawn over a button, later in the drawing order: the player
    // sees the button cut, even when the cover lets taps through.
    if (widget.contains("wired") && widget.value("interactable", false)) {
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        const std::string other = widgets[j]["path"];
        if (Under(other, path) || Under(path, other) || other == path) continue;
        if (top && !Under(other, (*top)["path"])) continue;
        // A caption laid on the button's face, such as a price, is how a button reads.
        const Box cover(widgets[j]["rect"]);
        if (widgets[j]["kind"] == "Label" && box.Holds(cover)) continue;
        if (box.Overlaps(cover)) {
          fault("covered");
          faults.back().by = other;
          break;
        }
      }
    }
    if (top && !screen.Holds(box))
      fault("off screen");
    else if (top && !Box((*top)["rect"]).Holds(box))
      fault("outside its frame");
  }
  return faults;
}

}  // namespace PlayScript

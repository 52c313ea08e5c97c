#pragma once
// What a player would call broken on one screen, read from the playtest tool's answer to `ui`:
// a button that looks pressable and does nothing or that something else is drawn over, a popup's
// widget off the screen or outside the popup's frame, and a label that is cut off or shows empty
// boxes for letters.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace PlayScript {

struct ScreenFault {
  // "unwired", "covered", "off screen", "outside its frame", "clipped", "missing glyphs"
  std::string check;
  std::string stop;  // the screen the tour was on
  std::string path;  // the widget's path
  std::string by{};  // for "covered", the path of what is drawn over it
  std::string Describe() const {
    return check + ": " + path + (by.empty() ? "" : " under " + by) + " on " + stop;
  }
};

// The faults of one screen of the given size in pixels.
std::vector<ScreenFault> CheckScreen(const std::string& stop, const nlohmann::json& ui, int width,
                                     int height);

}  // namespace PlayScript

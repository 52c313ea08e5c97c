#pragma once
// Log lines wrapped in a rich-text colour, and the text form of a list for such lines.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/value.h"

namespace Tarnel::LogUtils {

inline constexpr const char* defaultColor = "#03A9F4";

// "<color=" + color + ">" + text + "</color>".
std::string GetTextWithColor(std::string_view text, std::string_view color = defaultColor);
void Log(std::string_view msg, std::string_view color = defaultColor);
void LogWarning(std::string_view msg, std::string_view color = defaultColor);
void LogError(std::string_view msg, std::string_view color = defaultColor);

// "null" for no list, else the items' text forms joined by ", ".
template <class T>
std::string GetString(const std::vector<T>* input) {
  if (!input) return "null";
  std::string out;
  for (const T& item : *input) {
    if (!out.empty()) out += ", ";
    out += Engine::Value::From<T>(item).ToString();
  }
  return out;
}

// Kept for callers that draw a debug line; nothing is drawn in a running game.
void DrawPolyLine(const std::vector<Engine::Vector3>& points, Engine::Color color, float duration);

}  // namespace Tarnel::LogUtils

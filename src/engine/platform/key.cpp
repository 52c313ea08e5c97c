/*
 * Turns keys into names and names into keys through one table indexed by the Key value, so both
 * directions agree.
 */
#include "engine/platform/key.h"

#include <array>

#include "engine/base/ascii_text.h"

namespace Engine {
namespace {

// Entry i names Key(i), so the order must follow the enum: A is 1, Z is 26 and Digit0 is 27.
constexpr std::array<std::string_view, std::size_t(Key::Count)> kNames = {
    "",          "A",          "B",           "C",
    "D",         "E",          "F",           "G",
    "H",         "I",          "J",           "K",
    "L",         "M",          "N",           "O",
    "P",         "Q",          "R",           "S",
    "T",         "U",          "V",           "W",
    "X",         "Y",          "Z",           "Digit0",
    "Digit1",    "Digit2",     "Digit3",      "Digit4",
    "Digit5",    "Digit6",     "Digit7",      "Digit8",
    "Digit9",    "F1",         "F2",          "F3",
    "F4",        "F5",         "F6",          "F7",
    "F8",        "F9",         "F10",         "F11",
    "F12",       "Escape",     "Enter",       "Space",
    "Backspace", "Tab",        "Delete",      "Insert",
    "Home",      "End",        "PageUp",      "PageDown",
    "Left",      "Right",      "Up",          "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",   "Minus",       "Equals",
    "Comma",     "Period",     "Slash",       "Back"};

// With a name too few, the array's tail fills with empty views and the build stops here. The order
// of the names is not checked.
static_assert(kNames.back() == "Back", "one name for each key");

}  // namespace

std::string_view KeyName(Key key) {
  auto index = std::size_t(key);
  // Key::Count and any value above it give an empty view instead of a read past the table.
  return index < kNames.size() ? kNames[index] : std::string_view();
}

Key KeyFromName(std::string_view name) {
  if (name.empty()) return Key::None;
  // Entry 0 is the empty name of None, so the search starts at 1; "escape" finds Key::Escape.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (AsciiText::EqualsNoCase(kNames[i], name)) return Key(i);
  }
  return Key::None;
}

}  // namespace Engine

#pragma once
// Comparing texts without regard to the case of their ASCII letters, for names that people type:
// keys, month and day names, "true" and "false". Other bytes compare as they are.

#include <string_view>

namespace Engine::AsciiText {

inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace Engine::AsciiText

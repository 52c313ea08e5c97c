#pragma once
// Reading a command line: words split off one at a time, and numbers read the same way whatever
// the culture (a playtest line always writes 0.5, never 0,5).
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Mirou::Playtest::Words {

// Splits off the first word; the rest keeps its inner spaces (JSON and typed text have them).
inline std::pair<std::string, std::string_view> Word(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {"", {}};
  text.remove_prefix(start);
  const auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {std::string(text), {}};
  std::string_view rest = text.substr(end);
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  return {std::string(text.substr(0, end)), rest};
}

inline double Number(const std::string& word, const char* what) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    throw std::invalid_argument(std::string(what) + " must be a number, not '" + word + "'");
  return value;
}

inline std::optional<double> MaybeNumber(const std::string& word) {
  try {
    return Number(word, "");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Mirou::Playtest::Words

/*
 * Turns numbers into short text by scaling them, formatting the result and adding a letter. The
 * int and float overloads of the short forms widen to double, so the double versions hold the
 * rules.
 */
#include "framework/core/widgets/kilo_formatter.h"

#include <algorithm>

#include "engine/base/culture.h"
#include "engine/base/mathf.h"
#include "engine/base/number_text.h"

namespace Lumora::KiloFormatter {

using Engine::CultureInfo;

namespace {

std::string Plain(double number, std::string_view format) {
  return Engine::ToString(number, format, CultureInfo::Current());
}

std::string Periods(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

std::string ToKMB(double number, std::string_view format) {
  // The largest step is tested first: 2500000 fails the billion test and becomes 2.5 with M.
  // Negative numbers fail all three.
  if (number >= 1e9) return Plain(number / 1e9, format) + "B";
  if (number >= 1e6) return Plain(number / 1e6, format) + "M";
  if (number >= 1e3) return Plain(number / 1e3, format) + "K";
  return Plain(number, format);
}
std::string ToKMB(int number, std::string_view format) {
  // The cast selects the double overload; without it this function would call itself.
  return ToKMB(static_cast<double>(number), format);
}
std::string ToKMB(float number, std::string_view format) {
  return ToKMB(static_cast<double>(number), format);
}

std::string ToKMBLimit(double number, double limitValue, std::string_view format) {
  // With a limit of 10000, 9999 stays plain and 10000 is shortened.
  return number < limitValue ? Plain(number, format) : ToKMB(number, format);
}
std::string ToKMBLimit(int number, double limitValue, std::string_view format) {
  return ToKMBLimit(static_cast<double>(number), limitValue, format);
}
std::string ToKMBLimit(float number, double limitValue, std::string_view format) {
  return ToKMBLimit(static_cast<double>(number), limitValue, format);
}

double ToRoundValue(double value) { return Engine::Mathf::RoundHalfEven(value); }

std::string ToRoundString(double value) { return Engine::Format("{0}", ToRoundValue(value)); }

std::string FormatNumberWithPeriods(int number) {
  // Periods replaces commas only, so the invariant culture is needed here: its group separator is
  // a comma, whatever the device uses.
  return Periods(Engine::ToString(number, "N0", CultureInfo::Invariant()));
}
std::string FormatNumberWithPeriods(double number) {
  return Periods(Engine::ToString(number, "N0", CultureInfo::Invariant()));
}

}  // namespace Lumora::KiloFormatter

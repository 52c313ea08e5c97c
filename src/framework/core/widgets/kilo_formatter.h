#pragma once
// Short number text for money and sales figures (1.5K, 2M, 3.25B) under the device's culture, and
// half-to-even rounding for labels.

#include <string>
#include <string_view>

namespace Lumora::KiloFormatter {

// Thousands, millions and billions take K, M and B after the scaled number through `format`;
// smaller and negative numbers are shown whole through `format`. A value just under a step can
// round up to "1000K".
std::string ToKMB(double number, std::string_view format);
std::string ToKMB(int number, std::string_view format);
std::string ToKMB(float number, std::string_view format);

// Below `limitValue` the plain number through `format`, else the short form.
std::string ToKMBLimit(double number, double limitValue, std::string_view format);
std::string ToKMBLimit(int number, double limitValue, std::string_view format);
std::string ToKMBLimit(float number, double limitValue, std::string_view format);

// The nearest integer, an exact half going to the even one.
double ToRoundValue(double value);
std::string ToRoundString(double value);

// Group separators of the invariant culture, shown as periods: 1234567 gives "1.234.567".
std::string FormatNumberWithPeriods(int number);
std::string FormatNumberWithPeriods(double number);

}  // namespace Lumora::KiloFormatter

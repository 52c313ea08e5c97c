#pragma once
// Whole numbers of any size held as decimal text, an optional '-' before the digits: exact sums,
// differences, products and their order, for values that outgrow 64 bits.

#include <compare>
#include <string>
#include <string_view>

namespace Lumora::BigIntegerText {

// Each operand is a minus sign or none, then decimal digits; the result has the same form.
std::string Add(std::string_view a, std::string_view b);
std::string Subtract(std::string_view a, std::string_view b);
std::string Multiply(std::string_view a, std::string_view b);
std::strong_ordering Compare(std::string_view a, std::string_view b);

}  // namespace Lumora::BigIntegerText

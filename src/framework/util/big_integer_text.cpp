/*
 * Each operation parses both operands from decimal text, computes on big integers and prints the
 * result, so no state passes between calls.
 */
#include "framework/util/big_integer_text.h"

#include "framework/util/big_numbers.h"

namespace Lumora::BigIntegerText {

namespace {

BigInteger Wide(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  // The sign is cut off before parsing and restored by negation: "-12" is read as 12, then becomes
  // -12.
  BigInteger n(std::string(negative ? text.substr(1) : text));
  return negative ? BigInteger(-n) : n;
}

}  // namespace

std::string Add(std::string_view a, std::string_view b) {
  return BigInteger(Wide(a) + Wide(b)).str();
}

std::string Subtract(std::string_view a, std::string_view b) {
  return BigInteger(Wide(a) - Wide(b)).str();
}

std::string Multiply(std::string_view a, std::string_view b) {
  return BigInteger(Wide(a) * Wide(b)).str();
}

// The order is that of the numbers, not of the characters: "9" is less than "10".
std::strong_ordering Compare(std::string_view a, std::string_view b) {
  const BigInteger x = Wide(a), y = Wide(b);
  return x < y ? std::strong_ordering::less
               : (x > y ? std::strong_ordering::greater : std::strong_ordering::equal);
}

}  // namespace Lumora::BigIntegerText

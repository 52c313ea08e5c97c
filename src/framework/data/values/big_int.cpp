/*
 * Does big-integer arithmetic on decimal text: each operator writes its operands as text, lets
 * BigIntegerText compute, and parses the answer. Parse is therefore the place where sign and
 * digits are brought to their one canonical form, on which the defaulted equality depends.
 */
#include "framework/data/values/big_int.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "framework/util/big_integer_text.h"

namespace Lumora::DataArchitecture {

// Going through text avoids negating the value, which would overflow for the lowest 64-bit
// integer.
BigInt::BigInt(std::int64_t value) : BigInt(Parse(std::to_string(value))) {}

BigInt BigInt::Parse(std::string_view text) {
  BigInt result;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Catches both empty text and a sign with no digits after it.
  if (i == text.size()) throw std::invalid_argument("not an integer: " + std::string(text));
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') {
      throw std::invalid_argument("not an integer: " + std::string(text));
    }
  }
  while (i + 1 < text.size() && text[i] == '0') ++i;
  // For "-007" the index has moved from 1 to 3, leaving "7"; "000" keeps its last zero.
  result.digits_ = std::string(text.substr(i));
  // "-0" becomes plain zero, or equality would see two different zeros.
  result.negative_ = negative && result.digits_ != "0";
  return result;
}

BigInt operator+(const BigInt& a, const BigInt& b) {
  return BigInt::Parse(BigIntegerText::Add(a.ToString(), b.ToString()));
}
BigInt operator-(const BigInt& a, const BigInt& b) {
  return BigInt::Parse(BigIntegerText::Subtract(a.ToString(), b.ToString()));
}
BigInt operator*(const BigInt& a, const BigInt& b) {
  return BigInt::Parse(BigIntegerText::Multiply(a.ToString(), b.ToString()));
}

// Comparing the digits as plain strings would put 10 before 9.
std::strong_ordering BigInt::operator<=>(const BigInt& other) const {
  return BigIntegerText::Compare(ToString(), other.ToString());
}

namespace {
std::string Text(const BigInt& b) { return b.ToString(); }
BigInt FromText(const std::string& s) { return BigInt::Parse(s); }
BigInt FromLong(const std::int64_t& v) { return BigInt(v); }
}  // namespace

void BigInt::Describe(Engine::TypeBuilder<BigInt>& type) {
  type.Name("Lumora.DataArchitecture.BigInt")
      .Constructor<>()
      .Method("ToString", &BigInt::ToString)
      .ConvertTo<std::string>(&Text)
      .ConvertFrom<std::string>(&FromText)
      .ConvertFrom<std::int64_t>(&FromLong);
}

}  // namespace Lumora::DataArchitecture

#pragma once
// An arbitrary-precision signed integer as the value holders keep it: sign and magnitude in a
// canonical decimal text, so that the big-number library stays inside the module's .cpp files.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/type_builder_fwd.h"

namespace Lumora::DataArchitecture {

class BigInt {
 public:
  BigInt() = default;
  BigInt(std::int64_t value);  // NOLINT: numbers convert like the integers they are
  // Reads an optional sign and decimal digits; throws std::invalid_argument for anything else.
  static BigInt Parse(std::string_view text);

  bool IsNegative() const { return negative_; }
  // The magnitude's decimal digits, without leading zeros ("0" for zero).
  const std::string& Magnitude() const { return digits_; }
  std::string ToString() const { return negative_ ? "-" + digits_ : digits_; }

  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  bool operator==(const BigInt&) const = default;
  std::strong_ordering operator<=>(const BigInt& other) const;

  static void Describe(Engine::TypeBuilder<BigInt>& type);

 private:
  bool negative_ = false;
  std::string digits_ = "0";
};

}  // namespace Lumora::DataArchitecture

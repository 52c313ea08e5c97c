#pragma once
// Whole numbers of any size, for exact scaling of large amounts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Lumora {

class BigInteger {
 public:
  BigInteger();
  BigInteger(std::int64_t value);  // NOLINT: whole numbers convert exactly
  BigInteger(const BigInteger& other);
  BigInteger(BigInteger&& other) noexcept;
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger();

  // Decimal digits with an optional sign; anything else throws std::invalid_argument.
  static BigInteger Parse(std::string_view text);
  std::string ToString() const;

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Truncates toward zero; dividing by zero throws std::domain_error.
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b);
  friend bool operator<(const BigInteger& a, const BigInteger& b);

  struct Impl;  // defined where the arithmetic is, out of every header

 private:
  explicit BigInteger(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Lumora

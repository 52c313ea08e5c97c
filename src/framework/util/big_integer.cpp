/*
 * Implements the big number as an owned pointer to a Boost cpp_int, which keeps Boost out of the
 * header. Each arithmetic operator reads its operands through Of, computes into a fresh Impl and
 * wraps that with the private constructor, so operands are never modified. Moving hands over the
 * pointer and leaves the source null, which is why the operators don't touch impl_ directly.
 */
#include "framework/util/big_integer.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <stdexcept>

namespace Lumora {

struct BigInteger::Impl {
  boost::multiprecision::cpp_int value;
};

BigInteger::BigInteger() : impl_(std::make_unique<Impl>()) {}
BigInteger::BigInteger(std::int64_t value) : impl_(std::make_unique<Impl>(Impl{value})) {}
BigInteger::BigInteger(const BigInteger& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
BigInteger::BigInteger(BigInteger&& other) noexcept : impl_(std::move(other.impl_)) {}
BigInteger::BigInteger(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
BigInteger::~BigInteger() = default;

BigInteger& BigInteger::operator=(const BigInteger& other) {
  // The copy is made before the old value is released, so a failed allocation leaves this number
  // unchanged.
  if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  impl_ = std::move(other.impl_);
  return *this;
}

BigInteger BigInteger::Parse(std::string_view text) {
  std::size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // Catches empty text as well as a lone sign; past this point text[0] exists.
  if (i == text.size()) throw std::invalid_argument("not a whole number: " + std::string(text));
  for (std::size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') {
      throw std::invalid_argument("not a whole number: " + std::string(text));
    }
  }
  auto impl = std::make_unique<Impl>();
  impl->value = boost::multiprecision::cpp_int(std::string(text.substr(i)));
  if (text[0] == '-') impl->value = -impl->value;
  return BigInteger(std::move(impl));
}

std::string BigInteger::ToString() const { return impl_ ? impl_->value.str() : "0"; }

// A moved-from number reads as zero.
static const boost::multiprecision::cpp_int& Of(const std::unique_ptr<BigInteger::Impl>& impl) {
  // Static because callers receive a reference that must outlive the call.
  static const boost::multiprecision::cpp_int zero;
  return impl ? impl->value : zero;
}

#define MIROU_BIG_OP(op)                                             \
  BigInteger operator op(const BigInteger& a, const BigInteger& b) { \
    auto impl = std::make_unique<BigInteger::Impl>();                \
    impl->value = Of(a.impl_) op Of(b.impl_);                        \
    return BigInteger(std::move(impl));                              \
  }
MIROU_BIG_OP(+)
MIROU_BIG_OP(-)
MIROU_BIG_OP(*)
#undef MIROU_BIG_OP

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  // Tested before dividing, since Boost would throw its own std::overflow_error; a moved-from
  // divisor counts as zero here as well.
  if (Of(b.impl_) == 0) throw std::domain_error("division by zero");
  auto impl = std::make_unique<BigInteger::Impl>();
  impl->value = Of(a.impl_) / Of(b.impl_);  // truncates toward zero
  return BigInteger(std::move(impl));
}

// Comparison is by value, so a moved-from number equals BigInteger(0).
bool operator==(const BigInteger& a, const BigInteger& b) { return Of(a.impl_) == Of(b.impl_); }
bool operator<(const BigInteger& a, const BigInteger& b) { return Of(a.impl_) < Of(b.impl_); }

}  // namespace Lumora

#pragma once
// How a boxed value of the save tree converts to the type a caller asks for: numbers between
// each other (a double asked as an integer rounds half to even), truth values and numbers,
// enums through their number, anything to text, text parsed back; records, lists and nodes only
// as exactly their own type. What has no result throws ConversionError.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/date_time.h"
#include "engine/reflect/value.h"

namespace Lumora::Core::Data {

class ConversionError : public std::runtime_error {
 public:
  enum class Kind { InvalidCast, Format, Overflow };
  ConversionError(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  Kind FailureKind() const { return kind_; }

  // Where the value stood, filled in by the node that was asked for it: the node (only to be
  // compared, never used) and the key. Null and empty when it was converted on its own.
  const void* node = nullptr;
  std::string key;

 private:
  Kind kind_;
};

namespace Detail {
std::int32_t ToInt32(const Engine::Value& value);
std::int64_t ToInt64(const Engine::Value& value);
double ToDouble(const Engine::Value& value);
bool ToBool(const Engine::Value& value);
std::string ToText(const Engine::Value& value);
Engine::DateTime ToDateTime(const Engine::Value& value);
// Checks that the value is exactly of the type (null passes when `nullable`).
void RequireExactly(const Engine::Value& value, const Engine::Type& type, bool nullable);
}  // namespace Detail

template <class T>
T ConvertStored(const Engine::Value& input) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, Engine::Value>) {
    return input;
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(Detail::ToInt32(input));
  } else if constexpr (std::is_same_v<D, bool>) {
    return Detail::ToBool(input);
  } else if constexpr (std::is_same_v<D, std::int32_t>) {
    return Detail::ToInt32(input);
  } else if constexpr (std::is_same_v<D, std::int64_t>) {
    return Detail::ToInt64(input);
  } else if constexpr (std::is_same_v<D, double>) {
    return Detail::ToDouble(input);
  } else if constexpr (std::is_same_v<D, float>) {
    return static_cast<float>(Detail::ToDouble(input));
  } else if constexpr (std::is_same_v<D, std::string>) {
    return Detail::ToText(input);
  } else if constexpr (std::is_same_v<D, Engine::DateTime>) {
    return Detail::ToDateTime(input);
  } else if constexpr (Engine::Detail::Handle<D>::shared) {
    // Records, lists and nodes are shared: the caller gets the stored object itself.
    Detail::RequireExactly(input, Engine::TypeOf<typename D::element_type>(), true);
    return input.As<D>();
  } else {
    Detail::RequireExactly(input, Engine::TypeOf<D>(), false);
    return input.As<D>();
  }
}

}  // namespace Lumora::Core::Data

/*
 * Converts a reflected value to the form that a binding asks for, chosen by the conversion type.
 * Text conversions pass the value through ArgOf into the format string. Number conversions return
 * a value that already has the wanted kind; otherwise they turn it into text with TextOf and parse
 * that, falling back to defaultValue. Truth conversions, except ReverseBool, go through ToBool.
 * Formatting and parsing share the current culture, so a decimal separator written by one is
 * understood by the other.
 */
#include "framework/core/views/data_converter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {
namespace {

using Kind = Engine::TypeKind;

// An empty value has no type and counts as Void, so callers can compare kinds without a null
// check.
Kind KindOf(const Engine::Value& value) {
  return value.GetType() ? value.GetType()->Kind() : Kind::Void;
}

// Numbers and texts keep their own formatting rules; anything else formats as its text.
Engine::FormatArg ArgOf(const Engine::Value& value) {
  // Has to come before the switch, where the default branch would call ToString on an empty value.
  if (!value) return Engine::FormatArg();
  switch (KindOf(value)) {
    case Kind::Bool:
      return value.As<bool>();
    case Kind::Int8:
    case Kind::Int16:
    case Kind::Int32:
      return value.As<std::int32_t>();
    case Kind::UInt8:
    case Kind::UInt16:
    case Kind::UInt32:
      return value.As<std::uint32_t>();
    case Kind::Int64:
      return value.As<std::int64_t>();
    case Kind::UInt64:
      return value.As<std::uint64_t>();
    case Kind::Float:
      return value.As<float>();
    case Kind::Double:
      return value.As<double>();
    case Kind::String:
      return value.As<std::string>();
    // Decimals and enumerations land here as well, so they reach the format as finished text and
    // not as numbers.
    default:
      return value.ToString();
  }
}

std::string TextOf(const Engine::Value& value) {
  return Engine::Format(Engine::CultureInfo::Current(), "{0}", ArgOf(value));
}

// Truncates toward zero; values beyond the integer's range stop at its ends.
template <class I>
I Truncate(double value) {
  // NaN fails both range tests below, and casting it to an integer is undefined, so it is caught
  // first.
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  // For 64 bits the maximum rounds up to 2^63 as a double, so the test must be >= to stop 2^63
  // itself from reaching the cast. For 32 bits, 3e9 gives 2147483647, while -2.7 simply becomes
  // -2.
  if (t >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(t);
}

}  // namespace

bool DataConverter::IsNumericType(const Engine::Type* type) {
  if (!type) return false;
  switch (type->Kind()) {
    case Kind::Int8:
    case Kind::UInt8:
    case Kind::Int16:
    case Kind::UInt16:
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
    case Kind::UInt64:
    case Kind::Float:
    case Kind::Double:
    case Kind::Decimal:
    case Kind::Enum:
      return true;
    default:
      return false;
  }
}

// The order of the tests matters: enumerations also count as numeric, so they must be taken out
// first to be compared as integers. A null is false, and a value that is neither a truth value, a
// number nor a text is true just by being there.
bool DataConverter::ToBool(const Engine::Value& data) const {
  if (!data) return false;
  if (KindOf(data) == Kind::Bool) return data.As<bool>();
  if (KindOf(data) == Kind::Enum) return data.ToInt64() != 0;
  // Compared as a double without truncation, so 0.5 is true.
  if (IsNumericType(data.GetType())) return data.ToDouble() != 0;
  if (KindOf(data) == Kind::String) {
    const auto parsed = Engine::TryParseInt(data.As<std::string>(), Engine::CultureInfo::Current());
    // Text that does not parse takes the truncated default: with 0.5 it is false, with 1 it is
    // true.
    return parsed ? *parsed != 0 : Truncate<std::int32_t>(defaultValue) != 0;
  }
  return true;
}

Engine::Value DataConverter::Convert(const Engine::Value& data, Type dtype) const {
  const Engine::CultureInfo& culture = Engine::CultureInfo::Current();
  switch (dtype) {
    case Type::None:
      return data;
    case Type::String:
    case Type::CapitalizedString:
      return Engine::Value::From(Engine::Format(culture, format, ArgOf(data)));
    case Type::LowerCaseString:
      return Engine::Value::From(culture.ToLower(Engine::Format(culture, format, ArgOf(data))));
    case Type::UpperCaseString:
      return Engine::Value::From(culture.ToUpper(Engine::Format(culture, format, ArgOf(data))));
    case Type::Int: {
      // An exact match skips the trip through text. Other integer kinds do not, and a 64-bit value
      // too large for an int has to be parsed from its text like any other.
      if (KindOf(data) == Kind::Int32) return data;
      const auto parsed = Engine::TryParseInt(TextOf(data), culture);
      // The default is a double and is cut to an integer here: text "abc" with a default of 2.9
      // gives 2.
      return Engine::Value::From(parsed ? *parsed : Truncate<std::int32_t>(defaultValue));
    }
    case Type::Long: {
      if (KindOf(data) == Kind::Int64) return data;
      const auto parsed = Engine::TryParseLong(TextOf(data), culture);
      return Engine::Value::From(parsed ? *parsed : Truncate<std::int64_t>(defaultValue));
    }
    case Type::Float: {
      if (KindOf(data) == Kind::Float) return data;
      const auto parsed = Engine::TryParseFloat(TextOf(data), culture);
      return Engine::Value::From(parsed ? *parsed : static_cast<float>(defaultValue));
    }
    case Type::Double: {
      if (KindOf(data) == Kind::Double) return data;
      // Text carries the value between kinds, so a float source arrives as the number its
      // formatted text shows, not as its exact binary value.
      const auto parsed = Engine::TryParseDouble(TextOf(data), culture);
      return Engine::Value::From(parsed ? *parsed : defaultValue);
    }
    case Type::Bool:
      return Engine::Value::From(ToBool(data));
    case Type::NotBool:
      return Engine::Value::From(!ToBool(data));
    // Reads the value directly as a bool, without the rules that ToBool has for nulls, numbers and
    // texts; NotBool is the conversion that applies them.
    case Type::ReverseBool:
      return Engine::Value::From(!data.As<bool>());
  }
  // Reached only when the number in dtype matches no enumerator; the value then passes unchanged,
  // as with None.
  return data;
}

void DataConverter::Describe(Engine::TypeBuilder<DataConverter>& type) {
  type.Name("Lumora.DataConverter")
      .Constructor<>()
      .Field("type", &DataConverter::type)
      .Field("format", &DataConverter::format)
      .Field("defaultValue", &DataConverter::defaultValue)
      .Method("Clone", &DataConverter::Clone);
}

void DataConverter::DescribeType(Engine::TypeBuilder<Type>& type) {
  type.Name("Lumora.DataConverter.Type")
      .Entry("None", Type::None)
      .Entry("String", Type::String)
      .Entry("Int", Type::Int)
      .Entry("Long", Type::Long)
      .Entry("Float", Type::Float)
      .Entry("Double", Type::Double)
      .Entry("Bool", Type::Bool)
      .Entry("NotBool", Type::NotBool)
      .Entry("ReverseBool", Type::ReverseBool)
      .Entry("LowerCaseString", Type::LowerCaseString)
      .Entry("UpperCaseString", Type::UpperCaseString)
      .Entry("CapitalizedString", Type::CapitalizedString);
}

}  // namespace Lumora

/*
 * Converts boxed values to plain C++ types for ConvertStored. Each conversion looks at text first
 * and parses it by the current culture's rules, then accepts numbers, truth values and enums, and
 * refuses the rest through InvalidCast. Dates and shared objects get no conversion, only a check
 * of their exact type. Failures leave as ConversionError with a kind that tells a wrong type,
 * unreadable text and an overflow apart.
 */
#include "framework/core/save/stored_value.h"

#include <cctype>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"

namespace Lumora::Core::Data::Detail {

namespace {

using Engine::TypeKind;

[[noreturn]] void InvalidCast(const Engine::Value& value, std::string_view target) {
  const std::string from = value.IsNull() ? "null" : value.GetType()->FullName();
  throw ConversionError(ConversionError::Kind::InvalidCast,
                        "cannot convert " + from + " to " + std::string(target));
}

bool IsDateTime(const Engine::Value& v) {
  return v.GetType() == &Engine::TypeOf<Engine::DateTime>();
}

// Numbers, truth values and enums: what ToDouble and ToInt64 of a Value accept.
bool IsNumeric(const Engine::Value& v) {
  if (v.IsNull()) return false;
  const TypeKind kind = v.GetType()->Kind();
  return v.GetType()->IsNumber() || kind == TypeKind::Bool || kind == TypeKind::Enum;
}

// Dereferences the type, so callers must have ruled out null; ToInt64 does so through IsNumeric.
bool IsFloating(const Engine::Value& v) {
  const TypeKind kind = v.GetType()->Kind();
  return kind == TypeKind::Float || kind == TypeKind::Double;
}

template <class F>
auto Parse(const Engine::Value& value, F parse) {
  // The value must already be known to hold text. The engine's two parse errors are turned into
  // ConversionError, so callers have one type to catch.
  try {
    return parse(*value.TryGet<std::string>());
  } catch (const Engine::OverflowError& e) {
    throw ConversionError(ConversionError::Kind::Overflow, e.what());
  } catch (const Engine::FormatError& e) {
    throw ConversionError(ConversionError::Kind::Format, e.what());
  }
}

bool IsText(const Engine::Value& v) {
  return !v.IsNull() && v.GetType()->Kind() == TypeKind::String;
}

}  // namespace

std::int64_t ToInt64(const Engine::Value& value) {
  if (IsText(value)) {
    return Parse(value, [](const std::string& s) {
      return Engine::ParseLong(s, Engine::CultureInfo::Current());
    });
  }
  if (!IsNumeric(value)) InvalidCast(value, "Int64");
  if (IsFloating(value)) {
    const double rounded = Engine::Mathf::RoundHalfEven(value.ToDouble());
    // The upper bound is excluded because 2^63 itself does not fit, while -2^63 does. The test is
    // written as a negation so that NaN, which fails both comparisons, also throws. Before it, 2.5
    // has become 2 and 3.5 has become 4.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
      throw ConversionError(ConversionError::Kind::Overflow, "value was too large for an integer");
    }
    return static_cast<std::int64_t>(rounded);
  }
  return value.ToInt64();
}

std::int32_t ToInt32(const Engine::Value& value) {
  if (IsText(value)) {
    return Parse(value, [](const std::string& s) {
      return Engine::ParseInt(s, Engine::CultureInfo::Current());
    });
  }
  // Rounding comes before the range check: 2147483647.4 passes as 2147483647, but 2147483647.5
  // rounds to 2147483648 and throws Overflow.
  const std::int64_t n = ToInt64(value);
  if (n < INT32_MIN || n > INT32_MAX) {
    throw ConversionError(ConversionError::Kind::Overflow, "value was too large for an Int32");
  }
  return static_cast<std::int32_t>(n);
}

double ToDouble(const Engine::Value& value) {
  if (IsText(value)) {
    return Parse(value, [](const std::string& s) {
      return Engine::ParseDouble(s, Engine::CultureInfo::Current());
    });
  }
  if (!IsNumeric(value)) InvalidCast(value, "Double");
  return value.ToDouble();
}

bool ToBool(const Engine::Value& value) {
  if (IsText(value)) {
    std::string s = *value.TryGet<std::string>();
    const auto first = s.find_first_not_of(" \t\r\n");
    const auto last = s.find_last_not_of(" \t\r\n");
    // Blank text has no first character to find and becomes empty, which then fails as a Format
    // error. " TRUE " is trimmed and lowered to "true".
    s = first == std::string::npos ? "" : s.substr(first, last - first + 1);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true") return true;
    if (s == "false") return false;
    throw ConversionError(ConversionError::Kind::Format, "text is not a truth value");
  }
  if (!IsNumeric(value)) InvalidCast(value, "Boolean");
  // Any number but zero is true, so 0.5 gives true where ToInt64 would round it to 0.
  return value.ToDouble() != 0;
}

std::string ToText(const Engine::Value& value) {
  // Null turns into empty text here, while the number and truth value conversions throw for it.
  if (value.IsNull()) return {};
  const Engine::Type& type = *value.GetType();
  switch (type.Kind()) {
    case TypeKind::String:
      return *value.TryGet<std::string>();
    case TypeKind::Bool:
      return value.As<bool>() ? "True" : "False";
    case TypeKind::Enum:
      return type.FormatEnum(value.ToInt64());
    case TypeKind::Float:
      // Formatted as a float, since 0.1f widened to double would show as 0.10000000149011612.
      return Engine::ToString(value.As<float>());
    case TypeKind::Double:
      return Engine::ToString(value.ToDouble());
    default:
      break;
  }
  if (type.IsInteger()) return Engine::ToString(value.ToInt64());
  if (IsDateTime(value)) return value.As<Engine::DateTime>().ToString();
  InvalidCast(value, "String");
}

Engine::DateTime ToDateTime(const Engine::Value& value) {
  if (value.IsNull() || !IsDateTime(value)) InvalidCast(value, "DateTime");
  return value.As<Engine::DateTime>();
}

void RequireExactly(const Engine::Value& value, const Engine::Type& type, bool nullable) {
  // Null passes or fails by the flag alone. Otherwise the type must be the very same one, so a
  // derived type is refused.
  if (value.IsNull() ? !nullable : value.GetType() != &type) InvalidCast(value, type.FullName());
}

}  // namespace Lumora::Core::Data::Detail

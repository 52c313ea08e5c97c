#pragma once
// Turns a bound source value into what a binding target shows: a formatted text (also in lower
// or upper case), a number parsed from the value's text, or a truth value.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora {

struct DataConverter {
  enum class Type : std::int32_t {
    None = 0,
    String = 1,
    Int = 2,
    Long = 3,
    Float = 4,
    Double = 5,
    Bool = 6,
    NotBool = 7,
    ReverseBool = 8,
    LowerCaseString = 9,
    UpperCaseString = 10,
    CapitalizedString = 11,
  };

  Type type = Type::None;
  std::string format = "{0}";  // one argument, for the text conversions
  double defaultValue = 0;     // when a text does not parse

  Engine::Value Convert(const Engine::Value& data) const { return Convert(data, type); }
  // Texts are formatted and parsed under the current culture.
  Engine::Value Convert(const Engine::Value& data, Type dtype) const;
  DataConverter Clone() const { return *this; }

  // The integer kinds, float, double, decimal and enumerations.
  static bool IsNumericType(const Engine::Type* type);

  static void Describe(Engine::TypeBuilder<DataConverter>& type);
  static void DescribeType(Engine::TypeBuilder<Type>& type);

 private:
  bool ToBool(const Engine::Value& data) const;
};

}  // namespace Lumora

#pragma once
// Turns a value into the kind that a receiving member expects, as set in content: a number kind,
// a truth value or its negation, text in some letter case, an engine object or an array.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora::DataArchitecture {

struct Converter {
  enum class Type : int {
    None = 0,
    Bool = 100,
    NotBool = 101,
    Int = 200,
    Long = 210,
    Float = 300,
    Double = 310,
    String = 700,
    StringUpperCase = 701,
    StringLowerCase = 702,
    EngineObject = 800,
    Array = 1000,
  };

  Type type = Type::None;

  // Numbers round half to even into integers and text is read in the device's number format; a
  // value that does not convert throws.
  Engine::Value Convert(const Engine::Value& from) const;

  static void Describe(Engine::TypeBuilder<Converter>& type);
};

// The general value conversions behind Convert, for other callers of the module.
namespace Conversions {
bool ToBool(const Engine::Value& value);
std::int32_t ToInt(const Engine::Value& value);
std::int64_t ToLong(const Engine::Value& value);
double ToDouble(const Engine::Value& value);
// Empty for null; True and False; numbers in the device's number format.
std::string ToText(const Engine::Value& value);
}  // namespace Conversions

}  // namespace Lumora::DataArchitecture

#include "framework/data/reflection/converter.h"

#include <stdexcept>

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::DataArchitecture {

using Engine::TypeKind;
using Engine::Value;

namespace Conversions {

namespace {
bool IsText(const Value& v) { return v.GetType()->Kind() == TypeKind::String; }
bool IsBool(const Value& v) { return v.GetType()->Kind() == TypeKind::Bool; }
}  // namespace

bool ToBool(const Value& value) {
  if (value.IsNull()) return false;
  if (IsText(value)) return Engine::ParseBool(value.As<std::string>());
  if (IsBool(value)) return value.As<bool>();
  if (value.GetType()->IsNumber()) return value.ToDouble() != 0;
  return value.As<bool>();
}

std::int32_t ToInt(const Value& value) {
  if (value.IsNull()) return 0;
  if (IsText(value)) return Engine::ParseInt(value.As<std::string>());
  if (IsBool(value)) return value.As<bool>() ? 1 : 0;
  return value.As<std::int32_t>();
}

std::int64_t ToLong(const Value& value) {
  if (value.IsNull()) return 0;
  if (IsText(value)) return Engine::ParseLong(value.As<std::string>());
  if (IsBool(value)) return value.As<bool>() ? 1 : 0;
  return value.As<std::int64_t>();
}

double ToDouble(const Value& value) {
  if (value.IsNull()) return 0;
  if (IsText(value)) return Engine::ParseDouble(value.As<std::string>());
  if (IsBool(value)) return value.As<bool>() ? 1 : 0;
  return value.As<double>();
}

std::string ToText(const Value& value) {
  if (value.IsNull()) return "";
  if (IsBool(value)) return value.As<bool>() ? "True" : "False";
  const Engine::Type* type = value.GetType();
  if (type->IsNumber()) {
    if (type->IsInteger()) return Engine::ToString(Engine::FormatArg(value.ToInt64()));
    if (type->Kind() == TypeKind::Float)
      return Engine::ToString(Engine::FormatArg(value.As<float>()));
    return Engine::ToString(Engine::FormatArg(value.ToDouble()));
  }
  return value.ToString();
}

}  // namespace Conversions

Value Converter::Convert(const Value& from) const {
  switch (type) {
    case Type::Bool:
      return Value::From(Conversions::ToBool(from));
    case Type::NotBool:
      return Value::From(!Conversions::ToBool(from));
    case Type::Int:
      return Value::From(Conversions::ToInt(from));
    case Type::Long:
      return Value::From(Conversions::ToLong(from));
    case Type::Float:
      return Value::From(float(Conversions::ToDouble(from)));
    case Type::Double:
      return Value::From(Conversions::ToDouble(from));
    case Type::String:
      return Value::From(Conversions::ToText(from));
    case Type::StringUpperCase:
      return Value::From(Engine::CultureInfo::Current().ToUpper(Conversions::ToText(from)));
    case Type::StringLowerCase:
      return Value::From(Engine::CultureInfo::Current().ToLower(Conversions::ToText(from)));
    case Type::EngineObject:
      return !from.IsNull() && from.GetObject() ? from : Value();
    case Type::Array:
      if (!from.IsNull() && from.GetType()->Kind() == TypeKind::List) return from;
      return Value::From(std::vector<Value>{from});
    default:
      return from;
  }
}

namespace {
// Content may write a converter as the name of its kind alone.
Converter FromName(const std::string& name) {
  std::int64_t value = 0;
  if (!Engine::TypeOf<Converter::Type>().ParseEnum(name, value)) {
    throw std::invalid_argument("unknown converter kind \"" + name + "\"");
  }
  return Converter{Converter::Type(value)};
}
}  // namespace

void Converter::Describe(Engine::TypeBuilder<Converter>& type) {
  type.Name("Lumora.DataArchitecture.Converter")
      .Attr("Serializable")
      .Field("type", &Converter::type)
      .Method("Convert", &Converter::Convert)
      .ConvertFrom<std::string>(&FromName);
  Engine::TypeBuilder<Type>()
      .Name("Lumora.DataArchitecture.Converter.Type")
      .Entry("None", Type::None)
      .Entry("Bool", Type::Bool)
      .Entry("NotBool", Type::NotBool)
      .Entry("Int", Type::Int)
      .Entry("Long", Type::Long)
      .Entry("Float", Type::Float)
      .Entry("Double", Type::Double)
      .Entry("String", Type::String)
      .Entry("StringUpperCase", Type::StringUpperCase)
      .Entry("StringLowerCase", Type::StringLowerCase)
      .Entry("EngineObject", Type::EngineObject)
      .Entry("Array", Type::Array);
}

}  // namespace Lumora::DataArchitecture

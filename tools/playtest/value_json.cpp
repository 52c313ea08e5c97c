#include "tools/playtest/value_json.h"

#include <stdexcept>

#include "engine/base/object.h"
#include "engine/ui/label.h"

namespace Mirou::Playtest {

using Engine::Member;
using Engine::MemberKind;
using Engine::Type;
using Engine::TypeKind;
using Engine::Value;

namespace {

// Records may point back at their owners; a bounded depth keeps an answer finite.
constexpr int kMaxDepth = 6;

Json ToJson(const Value& value, int depth);

Json RecordToJson(const Value& value, const Type& type, int depth) {
  Json out = Json::object();
  const int flags = Engine::Instance | Engine::Public | Engine::NonPublic;
  for (const Member* member : type.GetMembers(flags)) {
    if (member->Kind() != MemberKind::Field && member->Kind() != MemberKind::Property) continue;
    if (!member->CanRead() || !member->IndexParameters().empty()) continue;
    try {
      out[member->Name()] = ToJson(member->Get(value), depth + 1);
    } catch (const std::exception&) {
      // A property that cannot be read in this state is left out rather than failing the answer.
    }
  }
  return out;
}

Json ToJson(const Value& value, int depth) {
  const Type* type = value.GetType();
  if (value.IsNull() || !type) return nullptr;
  switch (type->Kind()) {
    case TypeKind::Bool:
      return value.As<bool>();
    case TypeKind::Int8:
    case TypeKind::Int16:
    case TypeKind::Int32:
    case TypeKind::Int64:
      return value.ToInt64();
    case TypeKind::UInt8:
    case TypeKind::UInt16:
    case TypeKind::UInt32:
    case TypeKind::UInt64:
      return value.As<std::uint64_t>();
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Decimal:
      // The shortest text that reads back exactly, so a float shows as 0.1 and not as its double.
      return Json::parse(value.ToString());
    case TypeKind::String:
    case TypeKind::Enum:
      return value.ToString();
    default:
      break;
  }
  if (depth >= kMaxDepth) return value.ToString();
  if (type->Kind() == TypeKind::List) {
    Json out = Json::array();
    for (std::size_t i = 0, n = type->Count(value); i < n; ++i)
      out.push_back(ToJson(type->Element(value, i), depth + 1));
    return out;
  }
  if (type->Kind() == TypeKind::Dictionary) {
    Json out = Json::object();
    type->ForEach(value, [&](const Value& key, const Value& item) {
      out[key.ToString()] = ToJson(item, depth + 1);
      return true;
    });
    return out;
  }
  if (type->Kind() == TypeKind::Object) {
    const Engine::Object* object = value.GetObject();
    // A label reads as what it says, which is what a test of the screen wants to compare.
    if (const auto* label = dynamic_cast<const Engine::Label*>(object)) return label->text();
    return Json{{"type", type->Name()}, {"name", object ? object->Name() : ""}};
  }
  if (type->Kind() == TypeKind::Struct || type->Kind() == TypeKind::Class)
    return RecordToJson(value, *type, depth);
  return value.ToString();
}

}  // namespace

Json ToJson(const Value& value) { return ToJson(value, 0); }

Value FromJson(const Json& json, const Type& type) {
  if (json.is_null()) return Value::Null(&type);
  auto wrong = [&](const char* expected) {
    return std::invalid_argument(type.Name() + " takes " + expected + ", not " + json.dump());
  };
  switch (type.Kind()) {
    case TypeKind::Bool:
      if (!json.is_boolean()) throw wrong("true or false");
      return Value::From(json.get<bool>());
    case TypeKind::String:
      if (!json.is_string()) throw wrong("a string");
      return Value::From(json.get<std::string>());
    case TypeKind::Enum:
      if (json.is_string()) {
        std::int64_t number = 0;
        if (!type.ParseEnum(json.get<std::string>(), number)) throw wrong("one of its names");
        return Value::From(number);
      }
      if (!json.is_number_integer()) throw wrong("a name or a number");
      return Value::From(json.get<std::int64_t>());
    case TypeKind::List: {
      if (!json.is_array()) throw wrong("an array");
      Value list = type.Create();
      for (const Json& item : json) type.Add(list, FromJson(item, *type.ElementType()));
      return list;
    }
    case TypeKind::Dictionary: {
      if (!json.is_object()) throw wrong("an object");
      Value map = type.Create();
      for (const auto& [key, item] : json.items()) {
        const Type& keyType = *type.KeyType();
        const Value boxedKey =
            keyType.IsInteger() ? Value::From(std::stoll(key)) : Value::From(std::string(key));
        type.Put(map, boxedKey, FromJson(item, *type.ElementType()));
      }
      return map;
    }
    case TypeKind::Struct:
    case TypeKind::Class: {
      if (!json.is_object()) throw wrong("an object");
      Value record = type.Create();
      for (const auto& [name, item] : json.items()) {
        const Member* member = type.FindMember(name);
        if (!member || !member->CanWrite())
          throw std::invalid_argument(type.Name() + " has no writable member " + name);
        member->Set(record, FromJson(item, *member->ValueType()));
      }
      return record;
    }
    default:
      break;
  }
  if (type.IsNumber()) {
    if (!json.is_number()) throw wrong("a number");
    if (json.is_number_float()) return Value::From(json.get<double>());
    if (json.is_number_unsigned()) return Value::From(json.get<std::uint64_t>());
    return Value::From(json.get<std::int64_t>());
  }
  throw std::invalid_argument(type.Name() + " cannot be written from JSON");
}

}  // namespace Mirou::Playtest

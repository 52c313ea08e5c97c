#include "engine/scene/content_reader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/content_errors.h"
#include "engine/scene/content_refs.h"
#include "engine/scene/persistent_call.h"

namespace Engine {

using json = nlohmann::ordered_json;

namespace ContentReader {

namespace {

void Fail(const ReadContext& context, const std::string& path, const std::string& message) {
  ContentErrors::Report(context.file, path, message);
}

std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "a list";
    case json::value_t::string:
      return "the text " + value.dump();
    case json::value_t::boolean:
      return "a bool";
    case json::value_t::null:
      return "null";
    default:
      return "the number " + value.dump();
  }
}

std::optional<Value> Mismatch(const Type& type, const json& value, const ReadContext& context,
                              const std::string& path) {
  Fail(context, path, "expected " + type.FullName() + ", found " + Describe(value));
  return std::nullopt;
}

std::optional<Value> ReadEnum(const Type& type, const json& value, const ReadContext& context,
                              const std::string& path) {
  std::int64_t number = 0;
  if (value.is_number_integer()) {
    number = value.get<std::int64_t>();
  } else if (value.is_string()) {
    if (!type.ParseEnum(value.get<std::string>(), number)) {
      Fail(context, path, "unknown " + type.FullName() + " name " + value.dump());
      return std::nullopt;
    }
  } else if (value.is_array() && type.IsFlagsEnum()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      const EnumEntry* entry =
          value[i].is_string() ? type.FindEnum(value[i].get<std::string>()) : nullptr;
      if (!entry) {
        Fail(context, Child(path, i), "unknown " + type.FullName() + " name " + value[i].dump());
        return std::nullopt;
      }
      number |= entry->value;
    }
  } else {
    return Mismatch(type, value, context, path);
  }
  // Through the text form, which every enum reads, so the number lands in the right width.
  Value scratch;
  (void)Value::From(std::to_string(number)).Convert(&type, scratch);
  return scratch;
}

// A record as an object of members (written into `existing` when there is one) or, for one with
// fields, as a list of its fields in order.
std::optional<Value> ReadRecord(const Type& type, const json& value, const ReadContext& context,
                                const std::string& path, const Value& existing) {
  if (value.is_string()) {
    if (const Type::Conversion* c = TypeOf<std::string>().FindConversion(&type)) {
      try {
        return c->convert(Value::From(value.get<std::string>()));
      } catch (const std::exception& e) {
        Fail(context, path, e.what());
        return std::nullopt;
      }
    }
    return Mismatch(type, value, context, path);
  }
  // Without a "type", a record in place keeps its own (derived) type.
  const Type* made = existing.IsNull() ? &type : existing.GetType();
  if (value.is_object() && value.contains("type")) {
    made = FindType(value["type"].is_string() ? value["type"].get<std::string>() : value.dump(),
                    context, Child(path, "type"));
    if (!made) return std::nullopt;
    if (!type.IsAssignableFrom(made)) {
      Fail(context, Child(path, "type"), made->FullName() + " is not a " + type.FullName());
      return std::nullopt;
    }
  }
  Value target = existing;
  if (target.IsNull() || value.is_array() || made != target.GetType()) {
    if (!made->CanCreate()) {
      Fail(context, path, made->FullName() + " cannot be made from content");
      return std::nullopt;
    }
    target = made->Create();
  }
  if (value.is_object()) {
    ReadMembers(target, value, context, path, {"type"});
  } else if (value.is_array()) {
    std::vector<const Member*> fields;
    for (const Member* m : made->GetMembers(MemberKind::Field, Instance | Public | NonPublic))
      fields.push_back(m);
    if (value.size() > fields.size()) {
      Fail(context, path, made->FullName() + " has " + std::to_string(fields.size()) + " fields");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      std::optional<Value> field = ReadValue(*fields[i]->ValueType(), value[i], context,
                                             Child(path, i), fields[i]->Address(target));
      if (field) fields[i]->Set(target, *field);
    }
  } else {
    return Mismatch(type, value, context, path);
  }
  return target;
}

std::optional<Value> ReadList(const Type& type, const json& value, const ReadContext& context,
                              const std::string& path) {
  if (!value.is_array()) return Mismatch(type, value, context, path);
  Value list = type.Create();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (std::optional<Value> element =
            ReadValue(*type.ElementType(), value[i], context, Child(path, i)))
      type.Add(list, *element);
  }
  return list;
}

std::optional<Value> ReadDictionary(const Type& type, const json& value, const ReadContext& context,
                                    const std::string& path) {
  if (!value.is_object()) return Mismatch(type, value, context, path);
  Value map = type.Create();
  const Type& keyType = *type.KeyType();
  for (const auto& [text, item] : value.items()) {
    std::optional<Value> key;
    if (keyType.Kind() == TypeKind::String) {
      key = Value::From(text);
    } else if (keyType.IsEnum()) {
      key = ReadEnum(keyType, json(text), context, Child(path, text));
    } else if (keyType.IsNumber()) {
      key = ReadValue(keyType, json::parse(text, nullptr, false), context, Child(path, text));
    } else {
      Fail(context, Child(path, text), "keys of " + keyType.FullName() + " cannot be read");
    }
    if (!key) continue;
    if (std::optional<Value> entry =
            ReadValue(*type.ElementType(), item, context, Child(path, text)))
      type.Put(map, *key, *entry);
  }
  return map;
}

}  // namespace

std::string Child(const std::string& path, const std::string& key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return path + "/" + escaped;
}

std::string Child(const std::string& path, std::size_t index) {
  return path + "/" + std::to_string(index);
}

const Type* FindType(const std::string& name, const ReadContext& context, const std::string& path) {
  const Type* type = TypeRegistry::Instance().Find(name);
  if (!type) Fail(context, path, "unknown type \"" + name + "\"");
  return type;
}

std::optional<Value> ReadValue(const Type& type, const json& value, const ReadContext& context,
                               const std::string& path, const Value& existing) {
  if (ContentRefs::IsReference(value)) return ContentRefs::Resolve(type, value, context, path);
  if (&type == &TypeOf<PersistentCallList>())
    return ContentRefs::ReadCalls(value, 0, context, path);
  if (value.is_null()) {
    if (type.IsReference() || type.Kind() == TypeKind::Object) return Value::Null(&type);
    return Mismatch(type, value, context, path);
  }
  switch (type.Kind()) {
    case TypeKind::Bool:
      if (!value.is_boolean()) return Mismatch(type, value, context, path);
      return Value::From(value.get<bool>());
    case TypeKind::String:
      if (!value.is_string()) return Mismatch(type, value, context, path);
      return Value::From(value.get<std::string>());
    case TypeKind::Enum:
      return ReadEnum(type, value, context, path);
    case TypeKind::Struct:
    case TypeKind::Class:
    case TypeKind::Interface:
      return ReadRecord(type, value, context, path, existing);
    case TypeKind::List:
      return ReadList(type, value, context, path);
    case TypeKind::Dictionary:
      return ReadDictionary(type, value, context, path);
    case TypeKind::Object:
      Fail(context, path,
           "a " + type.FullName() + " is given as {\"ref\": ...} or {\"asset\": ...}");
      return std::nullopt;
    default:
      break;
  }
  if (type.IsNumber() && value.is_number()) {
    Value number = value.is_number_float()      ? Value::From(value.get<double>())
                   : value.is_number_unsigned() ? Value::From(value.get<std::uint64_t>())
                                                : Value::From(value.get<std::int64_t>());
    try {
      Value scratch;
      (void)number.Convert(&type, scratch);
      return scratch.IsNull() ? number : scratch;
    } catch (const std::exception& e) {
      Fail(context, path, e.what());
      return std::nullopt;
    }
  }
  return Mismatch(type, value, context, path);
}

void ReadMembers(const Value& target, const json& members, const ReadContext& context,
                 const std::string& path, const std::vector<std::string>& skip) {
  const Type& type = *target.GetType();
  for (const auto& [name, value] : members.items()) {
    if (name.starts_with("//") || std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
    const std::string at = Child(path, name);
    const Member* member = type.FindMember(name, MemberKind::Field);
    if (!member) member = type.FindMember(name, MemberKind::Property);
    if (!member) member = type.FindMember(name, MemberKind::Event);
    if (!member || member->IsStatic()) {
      Fail(context, at, "unknown member \"" + name + "\" of " + type.FullName());
      continue;
    }
    if (member->Kind() == MemberKind::Event) {
      ContentRefs::WireEvent(target, *member, value, context, at);
      continue;
    }
    if (!member->CanWrite()) {
      Fail(context, at, "member \"" + name + "\" of " + type.FullName() + " cannot be set");
      continue;
    }
    // The value in place, which a record written as an object changes member by member: a field's
    // own storage, or a copy of a property's value that is then set back.
    Value existing;
    try {
      if (member->CanRead())
        existing =
            member->Kind() == MemberKind::Field ? member->Address(target) : member->Get(target);
    } catch (const std::exception&) {
      // Unreadable now: the value is then read whole.
    }
    std::optional<Value> read = ReadValue(*member->ValueType(), value, context, at, existing);
    if (!read) continue;
    try {
      member->Set(target, *read);
    } catch (const std::exception& e) {
      Fail(context, at, e.what());
    }
  }
}

}  // namespace ContentReader

}  // namespace Engine

#include "framework/tools/json_serializer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/json_text.h"
#include "engine/reflect/type_builder.h"
#include "framework/tools/data_object.h"

namespace Lumora {

using Engine::Type;
using Engine::TypeKind;
using Engine::Value;
using nlohmann::ordered_json;

namespace {

constexpr const char* kTypeKey = "$type";

bool Saveable(const Type& type) { return type.FindAttribute("Serializable") != nullptr; }

std::vector<const Engine::Member*> SavedFields(const Type& type) {
  std::vector<const Engine::Member*> fields;
  for (const Engine::Member* m : type.GetMembers(
           Engine::MemberKind::Field, Engine::Instance | Engine::Public | Engine::NonPublic)) {
    if (m->IsPublic() || m->FindAttribute("SerializeField")) fields.push_back(m);
  }
  return fields;
}

void CheckDepth(int depth) {
  if (depth > JsonSerializer::MaxDepth) throw SaveFormatError("save data is nested too deeply");
}

// `declared` is null where any type may stand (the values of a DataObject).
ordered_json Write(const Value& value, const Type* declared, int depth);

constexpr const char* kValueKey = "$value";

// Plain values that JSON alone reads back as another type (a float comes back as a double, a
// small 64-bit integer as a 32-bit one, an enum as a number) are kept with their type name.
bool NeedsTypeName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Int8:
    case TypeKind::UInt8:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Decimal:
    case TypeKind::Enum:
      return true;
    default:
      return false;
  }
}

// A value under a save root's key, where any type may stand.
ordered_json WriteRootEntry(const Value& entry, int depth) {
  if (entry.IsNull()) return nullptr;
  const Type& type = *entry.GetType();
  if (type.Kind() == TypeKind::List || type.Kind() == TypeKind::Dictionary) {
    // Nothing would tell a load which list or map it was; a record around it does.
    throw SaveFormatError(type.FullName() + " cannot stand in a save root without a record");
  }
  if (!NeedsTypeName(type.Kind())) return Write(entry, nullptr, depth);
  ordered_json out = ordered_json::object();
  out[kTypeKey] = type.FullName();
  out[kValueKey] = Write(entry, &type, depth + 1);
  return out;
}

ordered_json WriteDataObject(const Value& value, int depth) {
  const DataObject& data = *static_cast<const DataObject*>(value.Address());
  ordered_json dict = ordered_json::object();
  for (const auto& [key, entry] : data.dict) dict[key] = WriteRootEntry(entry, depth + 1);
  ordered_json out = ordered_json::object();
  out["dict"] = std::move(dict);
  return out;
}

ordered_json Write(const Value& value, const Type* declared, int depth) {
  CheckDepth(depth);
  if (value.IsNull()) return nullptr;
  const Type& type = *value.GetType();
  switch (type.Kind()) {
    case TypeKind::Bool:
      return value.As<bool>();
    case TypeKind::Int8:
    case TypeKind::Int16:
    case TypeKind::Int32:
    case TypeKind::Int64:
    case TypeKind::Enum:
      return value.ToInt64();
    case TypeKind::UInt8:
    case TypeKind::UInt16:
    case TypeKind::UInt32:
    case TypeKind::UInt64:
      return value.As<std::uint64_t>();
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Decimal:
      return value.ToDouble();
    case TypeKind::String:
      return value.ToString();
    case TypeKind::Struct:
    case TypeKind::Class: {
      if (&type == &Engine::TypeOf<DataObject>()) return WriteDataObject(value, depth);
      if (!Saveable(type)) throw SaveFormatError(type.FullName() + " is not marked Serializable");
      ordered_json out = ordered_json::object();
      if (&type != declared) out[kTypeKey] = type.FullName();
      for (const Engine::Member* f : SavedFields(type)) {
        out[f->Name()] = Write(f->Get(value), f->ValueType(), depth + 1);
      }
      return out;
    }
    case TypeKind::List: {
      ordered_json out = ordered_json::array();
      for (std::size_t i = 0, n = type.Count(value); i < n; ++i) {
        out.push_back(Write(type.Element(value, i), type.ElementType(), depth + 1));
      }
      return out;
    }
    case TypeKind::Dictionary: {
      ordered_json out = ordered_json::object();
      type.ForEach(value, [&](const Value& key, const Value& entry) {
        out[key.ToString()] = Write(entry, type.ElementType(), depth + 1);
        return true;
      });
      return out;
    }
    default:
      throw SaveFormatError(type.FullName() + " cannot be saved");
  }
}

Value Read(const ordered_json& j, const Type* declared, int depth);

void ReadFields(const ordered_json& j, const Value& out, const Type& type, int depth) {
  if (!j.is_object()) throw SaveFormatError("expected an object for " + type.FullName());
  if (!Saveable(type)) throw SaveFormatError(type.FullName() + " is not marked Serializable");
  for (const Engine::Member* f : SavedFields(type)) {
    if (j.contains(f->Name())) f->Set(out, Read(j[f->Name()], f->ValueType(), depth + 1));
  }
}

// A scalar of the declared kind, made by converting the JSON's own value.
Value Scalar(const Value& read, const Type& declared) {
  Value out = declared.Create();
  out.Assign(read);
  return out;
}

Value FromPlainJson(const ordered_json& j) {
  if (j.is_boolean()) return Value::From(j.get<bool>());
  if (j.is_string()) return Value::From(j.get<std::string>());
  if (j.is_number_float()) return Value::From(j.get<double>());
  if (j.is_number_integer()) {
    const std::int64_t n = j.get<std::int64_t>();
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max()) {
      return Value::From(std::int32_t(n));
    }
    return Value::From(n);
  }
  if (j.is_number_unsigned()) return Value::From(j.get<std::uint64_t>());
  throw SaveFormatError("a value of unknown type needs a \"$type\"");
}

const Type& ResolveType(const ordered_json& j, const Type* declared) {
  if (!j.is_object() || !j.contains(kTypeKey)) {
    if (!declared) throw SaveFormatError("a record of unknown type needs a \"$type\"");
    return *declared;
  }
  const std::string name = j[kTypeKey].get<std::string>();
  const Type* type = Engine::TypeRegistry::Instance().Find(name);
  if (!type || !Saveable(*type) || !type->CanCreate()) {
    throw SaveFormatError("\"" + name + "\" is no registered save record");
  }
  if (declared && !declared->IsAssignableFrom(type)) {
    throw SaveFormatError("\"" + name + "\" is not a " + declared->FullName());
  }
  return *type;
}

// A plain value kept with its type name; the name must be one of the plain kinds.
Value ReadRootEntry(const ordered_json& j, int depth) {
  if (!j.is_object() || !j.contains(kValueKey)) return Read(j, nullptr, depth);
  CheckDepth(depth);
  const std::string name = j.contains(kTypeKey) ? j[kTypeKey].get<std::string>() : std::string();
  const Type* type = Engine::TypeRegistry::Instance().Find(name);
  if (!type || !NeedsTypeName(type->Kind())) {
    throw SaveFormatError("\"" + name + "\" is no plain value type");
  }
  return Read(j[kValueKey], type, depth + 1);
}

Value ReadDataObject(const ordered_json& j, int depth) {
  auto data = std::make_shared<DataObject>();
  if (j.contains("dict")) {
    const ordered_json& dict = j["dict"];
    if (!dict.is_object()) throw SaveFormatError("\"dict\" must be an object");
    for (const auto& [key, entry] : dict.items()) data->dict[key] = ReadRootEntry(entry, depth + 1);
  }
  return Value::From(data);
}

Value Read(const ordered_json& j, const Type* declared, int depth) {
  CheckDepth(depth);
  if (j.is_null()) return declared ? Value::Null(declared) : Value();
  if (!declared && !j.is_object()) return FromPlainJson(j);
  const Type& type = ResolveType(j, declared);
  switch (type.Kind()) {
    case TypeKind::Bool:
    case TypeKind::Int8:
    case TypeKind::UInt8:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Decimal:
    case TypeKind::String:
    case TypeKind::Enum:
      if (j.is_object() || j.is_array()) throw SaveFormatError("expected a plain value");
      return Scalar(FromPlainJson(j), type);
    case TypeKind::Struct:
    case TypeKind::Class: {
      if (!j.is_object()) throw SaveFormatError("expected an object for " + type.FullName());
      if (&type == &Engine::TypeOf<DataObject>()) return ReadDataObject(j, depth);
      Value out = type.Create();
      ReadFields(j, out, type, depth);
      return out;
    }
    case TypeKind::List: {
      if (!j.is_array()) throw SaveFormatError("expected an array");
      Value out = type.Create();
      for (const ordered_json& e : j) type.Add(out, Read(e, type.ElementType(), depth + 1));
      return out;
    }
    case TypeKind::Dictionary: {
      if (!j.is_object()) throw SaveFormatError("expected an object");
      Value out = type.Create();
      const Type& keyType = *type.KeyType();
      for (const auto& [key, e] : j.items()) {
        const Value k = keyType.Kind() == TypeKind::String || keyType.Kind() == TypeKind::Enum
                            ? Value::From(key)
                            : Scalar(Value::From(std::stoll(key)), keyType);
        type.Put(out, k, Read(e, type.ElementType(), depth + 1));
      }
      return out;
    }
    default:
      throw SaveFormatError(type.FullName() + " cannot be loaded");
  }
}

// Runs a read, turning the reader's and the registry's errors into SaveFormatError.
template <class F>
auto Guarded(F&& read) {
  try {
    return read();
  } catch (const ordered_json::exception& e) {
    throw SaveFormatError(e.what());
  } catch (const Engine::ReflectionError& e) {
    throw SaveFormatError(e.what());
  } catch (const std::invalid_argument& e) {
    throw SaveFormatError(e.what());
  } catch (const std::out_of_range& e) {
    throw SaveFormatError(e.what());
  }
}

ordered_json Parse(const std::string& text) {
  std::string error;
  ordered_json j = Engine::JsonText::ParseOrdered(text, &error);
  if (j.is_discarded()) throw SaveFormatError("invalid JSON: " + error);
  return j;
}

}  // namespace

std::string JsonSerializer::Serialize(const Value& value, const Type& declared, int indent) const {
  return Write(value, &declared, 0).dump(indent);
}

Value JsonSerializer::Deserialize(const std::string& text, const Type& declared) const {
  const ordered_json j = Parse(text);
  return Guarded([&] { return Read(j, &declared, 0); });
}

void JsonSerializer::DeserializeInto(const std::string& text, const Value& target) const {
  if (target.IsNull()) throw SaveFormatError("cannot read into a null record");
  const ordered_json j = Parse(text);
  Guarded([&] { ReadFields(j, target, *target.GetType(), 0); });
}

}  // namespace Lumora

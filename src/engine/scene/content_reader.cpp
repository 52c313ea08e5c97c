/*
 * Turns JSON into reflected values, guided by the type that is expected. ReadMembers walks the
 * keys of an object, finds the member for each, and hands its value to ReadValue, which picks a
 * reader by the form of the JSON and the kind of the type. References, call lists and events go on
 * to ContentRefs, which calls ReadValue again for call arguments. A failure is reported with its
 * path and costs only the value concerned, so the other members are still set.
 */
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

}  // namespace

std::string Child(const std::string& path, const std::string& key) {
  std::string escaped;
  // Escaping character by character keeps the "~" of a fresh "~1" from being escaped again:
  // "a/b~c" becomes "a~1b~0c".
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
  // Tested before the type is looked at, so an object holding "ref" or "asset" is never read as a
  // record.
  if (ContentRefs::IsReference(value)) return ContentRefs::Resolve(type, value, context, path);
  // The plain list carries no value, hence arity 0. Its own reader also reports anything that is
  // not an array, null included.
  if (&type == &TypeOf<PersistentCallList>())
    return ContentRefs::ReadCalls(value, 0, context, path);
  // An event type of its own is a call list too, one whose calls are passed the value it carries
  // (or the values, as many as its attribute "EventArity" says).
  if (value.is_array() && type.IsSubclassOf(&TypeOf<PersistentCallList>())) {
    const Attribute* arity = type.FindAttribute("EventArity");
    // Without the attribute the event is taken to carry one value.
    std::optional<Value> calls = ContentRefs::ReadCalls(
        value, arity ? static_cast<std::size_t>(arity->Argument(0).As<int>()) : 1, context, path);
    if (!calls) return std::nullopt;
    // Writing into the list in place keeps its derived type and whatever else it holds. Its calls
    // are replaced, not added to.
    Value list = existing.IsNull() ? type.Create() : existing;
    static_cast<PersistentCallList*>(list.AddressAs(&TypeOf<PersistentCallList>()))->calls =
        calls->As<PersistentCallList>().calls;
    return list;
  }
  // Null is accepted for reference types and engine objects; for a bool or a number it is a
  // mismatch.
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
    // References and null were dealt with above, so whatever JSON gets here cannot stand for an
    // object.
    case TypeKind::Object:
      Fail(context, path,
           "a " + type.FullName() + " is given as {\"ref\": ...} or {\"asset\": ...}");
      return std::nullopt;
    default:
      break;
  }
  if (type.IsNumber() && value.is_number()) {
    // Read in the widest type of its form first, so that nothing is lost before the conversion: 7
    // as unsigned 64-bit, -7 as signed 64-bit, 0.5 as double.
    Value number = value.is_number_float()      ? Value::From(value.get<double>())
                   : value.is_number_unsigned() ? Value::From(value.get<std::uint64_t>())
                                                : Value::From(value.get<std::int64_t>());
    try {
      Value scratch;
      (void)number.Convert(&type, scratch);
      // If Convert leaves scratch empty, the number is used as it was read. A conversion that
      // throws is reported as a content error.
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
  for (const auto& [key, value] : members.items()) {
    // Keys starting with "//" are notes in the content and set nothing.
    if (key.starts_with("//") || std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    const std::string at = Child(path, key);
    // "$type" sets a member named "type", which the plain key would not reach: the loader keeps
    // "type", "name" and "add" for itself.
    const std::string name = key.starts_with('$') ? key.substr(1) : key;
    // Fields win over properties, and properties over events, when names coincide. Private members
    // of base types are found as well.
    const Member* member = type.FindMemberOrBasePrivate(name, MemberKind::Field);
    if (!member) member = type.FindMemberOrBasePrivate(name, MemberKind::Property);
    if (!member) member = type.FindMemberOrBasePrivate(name, MemberKind::Event);
    if (!member || member->IsStatic()) {
      Fail(context, at, "unknown member \"" + name + "\" of " + type.FullName());
      continue;
    }
    // An event is wired to its calls instead of being set, so it must leave before the CanWrite
    // test and ReadValue.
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
    // An empty result means the error is already reported; the member keeps its value and the loop
    // goes on.
    std::optional<Value> read = ReadValue(*member->ValueType(), value, context, at, existing);
    if (!read) continue;
    try {
      // Needed for a property even when its record was changed in place, because that change was
      // made to a copy.
      member->Set(target, *read);
    } catch (const std::exception& e) {
      Fail(context, at, e.what());
    }
  }
}

}  // namespace ContentReader

}  // namespace Engine

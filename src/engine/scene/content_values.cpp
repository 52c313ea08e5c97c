// The kinds of value that take more than one JSON token: enums by name, records, lists and
// dictionaries.

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

#include "engine/base/json_text.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/content_reader.h"

namespace Engine {

using json = nlohmann::ordered_json;

namespace ContentReader {

namespace {

// Reports against the file label carried by the context; the caller then decides whether to give
// up on the whole value or just skip a part.
void Fail(const ReadContext& context, const std::string& path, const std::string& message) {
  ContentErrors::Report(context.file, path, message);
}

// Names what was found, for error messages. Texts and numbers are quoted as JSON, so the text 5
// shows as "5" with its quotes and cannot be mistaken for the number.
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

}  // namespace

// Reports the wrong kind of JSON and returns the empty result, so a reader can end with a single
// return.
std::optional<Value> Mismatch(const Type& type, const json& value, const ReadContext& context,
                              const std::string& path) {
  Fail(context, path, "expected " + type.FullName() + ", found " + Describe(value));
  return std::nullopt;
}

// Accepts an integer, a name or, for a flags enum, a list of names. All three forms end up in
// `number`, which is then converted to the enum type. An integer is not checked against the
// declared entries.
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
    // The entries are joined bit by bit: names worth 1 and 4 give 5, and an empty list gives 0.
    // One unknown name rejects the whole list, since a partial set of flags would be a different
    // value.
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
  // A text, truth value or number stands for the record when the record declares a conversion
  // from it (a colour from "#FFC845", a three-state setting from true).
  if (!value.is_object() && !value.is_array()) {
    // Stays null when the JSON is null, which then ends as a mismatch. Integers outside the int
    // range are boxed as double: 3000000000 looks for a conversion from double, 30 for one from
    // int.
    Value plain;
    if (value.is_string())
      plain = Value::From(value.get<std::string>());
    else if (value.is_boolean())
      plain = Value::From(value.get<bool>());
    else if (value.is_number_integer() && value.get<std::int64_t>() >= INT_MIN &&
             value.get<std::int64_t>() <= INT_MAX)
      plain = Value::From(value.get<int>());
    else if (value.is_number())
      plain = Value::From(value.get<double>());
    const Type::Conversion* c = plain.IsNull() ? nullptr : plain.GetType()->FindConversion(&type);
    if (!c) return Mismatch(type, value, context, path);
    try {
      // A conversion may refuse its input by throwing, for instance on a malformed text; that
      // becomes a report at this path and not an exception out of the reader.
      return c->convert(plain);
    } catch (const std::exception& e) {
      Fail(context, path, e.what());
      return std::nullopt;
    }
  }
  // Without a "type", a record in place keeps its own (derived) type. A member named "type" is
  // written "$type".
  const Type* made = existing.IsNull() ? &type : existing.GetType();
  if (value.is_object() && value.contains("type")) {
    // A "type" that is not text is looked up by its JSON form, so it takes the same path as an
    // unknown name.
    made = FindType(value["type"].is_string() ? value["type"].get<std::string>() : value.dump(),
                    context, Child(path, "type"));
    if (!made) return std::nullopt;
    // The named type must fit where the record is declared, or the result could not be stored
    // there.
    if (!type.IsAssignableFrom(made)) {
      Fail(context, Child(path, "type"), made->FullName() + " is not a " + type.FullName());
      return std::nullopt;
    }
  }
  Value target = existing;
  // A new instance is made when there is nothing to write into, when "type" names a different type
  // than the present one, or for the list form. The list form therefore resets fields it leaves
  // out, while an object without a new type keeps the members it does not mention.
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
    // The order of this list gives the elements their meaning: element 0 goes to the first field
    // found, private ones included. Reordering a record's fields changes how existing content is
    // read.
    std::vector<const Member*> fields;
    for (const Member* m : made->GetMembersAndBasePrivates(Instance | Public | NonPublic)) {
      if (m->Kind() == MemberKind::Field) fields.push_back(m);
    }
    // Too many elements reject the record, but fewer are fine: two elements for a record of four
    // fields leave the last two as Create made them.
    if (value.size() > fields.size()) {
      Fail(context, path, made->FullName() + " has " + std::to_string(fields.size()) + " fields");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The field's present value goes along as the one to write into. A field that fails to read
      // is skipped, and the others are still set.
      std::optional<Value> field = ReadValue(*fields[i]->ValueType(), value[i], context,
                                             Child(path, i), fields[i]->Address(target));
      if (field) fields[i]->Set(target, *field);
    }
  } else {
    return Mismatch(type, value, context, path);
  }
  return target;
}

// Reads the elements in order into a new list. One that fails is left out, so if the second of
// three fails, the result has two elements and the third moves to index 1; the paths in reports
// still use the file's index.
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

// JSON keys are text, so each is first turned into the key type and then stored with its entry. A
// bad key or entry drops only that pair.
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
      // The key is wrapped as a JSON string to go through the same name lookup as an enum value.
      key = ReadEnum(keyType, json(text), context, Child(path, text));
    } else if (keyType.IsNumber()) {
      // Parsing the key's text gives the number reader a real JSON number: "12" becomes 12.
      key = ReadValue(keyType, JsonText::ParseOrdered(text), context, Child(path, text));
    } else {
      Fail(context, Child(path, text), "keys of " + keyType.FullName() + " cannot be read");
    }
    // The key's failure is already reported by now, and its entry is not read at all.
    if (!key) continue;
    if (std::optional<Value> entry =
            ReadValue(*type.ElementType(), item, context, Child(path, text)))
      type.Put(map, *key, *entry);
  }
  return map;
}

}  // namespace ContentReader

}  // namespace Engine

// The JSON form of a save tree. Texts, truth values, Int32 and Double are plain JSON (a double
// always shows a fraction or an exponent, so it reads back as a double); everything else is an
// object that names its type in "$type".

#include <nlohmann/json.hpp>

#include "framework/core/save/nrbf_reader.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"
#include "framework/core/save/serializer.h"

namespace Lumora::Core::Data {

namespace {

using Engine::TypeKind;
using Engine::Value;
using nlohmann::ordered_json;

// These names are written into files and matched letter for letter on reading, so changing one
// makes existing files unreadable.
constexpr const char* DateTimeName = "System.DateTime";
constexpr const char* NodeListName = "List<Core.Data.PersistentData>";

ordered_json ToJson(const Value& v);

// Starts from an explicit empty object because a default JSON value is null: a node without
// entries must give "data": {}, which the reader insists on.
ordered_json NodeJson(const PersistentData& node) {
  ordered_json data = ordered_json::object();
  for (const auto& [key, value] : node) data[key] = ToJson(value);
  return {{"$type", SaveFile::Names::Node}, {"data", std::move(data)}};
}

// An enum is kept by its number and other types by field name, non-public fields included.
// Renaming a field therefore drops its value from older files, since the reader skips names it
// does not find.
ordered_json RecordJson(const Value& v, const SaveTypes::Entry& entry) {
  ordered_json out = {{"$type", entry.wireName}};
  if (entry.type->IsEnum()) {
    out["$value"] = v.ToInt64();
    return out;
  }
  for (const Engine::Member* m : entry.type->GetMembers(
           Engine::MemberKind::Field, Engine::Instance | Engine::Public | Engine::NonPublic)) {
    out[m->Name()] = ToJson(m->Get(v));
  }
  return out;
}

ordered_json ToJson(const Value& v) {
  if (v.IsNull()) return nullptr;
  const Engine::Type& type = *v.GetType();
  switch (type.Kind()) {
    case TypeKind::Bool:
      return v.As<bool>();
    case TypeKind::Int32:
      return v.As<std::int32_t>();
    case TypeKind::Double:
      return v.As<double>();
    case TypeKind::String:
      return *v.TryGet<std::string>();
    default:
      break;
  }
  // The tag keeps the number's own type, which plain JSON would lose: a 32-bit float of 1.5
  // written bare would come back as a Double.
  if (type.IsNumber()) return {{"$type", type.FullName()}, {"$value", v.ToDouble()}};
  if (&type == &Engine::TypeOf<Engine::DateTime>()) {
    const auto d = v.As<Engine::DateTime>();
    return {{"$type", DateTimeName}, {"ticks", d.Ticks()}, {"kind", int(d.Kind())}};
  }
  if (auto* node = v.TryGet<PersistentData>()) return NodeJson(*node);
  const SaveTypes::Entry* list = SaveTypes::OfList(&type);
  if (list || &type == &Engine::TypeOf<PersistentDataList>()) {
    // An explicit array, so that an empty list gives [] and not null, which List would refuse.
    ordered_json values = ordered_json::array();
    for (std::size_t i = 0; i < type.Count(v); ++i) values.push_back(ToJson(type.Element(v, i)));
    return {{"$type", list ? "List<" + list->wireName + ">" : NodeListName},
            {"$values", std::move(values)}};
  }
  const SaveTypes::Entry* entry = SaveTypes::Of(&type);
  // Throws instead of leaving the value out; WriteStorage serializes before it touches the target,
  // so the file there stays as it was.
  if (!entry) throw std::invalid_argument(type.FullName() + " is not a save type");
  return RecordJson(v, *entry);
}

// Turns parsed JSON back into values, the mirror of ToJson. It keeps no state: the depth travels
// as an argument and rises by one for each value inside a node, list or record. What does not fit
// throws, and Deserialize hands it on as a FormatError.
class JsonReader {
 public:
  Value Read(const ordered_json& j, int depth) {
    if (depth > Nrbf::MaxNesting) throw Nrbf::FormatError("values nested too deeply");
    switch (j.type()) {
      case ordered_json::value_t::null:
        return Value();
      case ordered_json::value_t::boolean:
        return Value::From(j.get<bool>());
      case ordered_json::value_t::string:
        return Value::From(j.get<std::string>());
      // The way a number is written chooses its type: 2.0 comes back as a Double, 2 as an Int32.
      case ordered_json::value_t::number_float:
        return Value::From(j.get<double>());
      case ordered_json::value_t::number_integer:
      case ordered_json::value_t::number_unsigned: {
        const auto n = j.get<std::int64_t>();
        // A bare integer stands for an Int32, so 2147483648 is refused, not cut down to fit.
        if (n < INT32_MIN || n > INT32_MAX) throw Nrbf::FormatError("an integer out of range");
        return Value::From(static_cast<std::int32_t>(n));
      }
      case ordered_json::value_t::object:
        return Typed(j, depth);
      // Arrays are expected only under "$values", where List walks them itself.
      default:
        throw Nrbf::FormatError("a bare array or binary value");
    }
  }

  // Deserialize calls this directly for the root at depth 0, so the root's entries are read at
  // depth 1.
  PersistentDataPtr Node(const ordered_json& j, int depth) {
    const ordered_json& data = Need(j, "data");
    if (!data.is_object()) throw Nrbf::FormatError("a node's data is no object");
    auto node = std::make_shared<PersistentData>();
    for (const auto& [key, value] : data.items()) node->data.Add(key, Read(value, depth + 1));
    return node;
  }

 private:
  static const ordered_json& Need(const ordered_json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) throw Nrbf::FormatError(std::string("missing ") + key);
    return *it;
  }

  Value Typed(const ordered_json& j, int depth) {
    const ordered_json& tag = Need(j, "$type");
    if (!tag.is_string()) throw Nrbf::FormatError("a type name that is no text");
    const std::string name = tag.get<std::string>();
    if (name == SaveFile::Names::Node) return Value::From(Node(j, depth));
    if (name == DateTimeName) {
      const int kind = Need(j, "kind").get<int>();
      if (kind < 0 || kind > 2) throw Nrbf::FormatError("a date-time of no kind");
      return Value::From(
          Engine::DateTime(Need(j, "ticks").get<std::int64_t>(), Engine::DateTimeKind(kind)));
    }
    // Without a "$value" the name falls through to the tests below instead of failing here.
    if (const Engine::Type* number = Engine::TypeRegistry::Instance().Find(name);
        number && number->IsNumber() && j.contains("$value")) {
      Value v = number->Create();
      v.Assign(Value::From(Need(j, "$value").get<double>()));
      return v;
    }
    if (name.starts_with("List<") && name.ends_with(">")) return List(j, name, depth);
    const SaveTypes::Entry* entry = SaveTypes::Find(name);
    if (!entry) throw Nrbf::FormatError("the type " + name + " may not be read");
    return Record(j, *entry, depth);
  }

  Value List(const ordered_json& j, const std::string& name, int depth) {
    const ordered_json& values = Need(j, "$values");
    if (!values.is_array()) throw Nrbf::FormatError("a list without its values");
    if (name == NodeListName) {
      auto list = std::make_shared<PersistentDataList>();
      for (const ordered_json& item : values) {
        Value v = Read(item, depth + 1);
        if (!v.IsNull() && !v.Is<PersistentData>()) throw Nrbf::FormatError("not a node");
        list->push_back(v.As<PersistentDataPtr>());
      }
      return Value::From(list);
    }
    // Cuts the element name out of the brackets: "List<Ab>" has 8 characters, so 2 are taken from
    // position 5. The tests in Typed guarantee at least 6, so the length cannot go below zero.
    const SaveTypes::Entry* entry = SaveTypes::Find(name.substr(5, name.size() - 6));
    if (!entry || !entry->listType) throw Nrbf::FormatError(name + " may not be read");
    Value list = entry->listType->Create();
    for (const ordered_json& item : values) {
      Value v = Read(item, depth + 1);
      if (!v.IsNull() && v.GetType() != entry->type) throw Nrbf::FormatError("a foreign element");
      entry->listType->Add(list, v.IsNull() ? Value::Null(entry->type) : v);
    }
    return list;
  }

  Value Record(const ordered_json& j, const SaveTypes::Entry& entry, int depth) {
    Value value = entry.type->Create();
    if (entry.type->IsEnum()) {
      value.Assign(Value::From(Need(j, "$value").get<std::int64_t>()));
      return value;
    }
    // Walks the file's fields, not the type's: a field the file lacks keeps what Create gave it,
    // and a name the type lacks is skipped with its content unread.
    for (const auto& [key, item] : j.items()) {
      if (key == "$type") continue;
      const Engine::Member* m = entry.type->FindMember(
          key, Engine::MemberKind::Field, Engine::Instance | Engine::Public | Engine::NonPublic);
      if (!m || !m->CanWrite()) continue;
      Value v = Read(item, depth + 1);
      // A null for a text field becomes an empty text.
      if (v.IsNull() && m->ValueType()->Kind() == TypeKind::String) v = Value::From(std::string());
      m->Set(value, v.IsNull() ? Value::Null(m->ValueType()) : v);
    }
    return value;
  }
};

}  // namespace

void JsonSerializer::Serialize(const Engine::Value& data, std::string& stream) {
  const PersistentData* root = data.TryGet<PersistentData>();
  if (!root) throw std::invalid_argument("the JSON form holds a save tree node only");
  // The text is complete before it is assigned, so when dump throws, as it does for text that is
  // not valid UTF-8, stream is unchanged.
  stream = NodeJson(*root).dump(2);
}

Engine::Value JsonSerializer::Deserialize(std::string_view stream) {
  try {
    // The parser's callback sees the nesting as it goes, so a deep text stops early.
    const ordered_json j = ordered_json::parse(
        stream.begin(), stream.end(), [](int depth, ordered_json::parse_event_t, ordered_json&) {
          // One level of values can take two of text, the object and its "data" or "$values", so
          // the limit is 2 * 64 + 2 = 130.
          if (depth > 2 * Nrbf::MaxNesting + 2) throw Nrbf::FormatError("text nested too deeply");
          return true;
        });
    if (!j.is_object() || j.value("$type", "") != SaveFile::Names::Node) {
      throw Nrbf::FormatError("the text is not a save tree");
    }
    return Engine::Value::From(JsonReader().Node(j, 0));
  } catch (const Nrbf::FormatError&) {
    throw;
  } catch (const std::exception& e) {
    // Parse errors, wrong JSON types and ticks outside the calendar arrive here and leave as
    // FormatError, so the caller need not know the JSON library's own exceptions.
    throw Nrbf::FormatError(e.what());
  }
}

}  // namespace Lumora::Core::Data

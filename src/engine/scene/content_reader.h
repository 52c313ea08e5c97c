#pragma once
// Reads JSON content into reflected values: members by their given names, references to objects
// of the same file, to assets and to templates, enums by name, records, lists and dictionaries.
// Problems are reported through ContentErrors with the file and the JSON path. Only the scene
// module's .cpp files include this.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {

class SceneObject;

// Where object references written in one file resolve: inside a template, paths start below the
// template's root ("" or "." is the root itself); in a scene, they start with a root's name.
struct RefScope {
  SceneObject* root = nullptr;
  std::vector<SceneObject*> roots;
  SceneObject* Find(const std::string& path) const;
};

struct ReadContext {
  std::string file;                 // "content/templates/button.json"
  std::shared_ptr<RefScope> scope;  // null in data assets, which have no objects
};

namespace ContentReader {

// "/components/1" + "_label" -> "/components/1/_label", with the pointer escapes.
std::string Child(const std::string& path, const std::string& key);
std::string Child(const std::string& path, std::size_t index);

// Sets each member of `members` on the target (an object or a record). Keys listed in `skip`
// belong to the caller. An event member takes a list of calls (persistent_call.h).
void ReadMembers(const Value& target, const nlohmann::ordered_json& members,
                 const ReadContext& context, const std::string& path,
                 const std::vector<std::string>& skip = {});

// A value of `type` from JSON; nullopt after an error was reported. `existing` is the value in
// place, if any, which a record given as an object is written into (so overrides are partial).
std::optional<Value> ReadValue(const Type& type, const nlohmann::ordered_json& json,
                               const ReadContext& context, const std::string& path,
                               const Value& existing = Value());

// The parts of ReadValue for values written with more than one token (content_values.cpp).
std::optional<Value> ReadEnum(const Type& type, const nlohmann::ordered_json& value,
                              const ReadContext& context, const std::string& path);
std::optional<Value> ReadRecord(const Type& type, const nlohmann::ordered_json& value,
                                const ReadContext& context, const std::string& path,
                                const Value& existing);
std::optional<Value> ReadList(const Type& type, const nlohmann::ordered_json& value,
                              const ReadContext& context, const std::string& path);
std::optional<Value> ReadDictionary(const Type& type, const nlohmann::ordered_json& value,
                                    const ReadContext& context, const std::string& path);
// Reports that the value is not a `type`; gives nullopt.
std::optional<Value> Mismatch(const Type& type, const nlohmann::ordered_json& value,
                              const ReadContext& context, const std::string& path);

// The type named in content; reports an unknown one and gives null.
const Type* FindType(const std::string& name, const ReadContext& context, const std::string& path);

}  // namespace ContentReader

}  // namespace Engine

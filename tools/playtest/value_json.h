#pragma once
// Boxed values as the playtest tool's JSON answers show them, and JSON written by a test turned
// back into a value of the member's type.
#include <nlohmann/json.hpp>

#include "engine/reflect/value.h"

namespace Mirou::Playtest {

using Json = nlohmann::ordered_json;

// Numbers and text as they are, enums by name, lists and dictionaries as JSON arrays and objects,
// records and structs as objects of their readable members, a label as its text, other engine
// objects by type and name.
Json ToJson(const Engine::Value& value);

// Builds a value of `type` from JSON: what the type cannot hold throws std::invalid_argument.
Engine::Value FromJson(const Json& json, const Engine::Type& type);

}  // namespace Mirou::Playtest

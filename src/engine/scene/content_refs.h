#pragma once
// The parts of content that point somewhere: references to objects of the same file, to assets
// and to templates, and the lists of wired calls. Only the scene module's .cpp files include this.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/scene/content_reader.h"

namespace Engine::ContentRefs {

// {"ref": "Panel/Button"} (with "component": "Engine.Label" to pick a component),
// {"asset": "data/levels/level_1"} or {"template": "button"}.
bool IsReference(const nlohmann::ordered_json& value);
std::optional<Value> Resolve(const Type& expected, const nlohmann::ordered_json& value,
                             const ReadContext& context, const std::string& path);

// A list of calls, [{"target": {"ref": ...}, "method": "Close", "argument": 1}], as a boxed
// PersistentCallList; `arity` is the number of arguments the caller passes on.
std::optional<Value> ReadCalls(const nlohmann::ordered_json& value, std::size_t arity,
                               const ReadContext& context, const std::string& path);
// Reads a list of calls and wires it to an event member of the target.
void WireEvent(const Value& target, const Member& event, const nlohmann::ordered_json& value,
               const ReadContext& context, const std::string& path);

}  // namespace Engine::ContentRefs

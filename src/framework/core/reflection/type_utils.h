#pragma once
// Type look-ups over a fixed set of code modules of the registry (the engine's scene module, the
// framework core, the modules of rich-text labels and of UI buttons), and a rewrite of the calls
// that content wired into an inspector event.

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/persistent_call.h"

namespace Lumora::TypeUtils {

// The module tags, always in this order.
const std::vector<std::string>& GetAllAssemblies();
// From the first module that has a type of that full name; null when none has.
const Engine::Type* GetType(const std::string& name);
// Every type of the modules, without repeats, module by module; built once.
const std::vector<const Engine::Type*>& GetAllTypes();
// The types of GetAllTypes that are t, derive from it or implement it.
std::vector<const Engine::Type*> GetSubTypes(const Engine::Type* t);
template <class T>
std::vector<const Engine::Type*> GetSubTypes() {
  return GetSubTypes(&Engine::TypeOf<T>());
}

}  // namespace Lumora::TypeUtils

namespace Lumora::EventUtils {

using CallListModification = std::function<bool(std::vector<Engine::PersistentCall>& calls)>;

// Hands a copy of the event's wired calls to modification; when it returns true the event's
// calls are replaced by the copy, else the event stays as it was. An event type without the
// call store throws ReflectionError.
void ModifyCallList(const Engine::Value& event, const CallListModification& modification);
template <class E>
void ModifyCallList(E& event, const CallListModification& modification) {
  ModifyCallList(Engine::Value::Borrow(event), modification);
}

}  // namespace Lumora::EventUtils

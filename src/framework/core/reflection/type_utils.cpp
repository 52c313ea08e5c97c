#include "framework/core/reflection/type_utils.h"

#include <algorithm>
#include <unordered_set>

#include "framework/core/reflection/reflection_utils.h"

namespace Lumora::TypeUtils {
namespace {

struct AllTypesCache {
  std::uint32_t generation = 0;
  std::vector<const Engine::Type*> types;
};

}  // namespace

const std::vector<std::string>& GetAllAssemblies() {
  // Labels and buttons share the engine's UI module; the repeat is kept so that the list names
  // each library that callers know of.
  static const std::vector<std::string> modules{"Engine.Scene", "Lumora.Core", "engine.ui",
                                                "engine.ui"};
  return modules;
}

const Engine::Type* GetType(const std::string& name) {
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  for (const std::string& module : GetAllAssemblies())
    for (const Engine::Type* t : registry.InModule(module))
      if (t->FullName() == name) return t;
  return nullptr;
}

const std::vector<const Engine::Type*>& GetAllTypes() {
  // Built once per registry generation: a reset registry takes its Type pointers with it.
  static AllTypesCache _AllTypes;
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  if (_AllTypes.generation == registry.Generation()) return _AllTypes.types;
  _AllTypes.generation = registry.Generation();
  _AllTypes.types.clear();
  std::unordered_set<const Engine::Type*> seen;
  for (const std::string& module : GetAllAssemblies())
    for (const Engine::Type* t : registry.InModule(module))
      if (seen.insert(t).second) _AllTypes.types.push_back(t);
  return _AllTypes.types;
}

std::vector<const Engine::Type*> GetSubTypes(const Engine::Type* t) {
  std::vector<const Engine::Type*> found;
  if (!t) return found;
  for (const Engine::Type* candidate : GetAllTypes())
    if (t->IsAssignableFrom(candidate)) found.push_back(candidate);
  return found;
}

}  // namespace Lumora::TypeUtils

namespace Lumora::EventUtils {

void ModifyCallList(const Engine::Value& event, const CallListModification& modification) {
  const Engine::Type* type = event.GetType();
  const Engine::Member* store = nullptr;
  for (const Engine::Member* field :
       ReflectionUtils::GetAllFields(type, ReflectionUtils::AllFlags, true))
    if (field->Name() == "calls") {
      store = field;
      break;
    }
  if (!store)
    throw Engine::ReflectionError("an event without wired calls: " +
                                  (type ? type->FullName() : std::string("null")));
  const Engine::Value list = store->Address(event);
  const Engine::Type* listType = store->ValueType();
  std::vector<Engine::PersistentCall> calls;
  for (std::size_t i = 0, n = listType->Count(list); i < n; ++i)
    calls.push_back(listType->Element(list, i).As<Engine::PersistentCall>());
  if (!modification || !modification(calls)) return;
  listType->Clear(list);
  for (const Engine::PersistentCall& call : calls) listType->Add(list, Engine::Value::From(call));
}

}  // namespace Lumora::EventUtils

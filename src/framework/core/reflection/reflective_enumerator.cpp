#include "framework/core/reflection/reflective_enumerator.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {
namespace {

bool IsClass(const Engine::Type* t) {
  return t->Kind() == Engine::TypeKind::Class || t->Kind() == Engine::TypeKind::Object;
}

}  // namespace

std::vector<const Engine::Type*> ReflectiveEnumerator::Collect(const Engine::Type* base,
                                                               bool classesOnly) {
  const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
  std::vector<const Engine::Type*> found;
  for (const std::string& module : registry.Modules())
    for (const Engine::Type* t : registry.InModule(module))
      if (base->IsAssignableFrom(t) && (!classesOnly || IsClass(t))) found.push_back(t);
  return found;
}

std::vector<const Engine::Type*> ReflectiveEnumerator::ConcreteBelow(const Engine::Type* base) {
  std::vector<const Engine::Type*> found;
  for (const Engine::Type* t : Engine::TypeRegistry::Instance().InModule(base->Module()))
    if (t->Kind() == Engine::TypeKind::Class && !t->IsAbstract() && t->IsSubclassOf(base))
      found.push_back(t);
  return found;
}

void ReflectiveEnumerator::Describe(Engine::TypeBuilder<ReflectiveEnumerator>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

}  // namespace Lumora

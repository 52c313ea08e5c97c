#pragma once
// Finds the described types that derive from or implement a type, over every module of the
// registry, and makes one instance of each concrete record type below a type.

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace Lumora {

class ReflectiveEnumerator : public Engine::Component {
 public:
  // Classes only (records and engine objects), abstract ones included; module by module.
  template <class T>
  static std::vector<const Engine::Type*> GetAllSubclasses() {
    return Collect(&Engine::TypeOf<T>(), true);
  }
  // Classes, interfaces and value types.
  template <class T>
  static std::vector<const Engine::Type*> GetClassesByType() {
    return Collect(&Engine::TypeOf<T>(), false);
  }
  // One new instance of each concrete record class of T's module that strictly derives from T,
  // sorted by T's own ordering. A constructor that does not fit the arguments throws.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetEnumerableOfType(
      std::span<const Engine::Value> constructorArgs = {}) {
    std::vector<std::shared_ptr<T>> made;
    for (const Engine::Type* type : ConcreteBelow(&Engine::TypeOf<T>()))
      made.push_back(type->Create(constructorArgs).template As<std::shared_ptr<T>>());
    std::stable_sort(made.begin(), made.end(),
                     [](const auto& a, const auto& b) { return *a < *b; });
    return made;
  }

  static void Describe(Engine::TypeBuilder<ReflectiveEnumerator>& type);

 private:
  static std::vector<const Engine::Type*> Collect(const Engine::Type* base, bool classesOnly);
  static std::vector<const Engine::Type*> ConcreteBelow(const Engine::Type* base);
};

}  // namespace Lumora

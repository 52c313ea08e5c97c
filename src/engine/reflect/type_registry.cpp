/*
 * Keeps the table of described types and answers look-ups by C++ type, name, module and base. The
 * declaring methods append a Type to the owning list and to order_, and the name look-up builds
 * its indexes from order_ when they are out of date. A ModuleScope sets the module name that new
 * entries are stamped with. Reset drops the whole table and describes the built-ins again, so a
 * Type pointer taken before it must not be used afterwards.
 */
#include <unordered_map>

#include "engine/reflect/type_builder.h"

namespace Engine {

namespace Detail {
void DescribeBaseTypes();  // base_types.cpp
}  // namespace Detail

struct TypeRegistry::Impl {
  // Held by pointer so that growing the vector never moves a Type: the maps and order_ keep raw
  // addresses.
  std::vector<std::unique_ptr<Type>> types;
  std::unordered_map<std::type_index, Type*> byCpp;
  // Generic definitions and static classes are keyed here by full name. They are not entered in
  // byCpp, so a look-up by type_index does not reach them.
  std::unordered_map<std::string, Type*> definitions;
  // Name indexes, rebuilt on the first look-up after a type was added or renamed.
  bool dirty = true;
  std::unordered_map<std::string_view, const Type*> byFullName;
  std::unordered_map<std::string_view, const Type*> byShortName;  // null when not unique
};

TypeRegistry::TypeRegistry() : impl_(std::make_unique<Impl>()) {}
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  // The built-in types are described through TypeOf, which asks for the registry again: the
  // flag, unlike a second static, lets that inner call through.
  if (!registry.ready_) {
    registry.ready_ = true;
    registry.AddBuiltIns();
  }
  return registry;
}

void TypeRegistry::AddBuiltIns() {
  // The scope's constructor calls Instance(), so ready_ must already be set when the first call
  // gets here.
  ModuleScope scope("Engine.Reflect");
  for (const char* definition : {"List<>", "Map<,>", "HashMap<,>", "Dictionary<,>", "Function<>"}) {
    DeclareDefinition(definition, TypeKind::Class);
  }
  Register<void>();
  Register<bool>();
  Register<std::int8_t>();
  Register<std::uint8_t>();
  Register<std::int16_t>();
  Register<std::uint16_t>();
  Register<std::int32_t>();
  Register<std::uint32_t>();
  Register<std::int64_t>();
  Register<std::uint64_t>();
  Register<float>();
  Register<double>();
  Register<std::string>();
  TypeBuilder<Object>().Name("Engine.Object").Property("name", &Object::Name, &Object::SetName);
  Detail::DescribeBaseTypes();
}

void TypeRegistry::NamesChanged() { impl_->dirty = true; }

// Although const, a look-up may rebuild both indexes through impl_. A full-name match wins over a
// short-name one.
const Type* TypeRegistry::Find(std::string_view name) const {
  if (impl_->dirty) {
    impl_->byFullName.clear();
    impl_->byShortName.clear();
    for (const Type* type : order_) {
      impl_->byFullName.emplace(type->FullName(), type);
      auto [it, added] = impl_->byShortName.emplace(type->Name(), type);
      // Two types with the short name Item leave null here, so Find("Item") gives null and the
      // caller needs the full name. A third Item finds the null and keeps it.
      if (!added && it->second != type) it->second = nullptr;
    }
    impl_->dirty = false;
  }
  if (auto it = impl_->byFullName.find(name); it != impl_->byFullName.end()) return it->second;
  if (auto it = impl_->byShortName.find(name); it != impl_->byShortName.end()) return it->second;
  return nullptr;
}

const Type* TypeRegistry::Find(std::type_index cppType) const {
  auto it = impl_->byCpp.find(cppType);
  return it == impl_->byCpp.end() ? nullptr : it->second;
}

std::vector<const Type*> TypeRegistry::InModule(std::string_view module) const {
  std::vector<const Type*> result;
  for (const Type* type : order_) {
    if (type->Module() == module) result.push_back(type);
  }
  return result;
}

std::vector<std::string> TypeRegistry::Modules() const {
  std::vector<std::string> result;
  for (const Type* type : order_) {
    if (std::find(result.begin(), result.end(), type->Module()) == result.end()) {
      result.push_back(type->Module());
    }
  }
  return result;
}

// The result follows declaration order, and a null base gives an empty list.
std::vector<const Type*> TypeRegistry::DerivedFrom(const Type* base) const {
  std::vector<const Type*> result;
  if (!base) return result;
  for (const Type* type : order_) {
    if (base->IsAssignableFrom(type)) result.push_back(type);
  }
  return result;
}

// A C++ type that is already known gives its existing entry, which keeps the module it was first
// declared in.
Type& TypeRegistry::Declare(std::type_index cppType) {
  if (auto it = impl_->byCpp.find(cppType); it != impl_->byCpp.end()) return *it->second;
  auto type = std::make_unique<Type>();
  type->cppType_ = cppType;
  type->module_ = module_;
  Type* raw = type.get();
  impl_->types.push_back(std::move(type));
  impl_->byCpp.emplace(cppType, raw);
  order_.push_back(raw);
  impl_->dirty = true;
  return *raw;
}

// For a name already declared, kind and the current module are ignored and the first entry is
// returned.
Type& TypeRegistry::DeclareDefinition(std::string_view fullName, TypeKind kind) {
  std::string key(fullName);
  if (auto it = impl_->definitions.find(key); it != impl_->definitions.end()) return *it->second;
  auto type = std::make_unique<Type>();
  Type* raw = type.get();
  type->kind_ = kind;
  type->module_ = module_;
  type->isGenericDefinition_ = true;
  type->abstract_ = true;
  impl_->types.push_back(std::move(type));
  impl_->definitions.emplace(key, raw);
  order_.push_back(raw);
  Detail::TypeEditor::SetName(*raw, fullName);
  return *raw;
}

// Shares the definitions map with the generics, then changes the two flags that differ. The entry
// stays abstract.
Type& TypeRegistry::DeclareStatic(std::string_view fullName) {
  Type& type = DeclareDefinition(fullName, TypeKind::Class);
  type.isGenericDefinition_ = false;
  type.staticClass_ = true;
  return type;
}

void TypeRegistry::Reset() {
  impl_ = std::make_unique<Impl>();
  order_.clear();
  module_.clear();
  ++generation_;
  AddBuiltIns();
}

// Scopes nest: each one keeps the name it replaced, so they must end in reverse order of their
// creation.
TypeRegistry::ModuleScope::ModuleScope(std::string module)
    : previous_(std::move(TypeRegistry::Instance().module_)) {
  TypeRegistry::Instance().module_ = std::move(module);
}

TypeRegistry::ModuleScope::~ModuleScope() { TypeRegistry::Instance().module_ = previous_; }

}  // namespace Engine

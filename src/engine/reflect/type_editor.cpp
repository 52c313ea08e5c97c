/*
 * Fills in the Type and Member records: names, kind, bases, members, attributes and the tables of
 * type-erased functions. Init runs first and sets the kind and a name read from the C++ type; a
 * list, dictionary or function then goes through SetGeneric, which ties it to its open definition
 * and renames it. SetName splits each full name into namespace and short name. Records refer to
 * each other by address, so a Type has to stay where it is once another one points to it.
 */
#include <cxxabi.h>

#include <cstdlib>

#include "engine/reflect/type_builder.h"

namespace Engine::Detail {
namespace {

struct BuiltInName {
  TypeKind kind;
  const std::type_info& cpp;
  const char* name;
};

// The canonical C++ type of each built-in kind and the name it is listed under. Other spellings
// of the same width (char, long long) keep their C++ names.
const BuiltInName kBuiltInNames[] = {
    {TypeKind::Void, typeid(void), "void"},
    {TypeKind::Bool, typeid(bool), "bool"},
    {TypeKind::Int8, typeid(std::int8_t), "int8"},
    {TypeKind::UInt8, typeid(std::uint8_t), "uint8"},
    {TypeKind::Int16, typeid(std::int16_t), "int16"},
    {TypeKind::UInt16, typeid(std::uint16_t), "uint16"},
    {TypeKind::Int32, typeid(std::int32_t), "int32"},
    {TypeKind::UInt32, typeid(std::uint32_t), "uint32"},
    {TypeKind::Int64, typeid(std::int64_t), "int64"},
    {TypeKind::UInt64, typeid(std::uint64_t), "uint64"},
    {TypeKind::Float, typeid(float), "float"},
    {TypeKind::Double, typeid(double), "double"},
    {TypeKind::String, typeid(std::string), "string"},
};

// "Mirou::Customer" -> "Mirou.Customer"; anonymous namespaces are dropped.
std::string ReadableName(const std::type_info& cpp) {
  // Asked before demangling, so that std::string is listed as "string" and not under its long
  // template spelling.
  for (const BuiltInName& entry : kBuiltInNames) {
    if (entry.cpp == cpp) return entry.name;
  }
  int status = 0;
  // Returns a malloc'd buffer that has to go back through free, or null on failure; then the raw
  // type_info name stands in, and free(nullptr) does nothing.
  char* demangled = abi::__cxa_demangle(cpp.name(), nullptr, nullptr, &status);
  std::string name = demangled ? demangled : cpp.name();
  std::free(demangled);
  for (std::string_view drop : {"(anonymous namespace)::", "std::__cxx11::"}) {
    for (auto at = name.find(drop); at != std::string::npos; at = name.find(drop)) {
      name.erase(at, drop.size());
    }
  }
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.replace(at, 2, ".");
  }
  return name;
}

// The position of the dot that ends the namespace: the last one outside angle brackets.
std::size_t NamespaceEnd(std::string_view fullName) {
  // For "Mirou.View<Mirou.Customer>" the result is 5: the second dot is met at depth 1 and passed
  // over. Without a dot at depth 0 the result is npos.
  int depth = 0;
  std::size_t end = std::string_view::npos;
  for (std::size_t i = 0; i < fullName.size(); ++i) {
    if (fullName[i] == '<') ++depth;
    if (fullName[i] == '>') --depth;
    if (fullName[i] == '.' && depth == 0) end = i;
  }
  return end;
}

}  // namespace

Value TypeEditor::Box(const Type& type, std::shared_ptr<void> storage) {
  Value value;
  value.type_ = &type;
  // Reads storage before the next line moves it away. Only types derived from Object have
  // toObject; other values get no object id here.
  if (storage && type.ops_.toObject) value.object_ = type.ops_.toObject(storage.get())->Id();
  value.storage_ = std::move(storage);
  return value;
}

void TypeEditor::Init(Type& type, TypeKind kind, const std::type_info& cpp, const Type::Ops& ops) {
  type.kind_ = kind;
  type.ops_ = ops;
  SetName(type, ReadableName(cpp));
}

void TypeEditor::SetEnum(Type& type, TypeKind underlying) { type.underlying_ = underlying; }

void TypeEditor::SetList(Type& type, const Type& element, const ListOps* ops) {
  type.list_ = ops;
  const Type* arguments[] = {&element};
  SetGeneric(type, "List", arguments);
}

void TypeEditor::SetDictionary(Type& type, std::string_view definition, const Type& key,
                               const Type& value, const DictionaryOps* ops) {
  type.dictionary_ = ops;
  const Type* arguments[] = {&key, &value};
  SetGeneric(type, definition, arguments);
}

void TypeEditor::SetFunction(Type& type, std::initializer_list<const Type*> arguments,
                             const FunctionOps* ops) {
  type.function_ = ops;
  // The caller lists the return type last, so std::function<void(std::int32_t)> becomes
  // "Function<int32,void>". The span views the caller's list, which lives long enough because
  // SetGeneric copies the pointers.
  SetGeneric(type, "Function", std::span<const Type* const>(arguments.begin(), arguments.size()));
}

void TypeEditor::SetName(Type& type, std::string_view fullName) {
  type.fullName_ = fullName;
  const std::size_t end = NamespaceEnd(fullName);
  if (end == std::string_view::npos) {
    type.namespace_.clear();
    type.name_ = fullName;
  } else {
    type.namespace_ = fullName.substr(0, end);
    type.name_ = fullName.substr(end + 1);
  }
  TypeRegistry::Instance().NamesChanged();
}

void TypeEditor::SetModule(Type& type, std::string_view module) {
  type.module_ = module;
  // A template's Describe naming its module speaks for the definition too.
  if (type.genericDefinition_) Edit(*type.genericDefinition_).module_ = module;
}

void TypeEditor::Claim(Type& type) {
  const std::string& current = TypeRegistry::Instance().CurrentModule();
  // A tag once given stays, also one that SetGeneric took over from the definition.
  if (type.module_.empty() && !current.empty()) SetModule(type, current);
}

void TypeEditor::SetKind(Type& type, TypeKind kind) { type.kind_ = kind; }
void TypeEditor::SetAbstract(Type& type) { type.abstract_ = true; }
void TypeEditor::SetFlags(Type& type) { type.flags_ = true; }

// Describing the same entry or member again (a module registered twice) changes nothing.
void TypeEditor::AddEntry(Type& type, std::string_view name, std::int64_t value) {
  for (EnumEntry& entry : type.enumEntries_) {
    if (entry.name == name) {
      // The newer value wins and the entry keeps its place in the list.
      entry.value = value;
      return;
    }
  }
  type.enumEntries_.push_back(EnumEntry{std::string(name), value});
}

void TypeEditor::SetBase(Type& type, const Type& base, void* (*upcast)(void*)) {
  type.base_ = &base;
  // Goes to the front, ahead of interfaces and other bases added earlier, whatever the order of
  // the calls.
  type.upcasts_.insert(type.upcasts_.begin(), {&base, upcast});
}

void TypeEditor::AddInterface(Type& type, const Type& interface, void* (*upcast)(void*)) {
  type.interfaces_.push_back(&interface);
  type.upcasts_.emplace_back(&interface, upcast);
}

void TypeEditor::AddUpcast(Type& type, const Type& base, void* (*upcast)(void*)) {
  // The test sees only what is recorded so far, so the base and interfaces have to be set first
  // for a second way to them to be left out.
  if (base.IsAssignableFrom(&type)) return;  // already known, directly or through a base
  type.upcasts_.emplace_back(&base, upcast);
}

void TypeEditor::SetGeneric(Type& type, std::string_view definition,
                            std::span<const Type* const> arguments) {
  // For "Mirou.View" with the argument Mirou.Customer, the open name is "Mirou.View<>" and the
  // full name "Mirou.View<Mirou.Customer>"; a map's two arguments open as "Map<,>".
  std::string open(definition);
  open += '<';
  open.append(arguments.empty() ? 0 : arguments.size() - 1, ',');
  open += '>';
  Type& def = TypeRegistry::Instance().DeclareDefinition(open, type.kind_);
  type.genericDefinition_ = &def;
  type.genericArguments_.assign(arguments.begin(), arguments.end());
  type.module_ = def.module_;
  std::string full(definition);
  full += '<';
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i) full += ',';
    full += arguments[i]->FullName();
  }
  full += '>';
  // Sets name_ as well, so the short form below has to be written after it.
  SetName(type, full);
  // The short name shows the arguments' short names: "View<Customer>".
  std::string name = def.name_.substr(0, def.name_.find('<') + 1);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i) name += ',';
    name += arguments[i]->Name();
  }
  type.name_ = name + '>';
}

Member& TypeEditor::AddMember(Type& type, MemberKind kind, std::string_view name,
                              const Type* valueType, bool isStatic, const Member::Ops& ops,
                              const Member::Data& data) {
  for (const auto& member : type.members_) {
    // Overloads share kind and name but differ in data or invoke, so each gets its own record; an
    // exact repeat returns the first.
    if (member->kind_ == kind && member->name_ == name && member->data_ == data &&
        member->ops_.invoke == ops.invoke) {
      return *member;
    }
  }
  // Each Member has its own heap allocation, so the returned reference still holds when the vector
  // grows.
  type.members_.push_back(
      std::make_unique<Member>(kind, std::string(name), &type, valueType, isStatic, ops, data));
  return *type.members_.back();
}

void TypeEditor::SetParameters(Member& member, std::initializer_list<const Type*> types) {
  // Starts over, so describing twice does not double the list; the names are empty until
  // SetParameterNames.
  member.parameters_.clear();
  for (const Type* type : types) member.parameters_.push_back(Parameter{std::string(), type});
}

void TypeEditor::SetParameterNames(Member& member, std::initializer_list<std::string_view> names) {
  // Checked before anything is written, so a failed call leaves the names as they were.
  // SetParameters has to come first: two names for a member without parameters throw.
  if (names.size() != member.parameters_.size()) {
    throw ReflectionError(member.Name() + ": " + std::to_string(names.size()) +
                          " parameter names for " + std::to_string(member.parameters_.size()) +
                          " parameters");
  }
  std::size_t i = 0;
  for (std::string_view name : names) member.parameters_[i++].name = name;
}

void TypeEditor::SetAccess(Member& member, Access access) { member.access_ = access; }

void TypeEditor::AddAttribute(Type& type, Member* member, std::string_view name,
                              std::initializer_list<Value> arguments) {
  Attribute attribute;
  attribute.name = name;
  for (const Value& argument : arguments) {
    attribute.arguments.push_back(std::make_shared<const Value>(argument));
  }
  // A null member puts the attribute on the type itself.
  auto& attributes = member ? member->attributes_ : type.attributes_;
  // One attribute per name: the latest replaces the earlier one and moves to the end.
  std::erase_if(attributes, [&](const Attribute& a) { return a.name == name; });
  attributes.push_back(std::move(attribute));
}

void TypeEditor::AddConversion(Type& type, const Type& from, const Type& to,
                               std::function<Value(const Value&)> convert) {
  type.conversions_.push_back(Type::Conversion{&from, &to, std::move(convert)});
}

}  // namespace Engine::Detail

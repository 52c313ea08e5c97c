#pragma once
// Run-time descriptions of types and their members. One registry serves content loading,
// template cloning, wired events, sub-views, binders and the playtest tool. A class describes
// itself in its own .cpp through a TypeBuilder (type_builder.h); each module registers its types
// from one RegisterTypes call, never by static self-registration.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Value;
class Type;
class Member;

// Member-selection flags; the bit values are part of the contract of the reflection queries.
enum BindingFlags : int {
  DeclaredOnly = 2,
  Instance = 4,
  Static = 8,
  Public = 16,
  NonPublic = 32,
};

enum class TypeKind {
  Void,
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Decimal,
  String,
  Enum,
  Struct,      // copied by value
  Class,       // a plain record held by shared pointer: reference semantics
  Interface,   // an abstract interface
  Object,      // an engine object (scene object, component, data asset), held by Ref<T>
  List,        // std::vector<T>: element type in GenericArguments()[0]
  Dictionary,  // ordered or plain map: key and value types in GenericArguments()
  Function,    // std::function: parameter types, then the return type, in GenericArguments()
};

enum class MemberKind { Field, Property, Method, Event, Constructor };
enum class Access { Public, Protected, Private };

// A marker attached to a type or member: a name with optional arguments ("Range", {0, 10}).
struct Attribute {
  std::string name;
  std::vector<std::shared_ptr<const Value>> arguments;
  bool Is(std::string_view n) const { return name == n; }
};

struct Parameter {
  std::string name;
  const Type* type = nullptr;
};

struct EnumEntry {
  std::string name;
  std::int64_t value = 0;
};

class Member {
 public:
  MemberKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  const Type* DeclaringType() const { return declaring_; }
  // The field's or property's type, the method's return type, the event's handler type.
  const Type* ValueType() const { return valueType_; }
  bool IsStatic() const { return static_; }
  Access Visibility() const { return access_; }
  bool IsPublic() const { return access_ == Access::Public; }
  std::span<const Attribute> Attributes() const { return attributes_; }
  const Attribute* FindAttribute(std::string_view name) const;

  // Properties.
  bool CanRead() const { return static_cast<bool>(ops_.get); }
  bool CanWrite() const { return static_cast<bool>(ops_.set); }
  bool IsObsolete() const { return FindAttribute("Obsolete") != nullptr; }
  std::span<const Parameter> IndexParameters() const { return indexParameters_; }

  // Methods and constructors.
  std::span<const Parameter> Parameters() const { return parameters_; }

  // Reads a field or property; the target is ignored for static members. Throws on misuse
  // (a target of the wrong type, a property that cannot be read).
  Value Get(const Value& target) const;
  void Set(const Value& target, const Value& value) const;
  // Calls a method with arguments converted to its parameter types.
  Value Invoke(const Value& target, std::span<const Value> arguments) const;
  // A reference to the field's storage inside the target, so that paths can write through it.
  // Null for properties and methods.
  Value Address(const Value& target) const;

  // Events: subscribes a boxed handler under (owner, key) and removes it again.
  void AddHandler(const Value& target, std::function<void(std::span<const Value>)> handler,
                  const void* owner, std::uintptr_t key) const;
  void RemoveHandler(const Value& target, const void* owner, std::uintptr_t key) const;

  // Everything above is filled by TypeBuilder.
  struct Ops {
    std::function<Value(const Value&)> get;
    std::function<void(const Value&, const Value&)> set;
    std::function<Value(const Value&, std::span<const Value>)> invoke;
    std::function<Value(const Value&)> address;
    std::function<void(const Value&, std::function<void(std::span<const Value>)>, const void*,
                       std::uintptr_t)>
        addHandler;
    std::function<void(const Value&, const void*, std::uintptr_t)> removeHandler;
  };
  Member(MemberKind kind, std::string name, const Type* declaring, const Type* valueType,
         bool isStatic, Access access, Ops ops);
  Member& WithParameters(std::vector<Parameter> parameters);
  Member& WithAttribute(Attribute attribute);

 private:
  MemberKind kind_;
  std::string name_;
  const Type* declaring_;
  const Type* valueType_;
  bool static_;
  Access access_;
  Ops ops_;
  std::vector<Parameter> parameters_;
  std::vector<Parameter> indexParameters_;
  std::vector<Attribute> attributes_;
};

class Type {
 public:
  const std::string& Name() const { return name_; }          // "View<Customer>"
  const std::string& FullName() const { return fullName_; }  // "Lumora.View<Mirou.Customer>"
  const std::string& Namespace() const { return namespace_; }
  // The code module that registered the type ("Engine.Scene", "Lumora.Core", "Mirou", ...).
  const std::string& Module() const { return module_; }
  TypeKind Kind() const { return kind_; }
  std::type_index CppType() const { return cppType_; }

  const Type* Base() const { return base_; }
  std::span<const Type* const> Interfaces() const { return interfaces_; }
  std::span<const Type* const> GenericArguments() const { return genericArguments_; }
  // The open form this type was made from ("Lumora.View<>"), or null.
  const Type* GenericDefinition() const { return genericDefinition_; }
  bool IsGenericDefinition() const { return isGenericDefinition_; }
  bool IsAbstract() const { return abstract_; }
  bool IsInterface() const { return kind_ == TypeKind::Interface; }
  bool IsEnum() const { return kind_ == TypeKind::Enum; }
  bool IsFlagsEnum() const { return flags_; }
  bool IsValueType() const;  // numbers, bool, enums, structs
  bool IsNumber() const;

  // True when a value of `other` can be stored where this type is expected: the same type, a
  // derived class or an implementer of this interface.
  bool IsAssignableFrom(const Type* other) const;
  bool IsSubclassOf(const Type* other) const;

  std::span<const Attribute> Attributes() const { return attributes_; }
  const Attribute* FindAttribute(std::string_view name) const;

  // The members this type itself declares, in declaration order.
  std::span<const std::unique_ptr<Member>> DeclaredMembers() const { return members_; }
  // Member query with the usual inheritance rules: without DeclaredOnly the type's own members
  // plus inherited ones, never private members declared by a base class.
  std::vector<const Member*> GetMembers(int flags) const;
  std::vector<const Member*> GetMembers(MemberKind kind, int flags) const;
  const Member* FindMember(std::string_view name, int flags = Instance | Public | NonPublic) const;

  // Enums.
  std::span<const EnumEntry> EnumEntries() const { return enumEntries_; }
  const EnumEntry* FindEnum(std::string_view name) const;
  const EnumEntry* FindEnum(std::int64_t value) const;

  // A new default instance, boxed; throws for abstract types or types without a constructor.
  bool CanCreate() const { return static_cast<bool>(create_); }
  Value Create() const;

  // Declared conversions (implicit operators) from this type to another.
  struct Conversion {
    const Type* target;
    std::function<Value(const Value&)> convert;
  };
  std::span<const Conversion> Conversions() const { return conversions_; }

 private:
  friend class TypeRegistry;
  template <class T>
  friend class TypeBuilder;
  friend struct TypeBuilderAccess;

  std::string name_, fullName_, namespace_, module_;
  TypeKind kind_ = TypeKind::Void;
  std::type_index cppType_ = typeid(void);
  const Type* base_ = nullptr;
  std::vector<const Type*> interfaces_;
  std::vector<const Type*> genericArguments_;
  const Type* genericDefinition_ = nullptr;
  bool isGenericDefinition_ = false;
  bool abstract_ = false;
  bool flags_ = false;
  std::vector<Attribute> attributes_;
  std::vector<std::unique_ptr<Member>> members_;
  std::vector<EnumEntry> enumEntries_;
  std::vector<Conversion> conversions_;
  std::function<Value()> create_;
  // Upcast of a stored pointer to the base's or an interface's address (multiple inheritance).
  std::vector<std::pair<const Type*, void* (*)(void*)>> upcasts_;

 public:
  // Converts a pointer to an instance of this type into a pointer to `target`, which must be
  // this type or one of its bases or interfaces; null when it is not.
  void* Upcast(void* instance, const Type* target) const;
};

// The one registry of described types.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  const Type* Find(std::string_view fullName) const;  // also finds by short name when unique
  const Type* Find(std::type_index cppType) const;
  std::span<const Type* const> All() const { return order_; }
  std::vector<const Type*> InModule(std::string_view module) const;
  std::vector<const Type*> DerivedFrom(const Type* base) const;

  // Makes the entry for a C++ type, or returns the existing one.
  Type& Declare(std::type_index cppType);
  void Reset();  // for tests: forget every type that is not built in

 private:
  struct Impl;
  TypeRegistry();
  std::unique_ptr<Impl> impl_;
  std::vector<const Type*> order_;
};

// The description of a C++ type; describing it on first use when it is built in (numbers,
// strings, vectors, maps, functions, Ref<T>, shared_ptr<T>) or declared with a TypeBuilder.
template <class T>
const Type& TypeOf();

}  // namespace Engine

#pragma once
// Run-time descriptions of types and their members. One registry serves content loading,
// template cloning, wired events, sub-views, binders and the playtest tool. A class describes
// itself in its own .cpp through a TypeBuilder (type_builder.h); each module registers its types
// from one RegisterTypes call, never by static self-registration.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Value;
class Type;
class Member;
class Object;
class Trackable;
template <class T>
class TypeBuilder;

namespace Detail {
struct TypeEditor;
struct ListOps;
struct DictionaryOps;
struct FunctionOps;
}  // namespace Detail

// Thrown when reflection is misused: a wrong number of arguments, a property that cannot be read
// or written, a target of the wrong type, an index out of range.
class ReflectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Member-selection flags; the bit values are part of the contract of the reflection queries.
// A query must name at least one of Instance and Static, and one of Public and NonPublic.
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
  // The argument at `index`; throws ReflectionError when there are fewer.
  const Value& Argument(std::size_t index) const;
};

struct Parameter {
  std::string name;  // empty unless the describing code named it
  const Type* type = nullptr;
};

struct EnumEntry {
  std::string name;
  std::int64_t value = 0;
};

// A boxed event handler: receives the event's arguments as Values.
using EventHandler = std::function<void(std::span<const Value>)>;

// A handler that content wires by name: calls the method on the receiver with as many of the
// event's arguments as it takes (throwing when the event gives fewer), or sets the property or
// field to the first argument.
EventHandler MakeHandler(const Value& receiver, const Member& member);

class Member {
 public:
  MemberKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  const Type* DeclaringType() const { return declaring_; }
  // The field's or property's type, the method's return type, the event's handler type, the
  // constructed type.
  const Type* ValueType() const { return valueType_; }
  bool IsStatic() const { return static_; }
  Access Visibility() const { return access_; }
  bool IsPublic() const { return access_ == Access::Public; }
  std::span<const Attribute> Attributes() const { return attributes_; }
  const Attribute* FindAttribute(std::string_view name) const;

  // Fields are readable, and writable unless const; properties as their accessors allow.
  bool CanRead() const { return ops_.get != nullptr; }
  bool CanWrite() const { return ops_.set != nullptr; }
  bool IsObsolete() const { return FindAttribute("Obsolete") != nullptr; }
  // Empty: indexed properties are not described; lists and dictionaries are indexed through
  // their Type instead.
  std::span<const Parameter> IndexParameters() const { return indexParameters_; }

  // Methods and constructors.
  std::span<const Parameter> Parameters() const { return parameters_; }

  // Reads a field or property; the target is ignored for static members. A field of a value
  // type gives a copy (see Address). Throws ReflectionError on misuse (a null target or one of
  // the wrong type, a property that cannot be read) and BadValueCast when a value does not fit.
  Value Get(const Value& target) const;
  void Set(const Value& target, const Value& value) const;
  // Calls a method (or constructor) with the arguments converted to its parameter types; the
  // wrong number of arguments throws ReflectionError. The result is boxed; void gives null.
  Value Invoke(const Value& target, std::span<const Value> arguments) const;
  Value Invoke(const Value& target, std::initializer_list<Value> arguments) const;
  // A reference to the field's storage inside the target, so that paths can write through it.
  // For a field holding a shared record or an engine object, the record or object itself.
  // Null for other kinds of member.
  Value Address(const Value& target) const;

  // Events: subscribes a boxed handler under (owner, key) and removes it again. When `life` is
  // given, the handler is skipped once that object has expired.
  void AddHandler(const Value& target, EventHandler handler, const void* owner,
                  std::uintptr_t key = 0, const Trackable* life = nullptr) const;
  void RemoveHandler(const Value& target, const void* owner, std::uintptr_t key = 0) const;

  // The operations behind the calls above, made by TypeBuilder from small template functions.
  // Each receives this member, whose Payload() holds the pointers it was described with.
  struct Ops {
    Value (*get)(const Member&, const Value& target) = nullptr;
    void (*set)(const Member&, const Value& target, const Value& value) = nullptr;
    Value (*invoke)(const Member&, const Value& target, std::span<const Value> args) = nullptr;
    Value (*address)(const Member&, const Value& target) = nullptr;
    void (*addHandler)(const Member&, const Value& target, EventHandler handler, const void* owner,
                       std::uintptr_t key, const Trackable* life) = nullptr;
    void (*removeHandler)(const Member&, const Value& target, const void* owner,
                          std::uintptr_t key) = nullptr;
  };
  using Data = std::array<std::uintptr_t, 4>;  // room for two member-function pointers

  Member(MemberKind kind, std::string name, const Type* declaring, const Type* valueType,
         bool isStatic, Ops ops, const Data& data);
  const Data& Payload() const { return data_; }

 private:
  friend struct Detail::TypeEditor;

  MemberKind kind_;
  std::string name_;
  const Type* declaring_;
  const Type* valueType_;
  bool static_;
  Access access_ = Access::Public;
  Ops ops_;
  Data data_;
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
  // typeid(void) for generic definitions and static classes, which have no C++ type of their own.
  std::type_index CppType() const { return cppType_; }

  const Type* Base() const { return base_; }
  std::span<const Type* const> Interfaces() const { return interfaces_; }
  std::span<const Type* const> GenericArguments() const { return genericArguments_; }
  // The open form this type was made from ("Lumora.View<>"), or null.
  const Type* GenericDefinition() const { return genericDefinition_; }
  bool IsGenericDefinition() const { return isGenericDefinition_; }
  bool IsGeneric() const { return !genericArguments_.empty(); }
  bool IsAbstract() const { return abstract_; }
  bool IsStaticClass() const { return staticClass_; }
  bool IsInterface() const { return kind_ == TypeKind::Interface; }
  bool IsEnum() const { return kind_ == TypeKind::Enum; }
  bool IsFlagsEnum() const { return flags_; }
  bool IsValueType() const;  // bool, numbers, enums, structs
  bool IsNumber() const;     // the integer and floating kinds (not bool, not enums)
  bool IsInteger() const;
  // Records, engine objects and interfaces: a Value of one shares the instance.
  bool IsReference() const;

  // True when a value of `other` can be stored where this type is expected: the same type, a
  // derived class or an implementer of this interface.
  bool IsAssignableFrom(const Type* other) const;
  // True when this type derives from or implements `other` (and is not `other` itself).
  bool IsSubclassOf(const Type* other) const;

  std::span<const Attribute> Attributes() const { return attributes_; }
  const Attribute* FindAttribute(std::string_view name) const;

  // The members this type itself declares, in declaration order.
  std::span<const std::unique_ptr<Member>> DeclaredMembers() const { return members_; }
  // Those of them that the flags select.
  std::vector<const Member*> DeclaredMembersMatching(int flags) const;
  // Member query with the usual inheritance rules: without DeclaredOnly the type's own members
  // plus inherited ones (nearest class first, a member redeclared closer hides the inherited one
  // of the same name, kind and arity), never private members declared by a base class; with
  // DeclaredOnly only its own. Interfaces' members are not inherited.
  std::vector<const Member*> GetMembers(int flags) const;
  std::vector<const Member*> GetMembers(MemberKind kind, int flags) const;
  const Member* FindMember(std::string_view name,
                           int flags = Instance | Static | Public | NonPublic) const;
  const Member* FindMember(std::string_view name, MemberKind kind,
                           int flags = Instance | Static | Public | NonPublic) const;
  // The same queries with the private members of base classes included, as stored data sees a
  // type: content sets a base class's private settings, and a clone copies them.
  std::vector<const Member*> GetMembersAndBasePrivates(int flags) const;
  const Member* FindMemberOrBasePrivate(std::string_view name,
                                        int flags = Instance | Static | Public | NonPublic) const;
  const Member* FindMemberOrBasePrivate(std::string_view name, MemberKind kind,
                                        int flags = Instance | Static | Public | NonPublic) const;

  // Enums. An enum whose entries were never declared still works as its number.
  TypeKind UnderlyingKind() const { return underlying_; }  // the enum's integer kind
  std::span<const EnumEntry> EnumEntries() const { return enumEntries_; }
  const EnumEntry* FindEnum(std::string_view name) const;
  const EnumEntry* FindEnum(std::int64_t value) const;
  // The entry's name, for a flags enum the names of its bits joined by ", ", else the number.
  std::string FormatEnum(std::int64_t value) const;
  // A name, a number, or for a flags enum names joined by ',' or '|'; false when it is neither.
  bool ParseEnum(std::string_view text, std::int64_t& value) const;

  // A new default instance, boxed (a record or object is shared by the Value). Throws
  // ReflectionError for abstract types or types without a default constructor.
  bool CanCreate() const { return ops_.create != nullptr; }
  Value Create() const;
  // Calls the described constructor that takes that many arguments.
  Value Create(std::span<const Value> arguments) const;
  // A new engine object that the caller owns (the scene or the asset store); Object kinds only.
  std::unique_ptr<Object> CreateObject() const;

  // Declared conversions (implicit operators) between this type and another; each is listed on
  // the type that declared it, whichever side that is.
  struct Conversion {
    const Type* from;
    const Type* to;
    std::function<Value(const Value&)> convert;
  };
  std::span<const Conversion> Conversions() const { return conversions_; }
  // The conversion from this type to `target` declared by either of them, or null.
  const Conversion* FindConversion(const Type* target) const;

  // Lists and dictionaries, generically. Element access on a list of values borrows the element,
  // so writes through it land in the list; indexes out of range throw ReflectionError.
  const Type* ElementType() const;  // a list's element, a dictionary's value type
  const Type* KeyType() const;      // a dictionary's key type
  std::size_t Count(const Value& container) const;
  Value Element(const Value& list, std::size_t index) const;
  void SetElement(const Value& list, std::size_t index, const Value& value) const;
  void Insert(const Value& list, std::size_t index, const Value& value) const;
  void Add(const Value& list, const Value& value) const;
  void RemoveAt(const Value& list, std::size_t index) const;
  void Clear(const Value& container) const;
  // The value under `key` (converted to the key type; an enum key may be given by name), borrowed
  // when it is a value; null when absent.
  Value Lookup(const Value& dictionary, const Value& key) const;
  void Put(const Value& dictionary, const Value& key, const Value& value) const;
  bool Remove(const Value& dictionary, const Value& key) const;
  // Visits the entries in the dictionary's own order until the visitor returns false.
  void ForEach(const Value& dictionary,
               const std::function<bool(const Value& key, const Value& value)>& visit) const;

  // Functions: calls a boxed std::function, and boxes a generic callable as this function type.
  Value Call(const Value& function, std::span<const Value> arguments) const;
  // True for a null value or a function object that holds no callable.
  bool IsEmptyFunction(const Value& function) const;
  Value MakeFunction(std::function<Value(std::span<const Value>)> body) const;

  // Converts a pointer to an instance of this type into a pointer to `target`, which must be
  // this type or one of its bases or interfaces; null when it is not.
  void* Upcast(void* instance, const Type* target) const;

  // The operations every type has, type-erased; filled when the type is first used.
  struct Ops {
    std::shared_ptr<void> (*create)() = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
    Object* (*toObject)(void* instance) = nullptr;  // engine objects only
    Object* (*newObject)() = nullptr;               // engine objects only
  };
  const Ops& Operations() const { return ops_; }

 private:
  friend class TypeRegistry;
  friend struct Detail::TypeEditor;

  std::string name_, fullName_, namespace_, module_;
  TypeKind kind_ = TypeKind::Void;
  TypeKind underlying_ = TypeKind::Void;
  std::type_index cppType_ = typeid(void);
  const Type* base_ = nullptr;
  std::vector<const Type*> interfaces_;
  std::vector<const Type*> genericArguments_;
  const Type* genericDefinition_ = nullptr;
  bool isGenericDefinition_ = false;
  bool abstract_ = false;
  bool flags_ = false;
  bool staticClass_ = false;
  std::vector<Attribute> attributes_;
  std::vector<std::unique_ptr<Member>> members_;
  std::vector<EnumEntry> enumEntries_;
  std::vector<Conversion> conversions_;
  Ops ops_;
  const Detail::ListOps* list_ = nullptr;
  const Detail::DictionaryOps* dictionary_ = nullptr;
  const Detail::FunctionOps* function_ = nullptr;
  // Upcast of an instance pointer to a direct base's or interface's address.
  std::vector<std::pair<const Type*, void* (*)(void*)>> upcasts_;
};

// The one registry of described types.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  ~TypeRegistry();

  // By full name; also by short name when exactly one type has it. Null when unknown.
  const Type* Find(std::string_view name) const;
  const Type* Find(std::type_index cppType) const;
  // Every type in the order it was first used or described.
  std::span<const Type* const> All() const { return order_; }
  std::vector<const Type*> InModule(std::string_view module) const;
  // The module tags in the order their first type appeared.
  std::vector<std::string> Modules() const;
  // The types that are `base`, derive from it or implement it, in registration order.
  std::vector<const Type*> DerivedFrom(const Type* base) const;

  // Makes the entry for a C++ type, or returns the existing one. TypeOf<T>() calls this; other
  // code should not need to.
  Type& Declare(std::type_index cppType);
  // The open form of a generic type ("Lumora.View<>"), made on first use.
  Type& DeclareDefinition(std::string_view fullName, TypeKind kind);
  // A static class, which C++ writes as a namespace ("Mirou.LevelUtils"): a type of static
  // members only, with no C++ type of its own. See DescribeStaticClass in type_builder.h.
  Type& DeclareStatic(std::string_view fullName);

  // For tests: forget every type that is not built in. Values and Type pointers from before the
  // reset must not be used after it.
  void Reset();
  // Changes on every Reset, so that cached Type pointers know to look again.
  std::uint32_t Generation() const { return generation_; }

  // Types first used while a scope is open get its module tag; scopes nest.
  class ModuleScope {
   public:
    explicit ModuleScope(std::string module);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

   private:
    std::string previous_;
  };
  const std::string& CurrentModule() const { return module_; }

 private:
  friend struct Detail::TypeEditor;
  struct Impl;
  TypeRegistry();
  void AddBuiltIns();
  void NamesChanged();

  std::unique_ptr<Impl> impl_;
  std::vector<const Type*> order_;
  std::string module_;
  std::uint32_t generation_ = 1;
  bool ready_ = false;
};

// The description of a C++ type, made on first use: built-in types (numbers, strings, vectors,
// maps, functions) describe themselves; shared_ptr<T>, Ref<T>, T* and optional<T> give T's type;
// a class with a static Describe(TypeBuilder<T>&) is described by it; anything else gets a bare
// entry named after its C++ name. Defined in type_of.h, which value.h includes.
template <class T>
const Type& TypeOf();

}  // namespace Engine

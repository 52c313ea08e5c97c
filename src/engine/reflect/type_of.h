/*
 * Turns C++ types into Type records, and C++ values into Values and back. TypeOf strips handles,
 * looks in a per-type cache and falls back to MakeType, which declares the record, picks its kind
 * and operations at compile time and runs the class's Describe. Value::From boxes a copy or refers
 * to a pointee, Value::As converts back, and SlotRef, Arg and BoxResult do the same for slots,
 * parameters and results. The function tables take void pointers and assume exactly the type they
 * were made for. A borrowed Value points into storage that something else has to keep alive.
 */
#pragma once
// TypeOf<T>() and the thin templates behind Value: each C++ type gets a handful of small
// type-erased functions (make, copy, compare; walk a list or a map; call a function), and
// everything else about it is done out of line. Included by value.h; not included directly.

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {
template <class K, class V, class Hash, class Eq>
class OrderedDictionary;
}  // namespace Engine

namespace Engine::Detail {

// The functions behind this table do not check the index: callers keep it below count, or at most
// equal to count for insert.
struct ListOps {
  std::size_t (*count)(const void* list);
  Value (*element)(void* list, std::size_t index, const Value& owner);
  void (*set)(void* list, std::size_t index, const Value& value);
  void (*insert)(void* list, std::size_t index, const Value& value);
  void (*removeAt)(void* list, std::size_t index);
  void (*clear)(void* list);
};

// For an absent key lookup gives an empty Value; put adds or overwrites, remove tells whether
// something was erased, and forEach ends early when visit returns false.
struct DictionaryOps {
  std::size_t (*count)(const void* map);
  Value (*lookup)(void* map, const Value& key, const Value& owner);
  void (*put)(void* map, const Value& key, const Value& value);
  bool (*remove)(void* map, const Value& key);
  void (*clear)(void* map);
  void (*forEach)(void* map, const Value& owner,
                  const std::function<bool(const Value&, const Value&)>& visit);
};

struct FunctionOps {
  Value (*call)(const void* function, std::span<const Value> arguments);
  std::shared_ptr<void> (*make)(std::function<Value(std::span<const Value>)> body);
  bool (*empty)(const void* function) = nullptr;
};

// The out-of-line editing of Type and Member records, for TypeOf and TypeBuilder.
struct TypeEditor {
  // Types are handed out const; the cast is valid because the registry's Declare gives the records
  // out as non-const.
  static Type& Edit(const Type& type) { return const_cast<Type&>(type); }
  // A value that owns `storage`, an instance of exactly `type`.
  static Value Box(const Type& type, std::shared_ptr<void> storage);
  static void Init(Type& type, TypeKind kind, const std::type_info& cpp, const Type::Ops& ops);
  static void SetEnum(Type& type, TypeKind underlying);
  static void SetList(Type& type, const Type& element, const ListOps* ops);
  static void SetDictionary(Type& type, std::string_view definition, const Type& key,
                            const Type& value, const DictionaryOps* ops);
  static void SetFunction(Type& type, std::initializer_list<const Type*> arguments,
                          const FunctionOps* ops);
  static void SetName(Type& type, std::string_view fullName);
  static void SetModule(Type& type, std::string_view module);
  // Gives a type with no module yet the current module scope's tag.
  static void Claim(Type& type);
  static void SetKind(Type& type, TypeKind kind);
  static void SetAbstract(Type& type);
  static void SetFlags(Type& type);
  static void AddEntry(Type& type, std::string_view name, std::int64_t value);
  static void SetBase(Type& type, const Type& base, void* (*upcast)(void*));
  static void AddInterface(Type& type, const Type& interface, void* (*upcast)(void*));
  // A way from the type to one of its bases that is neither its Base nor an interface.
  static void AddUpcast(Type& type, const Type& base, void* (*upcast)(void*));
  static void SetGeneric(Type& type, std::string_view definition,
                         std::span<const Type* const> arguments);
  static Member& AddMember(Type& type, MemberKind kind, std::string_view name,
                           const Type* valueType, bool isStatic, const Member::Ops& ops,
                           const Member::Data& data);
  static void SetParameters(Member& member, std::initializer_list<const Type*> types);
  static void SetParameterNames(Member& member, std::initializer_list<std::string_view> names);
  static void SetAccess(Member& member, Access access);
  static void AddAttribute(Type& type, Member* member, std::string_view name,
                           std::initializer_list<Value> arguments);
  static void AddConversion(Type& type, const Type& from, const Type& to,
                            std::function<Value(const Value&)> convert);
};

// Throws ReflectionError unless `given` equals `expected`; `what` names the callee.
void CheckArity(std::size_t expected, std::size_t given, std::string_view what);
[[noreturn]] void ThrowBadCast(const Value& value, const Type& target);
[[noreturn]] void ThrowNullArgument();

// Handles whose pointee is what gets described: shared_ptr<T>, Ref<T>, T*, optional<T>.
template <class T>
struct Handle {
  // A plain type is its own Pointee; TypeOf relies on this to tell that nothing is left to strip.
  static constexpr bool shared = false, ref = false, pointer = false, optional = false;
  using Pointee = T;
};
// Inherits all four flags as false from Handle<void> and hides just one. Dropping const lets
// shared_ptr<const T> share the record of T.
template <class U>
struct Handle<std::shared_ptr<U>> : Handle<void> {
  static constexpr bool shared = true;
  using Pointee = std::remove_const_t<U>;
};
template <class U>
struct Handle<Ref<U>> : Handle<void> {
  static constexpr bool ref = true;
  using Pointee = std::remove_const_t<U>;
};
template <class U>
struct Handle<U*> : Handle<void> {
  static constexpr bool pointer = true;
  using Pointee = std::remove_const_t<U>;
};
template <class U>
struct Handle<std::optional<U>> : Handle<void> {
  static constexpr bool optional = true;
  using Pointee = U;
};
// A string view is described as the string it views.
template <>
struct Handle<std::string_view> : Handle<void> {
  using Pointee = std::string;
};
// An optional is left out: it holds its value in place, so its contents are borrowed as a slot and
// not followed like a pointer.
template <class T>
inline constexpr bool IsHandle = Handle<T>::shared || Handle<T>::ref || Handle<T>::pointer;
// Strips one layer: const std::shared_ptr<const Customer>& gives Customer. TypeOf calls itself for
// the layers below.
template <class T>
using Pointee = typename Handle<std::remove_cvref_t<T>>::Pointee;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

// A map of our own or the standard library's: looked up, filled and walked in its own order.
template <class T>
concept MapLike = requires(T& map, const typename T::key_type& key) {
  typename T::mapped_type;
  map.find(key);
  map.erase(key);
  map.begin()->second;
  map.size();
};

template <class T>
struct IsOrdered : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrdered<OrderedDictionary<K, V, H, E>> : std::true_type {
  using Key = K;
  using Mapped = V;
};

// Whether copying or comparing really compiles: containers only say so for themselves.
template <class T>
constexpr bool Copyable() {
  // std::vector<std::unique_ptr<int>> claims to be copy constructible, yet copying it does not
  // compile. Asking the element type gives false here, and ValueOps then leaves assign out.
  if constexpr (IsVector<T>::value)
    return Copyable<typename T::value_type>();
  else if constexpr (MapLike<T>)
    return Copyable<typename T::mapped_type>();
  else if constexpr (IsOrdered<T>::value)
    return Copyable<typename IsOrdered<T>::Mapped>();
  else
    return std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>;
}
template <class T>
constexpr bool Comparable() {
  // As with copying, a vector declares == whatever it holds, so the element decides. Using that ==
  // on elements without one would stop the build.
  if constexpr (IsVector<T>::value)
    return Comparable<typename T::value_type>();
  else if constexpr (MapLike<T>)
    return Comparable<typename T::mapped_type>();
  else if constexpr (IsOrdered<T>::value)
    return false;  // it declares no ==
  else if constexpr (Handle<T>::optional)
    return Comparable<typename T::value_type>();
  else if constexpr (IsFunction<T>::value)
    return false;
  else
    return std::equality_comparable<T>;
}

// The generic definition a map type is listed under: "Map<,>", "HashMap<,>", "Dictionary<,>".
template <class M>
inline constexpr std::string_view kMapName = "Dictionary";
// Comparator, hash and allocator do not show in the name; maps that differ in them still get
// separate records, keyed by their C++ type.
template <class K, class V, class C, class A>
inline constexpr std::string_view kMapName<std::map<K, V, C, A>> = "Map";
template <class K, class V, class H, class E, class A>
inline constexpr std::string_view kMapName<std::unordered_map<K, V, H, E, A>> = "HashMap";

// A class without an accessible Describe is not refused: MakeType then records its kind, name and
// operations only.
template <class T>
concept SelfDescribing = requires(TypeBuilder<T>& builder) {
  T::Describe(builder);
};

template <class T>
constexpr TypeKind NumberKind() {
  // The test for bool comes first, since it counts as unsigned and would otherwise be sorted by
  // its size, as UInt8 when that is one byte. Other integers go by size too, so long and long long
  // are both Int64 where long has eight bytes.
  if constexpr (std::is_same_v<T, bool>)
    return TypeKind::Bool;
  else if constexpr (std::is_same_v<T, float>)
    return TypeKind::Float;
  else if constexpr (std::is_floating_point_v<T>)
    return TypeKind::Double;
  else if constexpr (std::is_signed_v<T>)
    return sizeof(T) == 1   ? TypeKind::Int8
           : sizeof(T) == 2 ? TypeKind::Int16
           : sizeof(T) == 4 ? TypeKind::Int32
                            : TypeKind::Int64;
  else
    return sizeof(T) == 1   ? TypeKind::UInt8
           : sizeof(T) == 2 ? TypeKind::UInt16
           : sizeof(T) == 4 ? TypeKind::UInt32
                            : TypeKind::UInt64;
}

// Boxes share one control-block type (a void pointer with a plain deleter) rather than making
// one per boxed type: that keeps the code made for each described type small.
template <class T>
void Destroy(void* p) {
  delete static_cast<T*>(p);
}
template <class T, class... A>
std::shared_ptr<void> NewBox(A&&... arguments) {
  // With no arguments new T() value-initialises, so a created number starts at 0. If the control
  // block cannot be allocated, shared_ptr calls Destroy itself and the new object is not leaked.
  return std::shared_ptr<void>(static_cast<void*>(new T(std::forward<A>(arguments)...)),
                               &Destroy<T>);
}

template <class T>
Type::Ops ValueOps() {
  // Operations that T cannot offer are not assigned; TypeEditor::Box, for one, tests toObject
  // before calling it.
  Type::Ops ops;
  constexpr bool object = std::is_base_of_v<Object, T>;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    ops.create = [] { return NewBox<T>(); };
    if constexpr (object) ops.newObject = []() -> Object* { return new T(); };
  }
  if constexpr (object) {
    // The implicit step from T* to Object* moves the address when Object is not the first base;
    // casting the void pointer straight to Object* would miss that.
    ops.toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
  } else if constexpr (Copyable<T>() && !std::is_polymorphic_v<T>) {
    // Records are shared, never copied or assigned through reflection: only values get these.
    ops.assign = [](void* t, const void* s) { *static_cast<T*>(t) = *static_cast<const T*>(s); };
  }
  if constexpr (!object && Comparable<T>()) {
    ops.equals = [](const void* a, const void* b) {
      return static_cast<bool>(*static_cast<const T*>(a) == *static_cast<const T*>(b));
    };
  }
  return ops;
}

// A value that refers to `instance` with its most derived described type.
template <class U>
Value ReferenceTo(U* instance, std::shared_ptr<void> owner) {
  if constexpr (std::is_polymorphic_v<U>) {
    // Both typeid and dynamic_cast look at the live object, so instance must not be null. If U is
    // a base 16 bytes into the object, instance is the base's address and the cast gives the
    // object's start, 16 bytes lower.
    return Value::Reference(TypeOf<U>(), instance, typeid(*instance), dynamic_cast<void*>(instance),
                            std::move(owner));
  } else {
    return Value::Reference(TypeOf<U>(), instance, typeid(U), instance, std::move(owner));
  }
}

// The value as a U*, engine objects through their dynamic type, others along described bases.
template <class U>
U* PointerAs(const Value& value) {
  if constexpr (std::is_polymorphic_v<U>) {
    if (Object* object = value.GetObject()) {
      // This also reaches bases that were never described; if it fails, the described upcasts
      // below are tried.
      if (U* u = dynamic_cast<U*>(object)) return u;
    }
  }
  return static_cast<U*>(value.AddressAs(&TypeOf<U>()));
}

// A slot of type M (a field, an element, a map's value) as a Value: values are borrowed (kept
// alive by `owner`), handles give what they point to.
template <class M>
Value SlotRef(M& slot, const Value& owner) {
  if constexpr (IsHandle<M>) {
    return Value::From(slot);
  } else if constexpr (Handle<M>::optional) {
    // A full optional lends out its contents in place; an empty one becomes a null that still
    // carries the contents' type.
    return slot ? SlotRef(*slot, owner) : Value::Null(&TypeOf<M>());
  } else {
    return Value::Borrow(&TypeOf<M>(), const_cast<std::remove_const_t<M>*>(&slot), owner);
  }
}

template <class M>
void WriteSlot(M& slot, const Value& value) {
  // The conversion ends before the assignment starts, so if it throws the slot keeps its old
  // value.
  slot = value.As<M>();
}

// A boxed argument as the parameter type P: a non-const reference refers to the argument's own
// storage, so that the callee can change it; anything else is converted by Value::As.
template <class P>
decltype(auto) Arg(const Value& value) {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<D, Value>) {
    return (value);
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    // A view of the boxed string, which outlives the call.
    const std::string* text = value.TryGet<std::string>();
    // As<std::string>() would give a temporary that is gone before the view is used, so a value
    // that holds no string is refused and not converted.
    if (!text) ThrowBadCast(value, TypeOf<std::string>());
    return std::string_view(*text);
  } else if constexpr (std::is_lvalue_reference_v<P> &&
                       !std::is_const_v<std::remove_reference_t<P>>) {
    static_assert(!IsHandle<D>, "take handles by value or const reference");
    D* p = PointerAs<D>(value);
    if (!p) ThrowNullArgument();
    return static_cast<D&>(*p);
  } else {
    return value.As<D>();
  }
}

// Boxes what a call returned: a non-const reference borrows, anything else is copied in.
template <class R, class F>
Value BoxResult(F&& call, const Value& owner) {
  if constexpr (std::is_void_v<R>) {
    call();
    return Value();
  } else if constexpr (std::is_lvalue_reference_v<R> &&
                       !std::is_const_v<std::remove_reference_t<R>>) {
    return SlotRef(call(), owner);
  } else {
    return Value::From<std::remove_cvref_t<R>>(call());
  }
}

template <class V>
struct ListAccess {
  using E = typename V::value_type;
  static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no element storage to borrow");
  static V& Of(void* list) { return *static_cast<V*>(list); }
  static std::size_t Count(const void* list) { return static_cast<const V*>(list)->size(); }
  static Value Element(void* list, std::size_t i, const Value& owner) {
    // An element that is not a handle is lent from the vector's buffer. The owner keeps the vector
    // alive but not the place, so a borrowed element has to be fetched again after an insert,
    // removal or clear.
    return SlotRef(Of(list)[i], owner);
  }
  static void Set(void* list, std::size_t i, const Value& v) { WriteSlot(Of(list)[i], v); }
  static void Insert(void* list, std::size_t i, const Value& v) {
    // An index equal to the size appends. The new element is made before the vector changes, so v
    // may be borrowed from this same list.
    Of(list).insert(Of(list).begin() + static_cast<std::ptrdiff_t>(i), v.As<E>());
  }
  static void RemoveAt(void* list, std::size_t i) {
    Of(list).erase(Of(list).begin() + static_cast<std::ptrdiff_t>(i));
  }
  static void Clear(void* list) { Of(list).clear(); }
  static constexpr ListOps ops{&Count, &Element, &Set, &Insert, &RemoveAt, &Clear};
};

template <class M>
struct DictionaryAccess {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  static M& Of(void* map) { return *static_cast<M*>(map); }
  static std::size_t Count(const void* map) { return static_cast<const M*>(map)->size(); }
  static Value Lookup(void* map, const Value& key, const Value& owner) {
    // Uses find and not operator[], which would add the missing key. An absent key gives an empty
    // Value, while a stored null pointer gives a null with the pointee's type.
    auto it = Of(map).find(key.As<K>());
    return it == Of(map).end() ? Value() : SlotRef(it->second, owner);
  }
  static void Put(void* map, const Value& key, const Value& value) {
    K k = key.As<K>();
    auto it = Of(map).find(k);
    if (it != Of(map).end()) {
      WriteSlot(it->second, value);
    } else {
      Of(map).emplace(std::move(k), value.As<V>());
    }
  }
  static bool Remove(void* map, const Value& key) {
    return static_cast<bool>(Of(map).erase(key.As<K>()));
  }
  static void Clear(void* map) { Of(map).clear(); }
  static void ForEach(void* map, const Value& owner,
                      const std::function<bool(const Value&, const Value&)>& visit) {
    for (auto& entry : Of(map)) {
      // The key goes through From, so changing a boxed number or string does not touch the map; a
      // plain value is the slot itself and can be written. The visitor must not erase the entry it
      // is on, because the loop still has to step past it.
      if (!visit(Value::From(entry.first), SlotRef(entry.second, owner))) return;
    }
  }
  static constexpr DictionaryOps ops{&Count, &Lookup, &Put, &Remove, &Clear, &ForEach};
};

// Our insertion-ordered dictionary: its own names for the same operations.
template <class K, class V, class H, class E>
struct DictionaryAccess<OrderedDictionary<K, V, H, E>> {
  using M = OrderedDictionary<K, V, H, E>;
  static M& Of(void* map) { return *static_cast<M*>(map); }
  static std::size_t Count(const void* map) { return static_cast<const M*>(map)->Count(); }
  static Value Lookup(void* map, const Value& key, const Value& owner) {
    V* found = Of(map).Find(key.As<K>());
    return found ? SlotRef(*found, owner) : Value();
  }
  static void Put(void* map, const Value& key, const Value& value) {
    K k = key.As<K>();
    if (V* found = Of(map).Find(k)) {
      WriteSlot(*found, value);
    } else {
      // Reached only for a key that Find did not know; a known one is overwritten where it stands
      // and so keeps its place in the order.
      Of(map).Add(k, value.As<V>());
    }
  }
  static bool Remove(void* map, const Value& key) { return Of(map).Remove(key.As<K>()); }
  static void Clear(void* map) { Of(map).Clear(); }
  static void ForEach(void* map, const Value& owner,
                      const std::function<bool(const Value&, const Value&)>& visit) {
    for (auto& entry : Of(map)) {
      if (!visit(Value::From(entry.first), SlotRef(entry.second, owner))) return;
    }
  }
  static constexpr DictionaryOps ops{&Count, &Lookup, &Put, &Remove, &Clear, &ForEach};
};

template <class F>
struct FunctionAccess;
template <class R, class... A>
struct FunctionAccess<std::function<R(A...)>> {
  using F = std::function<R(A...)>;
  static_assert(!std::is_reference_v<R>, "a described function returns by value");
  template <std::size_t... I>
  static Value CallWith(const F& f, [[maybe_unused]] std::span<const Value> args,
                        std::index_sequence<I...>) {
    // The indices pair each parameter type with its argument, the first with args[0], the second
    // with args[1]. What Arg returns lives until f is done. R is never a reference here, so
    // nothing is borrowed and an empty owner is enough.
    return BoxResult<R>([&]() -> R { return f(Arg<A>(args[I])...); }, Value());
  }
  static Value Call(const void* function, std::span<const Value> args) {
    // Comes before the unpacking, which indexes args without a check.
    CheckArity(sizeof...(A), args.size(), "function");
    const F& f = *static_cast<const F*>(function);
    if (!f) ThrowNullArgument();
    return CallWith(f, args, std::index_sequence_for<A...>());
  }
  static std::shared_ptr<void> Make(std::function<Value(std::span<const Value>)> body) {
    return NewBox<F>([body = std::move(body)](A... a) -> R {
      // Arguments are boxed as copies, so when the body changes a boxed int, the variable behind
      // an int& parameter stays as it was. Pointers and shared_ptrs still lead to the same object.
      const std::array<Value, sizeof...(A)> values{Value::From<std::remove_cvref_t<A>>(a)...};
      if constexpr (std::is_void_v<R>) {
        body(values);
      } else {
        return body(values).template As<R>();
      }
    });
  }
  static bool Empty(const void* function) { return !*static_cast<const F*>(function); }
  static constexpr FunctionOps ops{&Call, &Make, &Empty};
};

template <class T>
const Type& MakeType() {
  TypeRegistry& registry = TypeRegistry::Instance();
  // Also ends recursion. While Customer's Describe asks for std::vector<Customer>,
  // TypeOf<Customer> comes back here with its cache still unset and gets the record declared
  // below, so far half filled. Code that runs during a Describe can keep its address but must not
  // count on its members.
  if (const Type* found = registry.Find(std::type_index(typeid(T)))) return *found;
  Type& type = registry.Declare(typeid(T));
  if constexpr (std::is_void_v<T>) {
    TypeEditor::Init(type, TypeKind::Void, typeid(T), {});
  } else if constexpr (std::is_arithmetic_v<T>) {
    TypeEditor::Init(type, NumberKind<T>(), typeid(T), ValueOps<T>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    TypeEditor::Init(type, TypeKind::String, typeid(T), ValueOps<T>());
  } else if constexpr (std::is_enum_v<T>) {
    TypeEditor::Init(type, TypeKind::Enum, typeid(T), ValueOps<T>());
    TypeEditor::SetEnum(type, NumberKind<std::underlying_type_t<T>>());
  } else if constexpr (IsVector<T>::value) {
    TypeEditor::Init(type, TypeKind::List, typeid(T), ValueOps<T>());
    // Init has to come first: SetList passes on the kind and replaces the name that Init took from
    // the C++ type. The element's name is needed too, and even a half-described class has one, as
    // Init runs before Describe.
    TypeEditor::SetList(type, TypeOf<typename T::value_type>(), &ListAccess<T>::ops);
  } else if constexpr (MapLike<T>) {
    TypeEditor::Init(type, TypeKind::Dictionary, typeid(T), ValueOps<T>());
    TypeEditor::SetDictionary(type, kMapName<T>, TypeOf<typename T::key_type>(),
                              TypeOf<typename T::mapped_type>(), &DictionaryAccess<T>::ops);
  } else if constexpr (IsOrdered<T>::value) {
    TypeEditor::Init(type, TypeKind::Dictionary, typeid(T), ValueOps<T>());
    TypeEditor::SetDictionary(type, "Dictionary", TypeOf<typename IsOrdered<T>::Key>(),
                              TypeOf<typename IsOrdered<T>::Mapped>(), &DictionaryAccess<T>::ops);
  } else if constexpr (IsFunction<T>::value) {
    TypeEditor::Init(type, TypeKind::Function, typeid(T), ValueOps<T>());
    [&]<class R, class... A>(std::function<R(A...)>*) {
      TypeEditor::SetFunction(type, {&TypeOf<A>()..., &TypeOf<R>()}, &FunctionAccess<T>::ops);
    }(static_cast<T*>(nullptr));
  } else {
    static_assert(std::is_class_v<T>, "only classes, enums, numbers and strings are described");
    // Object is asked first, because such a class may be polymorphic too and would then be listed
    // as Class.
    constexpr TypeKind kind = std::is_base_of_v<Object, T> ? TypeKind::Object
                              : std::is_polymorphic_v<T>   ? TypeKind::Class
                                                           : TypeKind::Struct;
    TypeEditor::Init(type, kind, typeid(T), ValueOps<T>());
    if constexpr (std::is_abstract_v<T>) TypeEditor::SetAbstract(type);
    if constexpr (SelfDescribing<T>) {
      TypeBuilder<T> builder(type);
      T::Describe(builder);
    }
  }
  return type;
}

}  // namespace Engine::Detail

namespace Engine {

template <class T>
const Type& TypeOf() {
  using D = Detail::Pointee<T>;
  if constexpr (!std::is_same_v<D, std::remove_cvref_t<T>>) {
    return TypeOf<D>();
  } else {
    // Reset() bumps the generation, so a pointer cached before it is looked up again.
    static const Type* cached = nullptr;
    // The registry must never report 0 as its generation: a match on the first call would skip
    // MakeType and dereference the null pointer.
    static std::uint32_t generation = 0;
    const std::uint32_t now = TypeRegistry::Instance().Generation();
    if (generation != now) {
      cached = &Detail::MakeType<D>();
      generation = now;
    }
    return *cached;
  }
}

template <class T>
Value Value::From(T v) {
  using H = Detail::Handle<T>;
  if constexpr (std::is_same_v<T, Value>) {
    return v;
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    // Ahead of the handle branch, which would take a char pointer for a pointer to one object. A
    // null one becomes an empty string, not a null Value.
    return From(std::string(v ? v : ""));
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return From(std::string(v));
  } else if constexpr (H::optional) {
    return v ? From(std::move(*v)) : Null(&TypeOf<T>());
  } else if constexpr (Detail::IsHandle<T>) {
    using U = typename H::Pointee;
    U* p;
    std::shared_ptr<void> owner;
    if constexpr (H::shared) {
      p = const_cast<U*>(v.get());
      // The aliasing constructor counts together with v but points at p, so the pointee lives at
      // least as long as this owner.
      owner = std::shared_ptr<void>(v, static_cast<void*>(p));
    } else if constexpr (H::ref) {
      // A Ref or a bare pointer gives no owner, so nothing is passed on that would hold the
      // pointee.
      p = v.Get();
    } else {
      p = const_cast<U*>(v);
    }
    // Has to come before ReferenceTo, which reads the object's dynamic type.
    if (!p) return Null(&TypeOf<U>());
    return Detail::ReferenceTo<U>(p, std::move(owner));
  } else {
    Value r;
    r.type_ = &TypeOf<T>();
    r.storage_ = Detail::NewBox<T>(std::move(v));
    return r;
  }
}

template <class T>
Value Value::Borrow(T& storage) {
  if constexpr (Detail::IsHandle<T> || Detail::Handle<T>::optional) {
    // No owner is passed, so the caller has to keep storage alive for as long as the Value is in
    // use.
    return Detail::SlotRef(storage, Value());
  } else {
    return Borrow(&TypeOf<T>(), &storage);
  }
}

template <class T>
T Value::As() const {
  using D = std::remove_cvref_t<T>;
  using H = Detail::Handle<D>;
  static_assert(!std::is_same_v<D, std::string_view>, "read a std::string: a view would dangle");
  if constexpr (std::is_same_v<D, Value>) {
    return *this;
  } else if constexpr (H::optional) {
    if (IsNull()) return D();
    return D(As<typename D::value_type>());
  } else if constexpr (H::shared) {
    using U = typename H::Pointee;
    U* p = Detail::PointerAs<U>(*this);
    // Shares the count of storage_ while pointing at p. If storage_ is empty, the result is
    // non-null yet owns nothing and must not outlive the object.
    return p ? D(storage_, p) : D();
  } else if constexpr (H::ref) {
    return D(Detail::PointerAs<typename H::Pointee>(*this));
  } else if constexpr (H::pointer) {
    return Detail::PointerAs<typename H::Pointee>(*this);
  } else {
    Value scratch;
    // The pointer can lead into scratch, which ends with this call, so the result is copied out.
    return *static_cast<const D*>(Convert(&TypeOf<D>(), scratch));
  }
}

template <class T>
bool Value::Is() const {
  using U = Detail::Pointee<T>;
  if (IsNull()) return false;
  if (TypeOf<U>().IsAssignableFrom(type_)) return true;
  if constexpr (std::is_polymorphic_v<U>) {
    // Accepts bases of an engine object that were never described; PointerAs makes the same cast,
    // so TryGet finds a pointer for them as well.
    if (Object* object = GetObject()) return dynamic_cast<U*>(object) != nullptr;
  }
  return false;
}

template <class T>
T* Value::TryGet() const {
  // Unlike As, this converts nothing. The pointer leads into what the Value holds or refers to and
  // is good only while that lives.
  return Is<T>() ? Detail::PointerAs<T>(*this) : nullptr;
}

}  // namespace Engine

#include "engine/reflect/built_in_instances.h"
#include "engine/reflect/type_builder.h"

#pragma once
// Describes a C++ type to the registry, one chained call a member:
//   type.Base<View<MapController>>().Field("_mapContainer", &BalloonControllerView::_mapContainer);
// A class's static Describe(TypeBuilder<T>&), written in its own .cpp, runs the first time
// TypeOf<T>() is asked for; an enum is described from its module's RegisterTypes with
// TypeBuilder<Sugar>().Entry("Low", Sugar::Low).Entry(...). Modifiers (Private, Attr,
// ParameterNames) apply to the member declared just before them. Name, Module and Generic come
// first, since the names of types made from this one (List<Customer>) are taken when they are.

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/value.h"

namespace Engine {
namespace Detail {

// Member pointers are kept in a member's Data in two slots of 16 bytes each.
template <class P>
void Store(Member::Data& data, std::size_t slot, const P& pointer) {
  static_assert(sizeof(P) <= 16 && std::is_trivially_copyable_v<P>);
  std::memcpy(reinterpret_cast<char*>(data.data()) + slot * 16, &pointer, sizeof(P));
}
template <class P>
P Load(const Member& member, std::size_t slot = 0) {
  P pointer;
  std::memcpy(&pointer, reinterpret_cast<const char*>(member.Payload().data()) + slot * 16,
              sizeof(P));
  return pointer;
}

// The target of an instance member as a C; throws ReflectionError for null or unrelated targets.
void* TargetAddress(const Value& target, const Type& type, const Member& member);
template <class C>
C& Target(const Value& target, const Member& member) {
  if constexpr (std::is_polymorphic_v<C>) {
    if (Object* object = target.GetObject()) {
      if (C* c = dynamic_cast<C*>(object)) return *c;
    }
  }
  return *static_cast<C*>(TargetAddress(target, TypeOf<C>(), member));
}

// A data member pointer is its member's offset in the class, in the C++ ABI this engine is built
// with, so fields keep (offset, class) and share one set of accessors per field type.
template <class C, class M>
std::ptrdiff_t OffsetOf(M C::*field) {
  static_assert(sizeof(field) == sizeof(std::ptrdiff_t));
  std::ptrdiff_t offset;
  std::memcpy(&offset, &field, sizeof offset);
  return offset;
}

template <class M>
struct FieldAccess {
  static M& Slot(const Member& m, const Value& t) {
    char* owner = static_cast<char*>(TargetAddress(t, *Load<const Type*>(m, 1), m));
    return *reinterpret_cast<M*>(owner + Load<std::ptrdiff_t>(m));
  }
  static Value Get(const Member& m, const Value& t) {
    return Value::From<std::remove_const_t<M>>(Slot(m, t));
  }
  static void Set(const Member& m, const Value& t, const Value& v) { WriteSlot(Slot(m, t), v); }
  static Value Address(const Member& m, const Value& t) { return SlotRef(Slot(m, t), t); }
  static Member::Ops Ops() {
    Member::Ops ops;
    ops.get = &Get;
    if constexpr (!std::is_const_v<M>) ops.set = &Set;
    ops.address = &Address;
    return ops;
  }
};

template <class M>
struct StaticFieldAccess {
  static Value Get(const Member& m, const Value&) {
    return Value::From<std::remove_const_t<M>>(*Load<M*>(m));
  }
  static void Set(const Member& m, const Value&, const Value& v) { WriteSlot(*Load<M*>(m), v); }
  static Value Address(const Member& m, const Value&) { return SlotRef(*Load<M*>(m), Value()); }
  static Member::Ops Ops() {
    Member::Ops ops;
    ops.get = &Get;
    if constexpr (!std::is_const_v<M>) ops.set = &Set;
    ops.address = &Address;
    return ops;
  }
};

// Calls a member function or free function kept in slot `slot` of a member's Data.
template <class F, class C, class R, class... A>
struct Call {
  using Class = C;
  using Result = R;
  static constexpr bool isStatic = std::is_void_v<C>;
  static constexpr std::size_t arity = sizeof...(A);

  static const Type* ParameterType(std::size_t index) {
    const Type* types[] = {&TypeOf<A>()..., nullptr};
    return types[index];
  }
  static void SetParameters(Member& member) {
    TypeEditor::SetParameters(member, {&TypeOf<A>()...});
  }
  template <std::size_t... I>
  static Value Run(const Member& m, std::size_t slot, const Value& t,
                   [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    const F f = Load<F>(m, slot);
    if constexpr (isStatic) {
      return BoxResult<R>([&]() -> R { return f(Arg<A>(args[I])...); }, Value());
    } else {
      C& self = Target<C>(t, m);
      return BoxResult<R>([&]() -> R { return (self.*f)(Arg<A>(args[I])...); }, t);
    }
  }
  static Value Run(const Member& m, std::size_t slot, const Value& t, std::span<const Value> args) {
    CheckArity(arity, args.size(), m.Name());
    return Run(m, slot, t, args, std::index_sequence_for<A...>());
  }
  static Value Invoke(const Member& m, const Value& t, std::span<const Value> args) {
    return Run(m, 0, t, args);
  }
};

// Each form of function pointer.
template <class F>
struct Callable;
template <class C, class R, class... A>
struct Callable<R (C::*)(A...)> : Call<R (C::*)(A...), C, R, A...> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const> : Call<R (C::*)(A...) const, C, R, A...> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) noexcept> : Call<R (C::*)(A...) noexcept, C, R, A...> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const noexcept> : Call<R (C::*)(A...) const noexcept, C, R, A...> {};
template <class R, class... A>
struct Callable<R (*)(A...)> : Call<R (*)(A...), void, R, A...> {};
template <class R, class... A>
struct Callable<R (*)(A...) noexcept> : Call<R (*)(A...) noexcept, void, R, A...> {};

template <class G, class S>
struct PropertyAccess {
  static Value Get(const Member& m, const Value& t) { return Callable<G>::Run(m, 0, t, {}); }
  static void Set(const Member& m, const Value& t, const Value& v) {
    Callable<S>::Run(m, 1, t, std::span<const Value>(&v, 1));
  }
  static Member::Ops Ops() {
    Member::Ops ops;
    if constexpr (!std::is_null_pointer_v<G>) ops.get = &Get;
    if constexpr (!std::is_null_pointer_v<S>) ops.set = &Set;
    return ops;
  }
};

template <class... A>
std::function<void(A...)> WrapHandler(EventHandler handler, const Trackable* life) {
  std::weak_ptr<const void> token;
  if (life) token = life->LifeToken();
  return [handler = std::move(handler), token, watched = life != nullptr](A... args) {
    if (watched && token.expired()) return;
    const std::array<Value, sizeof...(A)> values{Value::From<std::remove_cvref_t<A>>(args)...};
    handler(values);
  };
}

// P is either Event<A...> C::* or Event<A...>*, for an instance or a static event.
template <class P, class C, class... A>
struct EventAccess {
  static Engine::Event<A...>& Of(const Member& m, const Value& t) {
    if constexpr (std::is_void_v<C>) {
      return *Load<P>(m);
    } else {
      return Target<C>(t, m).*Load<P>(m);
    }
  }
  static void Add(const Member& m, const Value& t, EventHandler handler, const void* owner,
                  std::uintptr_t key, const Trackable* life) {
    Of(m, t).Add(WrapHandler<A...>(std::move(handler), life), owner, key);
  }
  static void Remove(const Member& m, const Value& t, const void* owner, std::uintptr_t key) {
    Of(m, t).Remove(owner, key);
  }
  static Member::Ops Ops() {
    Member::Ops ops;
    ops.addHandler = &Add;
    ops.removeHandler = &Remove;
    return ops;
  }
};

template <class T, class... A>
struct ConstructorAccess {
  template <std::size_t... I>
  static Value Make([[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    return TypeEditor::Box(TypeOf<T>(), NewBox<T>(Arg<A>(args[I])...));
  }
  static Value Invoke(const Member& m, const Value&, std::span<const Value> args) {
    CheckArity(sizeof...(A), args.size(), m.Name());
    return Make(args, std::index_sequence_for<A...>());
  }
};

}  // namespace Detail

template <class T>
class TypeBuilder {
 public:
  // Edits the description of T (made bare on first use when T has none yet).
  TypeBuilder() : type_(Detail::TypeEditor::Edit(TypeOf<T>())) { Detail::TypeEditor::Claim(type_); }
  explicit TypeBuilder(Type& type) : type_(type) {}

  const Type& Get() const { return type_; }

  // The given full name, "Mirou.Customer"; by default the C++ name with "::" as ".".
  TypeBuilder& Name(std::string_view fullName) {
    Detail::TypeEditor::SetName(type_, fullName);
    return *this;
  }
  TypeBuilder& Module(std::string_view module) {
    Detail::TypeEditor::SetModule(type_, module);
    return *this;
  }
  TypeBuilder& Kind(TypeKind kind) {
    Detail::TypeEditor::SetKind(type_, kind);
    return *this;
  }
  TypeBuilder& Abstract() {
    Detail::TypeEditor::SetAbstract(type_);
    return *this;
  }

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    Detail::TypeEditor::SetBase(type_, TypeOf<B>(), &Upcast<B>);
    return *this;
  }
  template <class I>
  TypeBuilder& Interface() {
    static_assert(std::is_base_of_v<I, T>);
    Detail::TypeEditor::AddInterface(type_, TypeOf<I>(), &Upcast<I>);
    return *this;
  }
  // Marks T as made from a generic definition: Generic("Lumora.View", {&TypeOf<U>()}) names
  // T "Lumora.View<Mirou.Customer>" with the definition "Lumora.View<>".
  TypeBuilder& Generic(std::string_view definition, std::initializer_list<const Type*> arguments) {
    Detail::TypeEditor::SetGeneric(
        type_, definition, std::span<const Type* const>(arguments.begin(), arguments.size()));
    return *this;
  }

  // Enums.
  TypeBuilder& Flags() {
    Detail::TypeEditor::SetFlags(type_);
    return *this;
  }
  TypeBuilder& Entry(std::string_view name, T value) requires std::is_enum_v<T> {
    Detail::TypeEditor::AddEntry(
        type_, name, static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    return *this;
  }

  // An instance field (M C::*) or a static one (M*). A const field is read-only.
  template <class C, class M>
  TypeBuilder& Field(std::string_view name, M C::*field) {
    static_assert(!std::is_function_v<M>, "use Method for member functions");
    static_assert(!std::is_same_v<std::remove_const_t<M>, std::string_view>,
                  "a described field owns its text: use std::string");
    // A field of a base is reached from T itself, whether or not the base is described.
    using Owner = std::conditional_t<std::is_base_of_v<C, T>, T, C>;
    Member::Data data{};
    Detail::Store(data, 0, Detail::OffsetOf(static_cast<M Owner::*>(field)));
    Detail::Store(data, 1, &TypeOf<Owner>());
    return Add(MemberKind::Field, name, &TypeOf<M>(), false, Detail::FieldAccess<M>::Ops(), data);
  }
  template <class M>
  TypeBuilder& Field(std::string_view name, M* field) {
    static_assert(!std::is_function_v<M>, "use Method for functions");
    Member::Data data{};
    Detail::Store(data, 0, field);
    return Add(MemberKind::Field, name, &TypeOf<M>(), true, Detail::StaticFieldAccess<M>::Ops(),
               data);
  }

  // A property from a getter and a setter, either of which may be nullptr; member functions for
  // an instance property, free (static) functions for a static one.
  template <class G, class S = std::nullptr_t>
  TypeBuilder& Property(std::string_view name, G getter, S setter = nullptr) {
    Reach<G>();
    Reach<S>();
    return Accessors(name, getter, setter);
  }

  // A member function or a free (static) function, of any arity.
  template <class F>
  TypeBuilder& Method(std::string_view name, F method) {
    Reach<F>();
    return Function(name, method);
  }

  // An Event<A...> field, instance or static, whose handlers can be added by (owner, key).
  template <class C, class... A>
  TypeBuilder& Event(std::string_view name, Engine::Event<A...> C::*event) {
    Member::Data data{};
    Detail::Store(data, 0, event);
    return Add(MemberKind::Event, name, &TypeOf<std::function<void(A...)>>(), false,
               Detail::EventAccess<Engine::Event<A...> C::*, C, A...>::Ops(), data);
  }
  template <class... A>
  TypeBuilder& Event(std::string_view name, Engine::Event<A...>* event) {
    Member::Data data{};
    Detail::Store(data, 0, event);
    return Add(MemberKind::Event, name, &TypeOf<std::function<void(A...)>>(), true,
               Detail::EventAccess<Engine::Event<A...>*, void, A...>::Ops(), data);
  }

  // A constructor taking A...; Type::Create(arguments) picks one by the number of arguments.
  template <class... A>
  TypeBuilder& Constructor() {
    Member::Ops ops;
    ops.invoke = &Detail::ConstructorAccess<T, A...>::Invoke;
    Add(MemberKind::Constructor, "new", &TypeOf<T>(), false, ops, {});
    Detail::TypeEditor::SetParameters(*last_, {&TypeOf<A>()...});
    return *this;
  }

  // Declared conversions, by static_cast (an implicit operator or a converting constructor)
  // or by the given function.
  template <class U>
  TypeBuilder& ConvertTo() {
    return ConvertTo<U>(&CastTo<U>);
  }
  template <class U>
  TypeBuilder& ConvertTo(U (*convert)(const T&)) {
    Detail::TypeEditor::AddConversion(type_, TypeOf<T>(), TypeOf<U>(), [convert](const Value& v) {
      return Value::From<U>(convert(*Detail::PointerAs<T>(v)));
    });
    return *this;
  }
  template <class U>
  TypeBuilder& ConvertFrom() {
    return ConvertFrom<U>(&CastFrom<U>);
  }
  template <class U>
  TypeBuilder& ConvertFrom(T (*convert)(const U&)) {
    Detail::TypeEditor::AddConversion(type_, TypeOf<U>(), TypeOf<T>(), [convert](const Value& v) {
      return Value::From<T>(convert(v.As<U>()));
    });
    return *this;
  }

  // Modifiers of the member declared last (Attr without one applies to the type).
  TypeBuilder& Public() { return SetAccess(Access::Public); }
  TypeBuilder& Protected() { return SetAccess(Access::Protected); }
  TypeBuilder& Private() { return SetAccess(Access::Private); }
  template <class... A>
  TypeBuilder& Attr(std::string_view name, const A&... arguments) {
    Detail::TypeEditor::AddAttribute(type_, last_, name, {Value::From(arguments)...});
    return *this;
  }
  TypeBuilder& ParameterNames(std::initializer_list<std::string_view> names) {
    Detail::TypeEditor::SetParameterNames(LastMember(), names);
    return *this;
  }

 private:
  template <class G, class S>
  TypeBuilder& Accessors(std::string_view name, G getter, S setter) {
    static_assert(!std::is_null_pointer_v<G> || !std::is_null_pointer_v<S>);
    Member::Data data{};
    Detail::Store(data, 0, getter);
    Detail::Store(data, 1, setter);
    const Type* valueType;
    bool isStatic;
    if constexpr (!std::is_null_pointer_v<G>) {
      valueType = &TypeOf<typename Detail::Callable<G>::Result>();
      isStatic = Detail::Callable<G>::isStatic;
    } else {
      valueType = Detail::Callable<S>::ParameterType(0);
      isStatic = Detail::Callable<S>::isStatic;
    }
    return Add(MemberKind::Property, name, valueType, isStatic, Detail::PropertyAccess<G, S>::Ops(),
               data);
  }

  template <class F>
  TypeBuilder& Function(std::string_view name, F method) {
    using Call = Detail::Callable<F>;
    Member::Data data{};
    Detail::Store(data, 0, method);
    Member::Ops ops;
    ops.invoke = &Call::Invoke;
    Add(MemberKind::Method, name, &TypeOf<typename Call::Result>(), Call::isStatic, ops, data);
    Call::SetParameters(*last_);
    return *this;
  }

  // A member function of a base that T's description does not name (an undescribed base, or one
  // further up) is called on that base: T learns the way there, though the base stays unlisted.
  template <class F>
  void Reach() {
    if constexpr (!std::is_null_pointer_v<F>) {
      using C = typename Detail::Callable<F>::Class;
      if constexpr (!std::is_void_v<C> && !std::is_same_v<C, T> && std::is_base_of_v<C, T>) {
        Detail::TypeEditor::AddUpcast(type_, TypeOf<C>(), &Upcast<C>);
      }
    }
  }
  template <class U>
  static U CastTo(const T& t) {
    return static_cast<U>(t);
  }
  template <class U>
  static T CastFrom(const U& u) {
    return static_cast<T>(u);
  }
  template <class B>
  static void* Upcast(void* instance) {
    return static_cast<B*>(static_cast<T*>(instance));
  }
  TypeBuilder& Add(MemberKind kind, std::string_view name, const Type* valueType, bool isStatic,
                   const Member::Ops& ops, const Member::Data& data) {
    last_ = &Detail::TypeEditor::AddMember(type_, kind, name, valueType, isStatic, ops, data);
    return *this;
  }
  Member& LastMember() {
    if (!last_) throw ReflectionError("a member modifier needs a member before it");
    return *last_;
  }
  TypeBuilder& SetAccess(Access access) {
    Detail::TypeEditor::SetAccess(LastMember(), access);
    return *this;
  }

  Type& type_;
  Member* last_ = nullptr;
};

// The tag type behind the builder of a static class: it has no members of its own.
struct StaticClass {};

// Describes a static class, a namespace of free functions and variables:
//   DescribeStaticClass("Mirou.LevelUtils").Method("LevelDay", &LevelUtils::LevelDay);
// Only static members (free functions, pointers to variables) can be added to it.
inline TypeBuilder<StaticClass> DescribeStaticClass(std::string_view fullName) {
  return TypeBuilder<StaticClass>(TypeRegistry::Instance().DeclareStatic(fullName));
}

// Describes T now, so that it is listed in its module before anything asks for it by name. A
// type that was first used outside any module scope joins the current one here.
template <class T>
void Register() {
  Detail::TypeEditor::Claim(Detail::TypeEditor::Edit(TypeOf<T>()));
}

// The field accessors of the built-in types are made once, in built_in_instances.cpp.
extern template struct Detail::FieldAccess<bool>;
extern template struct Detail::FieldAccess<std::int8_t>;
extern template struct Detail::FieldAccess<std::uint8_t>;
extern template struct Detail::FieldAccess<std::int16_t>;
extern template struct Detail::FieldAccess<std::uint16_t>;
extern template struct Detail::FieldAccess<std::int32_t>;
extern template struct Detail::FieldAccess<std::uint32_t>;
extern template struct Detail::FieldAccess<std::int64_t>;
extern template struct Detail::FieldAccess<std::uint64_t>;
extern template struct Detail::FieldAccess<float>;
extern template struct Detail::FieldAccess<double>;
extern template struct Detail::FieldAccess<std::string>;

}  // namespace Engine

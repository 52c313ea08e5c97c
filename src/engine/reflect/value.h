#pragma once
// The boxed value: any described C++ value together with its Type. Numbers, strings, enums and
// structs are copied in; plain records (shared_ptr<T>) and engine objects (Ref<T>) are held by
// reference, as their owners share them. A Value can also borrow a field's storage (Address), so
// that a path of members can be written through.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/object.h"
#include "engine/reflect/type.h"

namespace Engine {

// Thrown when a Value is read as a type it cannot be converted to.
class BadValueCast : public ReflectionError {
 public:
  using ReflectionError::ReflectionError;
};

class Value {
 public:
  Value() = default;  // null, of no type

  // Boxes a copy of v, or shares the record, object or pointee that v is a handle to:
  // shared_ptr<T> shares ownership, Ref<T> and T* refer without owning, optional<T> boxes its
  // content or is null. A polymorphic handle gets the most derived described type.
  template <class T>
  static Value From(T v);
  static Value From(const char* text) { return From(std::string(text)); }
  // Borrows storage that outlives the Value: reads and writes go to that storage. The second
  // form borrows storage inside `owner` and keeps owner's box alive.
  static Value Borrow(const Type* type, void* storage);
  static Value Borrow(const Type* type, void* storage, const Value& owner);
  template <class T>
  static Value Borrow(T& storage);
  // A null value that still knows the type it stands for (an empty record field, a dead object).
  static Value Null(const Type* type);

  bool IsNull() const;
  explicit operator bool() const { return !IsNull(); }
  // The stored value's own type (for a record or an object, its most derived described type).
  const Type* GetType() const { return type_; }

  // The value as T: exact types, upcasts along described bases and interfaces, numbers between
  // each other (integers from doubles round half to even and must fit), enums through their
  // number (and from their names), and declared conversions. Anything else throws BadValueCast.
  // Handles (shared_ptr<T>, Ref<T>, T*, optional<T>) of a null value are empty.
  template <class T>
  T As() const;
  // True when the value is a T or derives from it (or implements it); handles are looked through.
  template <class T>
  bool Is() const;
  // The address of the stored T when the value is a T (or derives from it), else null.
  template <class T>
  T* TryGet() const;

  // Address of the stored object: the struct's bytes, the record, or the engine object itself;
  // null for a null value (a dead object included).
  void* Address() const;
  // The address as `target`, one of the value's types, bases or interfaces; null for a null
  // value. Throws BadValueCast when the value is no such thing.
  void* AddressAs(const Type* target) const;
  // The value converted to `target` by the rules of As: a pointer into this value or into
  // `scratch`, which the caller keeps while it uses the result.
  const void* Convert(const Type* target, Value& scratch) const;
  // The engine object, when this is a live one.
  Object* GetObject() const;

  // Copies `other`, converted to this value's type, into the borrowed or owned storage (for
  // writing through paths). Types without copy assignment, records and engine objects among
  // them, cannot be assigned: set the member that holds them instead.
  void Assign(const Value& other) const;

  // Numbers and text as a caller of a formatter or a JSON writer needs them. ToDouble and ToInt64
  // take numbers, bool and enums; ToString gives text as is, numbers in their shortest exact form,
  // true/false, enum names, "" for null and the full type name for anything else.
  double ToDouble() const;
  std::int64_t ToInt64() const;
  std::string ToString() const;

  // Same type and equal contents (numbers compare by value across kinds); records and objects
  // compare by identity; two nulls are equal.
  bool operator==(const Value& other) const;
  // Agrees with ==: numbers hash by value, text by content, records and objects by identity.
  std::size_t Hash() const;

  // Builds a value that refers to an instance: the lookup of the dynamic type happens here, out of
  // line. `owner` is the shared ownership to keep (empty for a reference that does not own).
  static Value Reference(const Type& staticType, void* instance, const std::type_info& dynamicType,
                         void* mostDerived, std::shared_ptr<void> owner);

 private:
  friend struct Detail::TypeEditor;

  const Type* type_ = nullptr;
  std::shared_ptr<void> storage_;
  ObjectId object_;  // set for engine objects, so that a destroyed one reads as null
};

}  // namespace Engine

template <>
struct std::hash<Engine::Value> {
  std::size_t operator()(const Engine::Value& value) const { return value.Hash(); }
};

#include "engine/reflect/type_of.h"

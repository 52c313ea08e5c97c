#pragma once
// The boxed value: any described C++ value together with its Type. Numbers, strings, enums and
// structs are copied in; plain records (shared_ptr<T>) and engine objects (Ref<T>) are held by
// reference, as their owners share them. A Value can also borrow a field's storage (Address), so
// that a path of members can be written through.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/reflect/type.h"

namespace Engine {

// Thrown when a Value is read as a type it cannot be converted to.
class BadValueCast : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  Value() = default;  // null

  // Boxes a copy of v (or the shared record or object handle that v is).
  template <class T>
  static Value From(T v);
  // Borrows storage that outlives the Value: reads and writes go to that storage.
  static Value Borrow(const Type* type, void* storage);
  template <class T>
  static Value Borrow(T& storage) {
    return Borrow(&TypeOf<T>(), &storage);
  }

  bool IsNull() const { return type_ == nullptr || storage_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  // The stored value's own type (for a record or an object, its most derived described type).
  const Type* GetType() const { return type_; }

  // The value as T: exact types, upcasts along described bases and interfaces, numbers between
  // each other (integers from doubles round half to even and must fit), enums through their
  // number, and declared conversions. Anything else throws BadValueCast.
  template <class T>
  T As() const;
  template <class T>
  bool Is() const;
  // The address of the stored T when the value is exactly that type (or derives from it).
  template <class T>
  T* TryGet() const;

  // Address of the stored object: the struct's bytes, the record, or the engine object itself.
  void* Address() const;
  // Copies `other` into the borrowed or owned storage of this value (for writing through paths).
  void Assign(const Value& other) const;

  // Numbers and text as a caller of a formatter or a JSON writer needs them.
  double ToDouble() const;
  std::int64_t ToInt64() const;
  std::string ToString() const;

  bool operator==(const Value& other) const;

 private:
  const Type* type_ = nullptr;
  std::shared_ptr<void> storage_;
};

}  // namespace Engine

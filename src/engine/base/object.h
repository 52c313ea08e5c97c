#pragma once
// Engine objects and the handles that refer to them. Every scene object, component and data asset
// is an Object with a slot in one table; everything outside the scene holds a Ref<T>, an index
// with a generation, which tests false once the object is destroyed and throws when used then.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"

namespace Engine {

// Thrown when a destroyed or empty object is used through a Ref.
class DeadObjectError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct ObjectId {
  std::uint32_t index = 0;  // 0 is never used, so a default id names nothing
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object : public Trackable, public LogContext {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object& other);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  ObjectId Id() const { return id_; }

  // False from the moment the object is destroyed (its memory may live until the frame ends).
  bool Alive() const { return alive_; }

  std::string LogName() const override { return name_; }

  // Looks an id up in the table: the object while it is alive, else null.
  static Object* Find(ObjectId id);
  // Number of live objects, for the playtest tool's statistics and for leak checks in tests.
  static std::size_t LiveCount();
  // Every live object, in the table's order (the same for the same run), for tools that list
  // everything loaded.
  static std::vector<Object*> AllLive();

 protected:
  // Called by the owner (the scene or the asset store) when the object is destroyed. The slot
  // stays reserved until the object's memory is released, so ids are never reused early.
  void MarkDestroyed();

 private:
  void Register();

  ObjectId id_;
  bool alive_ = true;
  std::string name_;
};

// A handle to an engine object. Converting a dead or empty handle to bool gives false; using it
// through -> or * throws DeadObjectError. Comparing two handles compares the objects they name.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}), ptr_(object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.Raw()) {}

  T* Get() const { return Valid() ? ptr_ : nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Valid(); }

  ObjectId Id() const { return id_; }
  // The pointer without a liveness check, for code that tests liveness another way.
  T* Raw() const { return ptr_; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // A dead handle equals null, as the object it named is gone.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return !Valid(); }

 private:
  bool Valid() const { return ptr_ && Object::Find(id_) == static_cast<const Object*>(ptr_); }
  T* Checked() const {
    if (!Valid()) throw DeadObjectError("use of a destroyed or empty object");
    return ptr_;
  }

  ObjectId id_;
  T* ptr_ = nullptr;
};

// Releases every slot; only for tests that start from a clean table.
void ResetObjectTable();

}  // namespace Engine

// The generic list, dictionary and function operations of Type.

#include "engine/reflect/value.h"

namespace Engine {
namespace {

// Gives the address of the container's data after two checks. The table `ops` is null when the
// type is not of this kind, and that is tested first, so callers may dereference their table once
// this returns. `kind` only words the error.
void* Storage(const Type& type, const Value& container, const void* ops, const char* kind) {
  if (!ops) throw ReflectionError(type.FullName() + " is not a " + kind);
  if (container.IsNull())
    throw ReflectionError("null " + std::string(kind) + " of " + type.FullName());
  return container.AddressAs(&type);
}

// The index is unsigned, so a negative number converted on the way in becomes huge and fails the
// same test.
void CheckIndex(const Type& type, std::size_t index, std::size_t count) {
  if (index >= count) {
    throw ReflectionError(type.FullName() + ": index " + std::to_string(index) +
                          " out of range of " + std::to_string(count));
  }
}

}  // namespace

const Type* Type::ElementType() const {
  // A list has its element type as argument 0; a dictionary has its key type at 0 and its value
  // type at 1.
  if (list_) return genericArguments_[0];
  if (dictionary_) return genericArguments_[1];
  return nullptr;
}

const Type* Type::KeyType() const { return dictionary_ ? genericArguments_[0] : nullptr; }

std::size_t Type::Count(const Value& container) const {
  if (dictionary_) {
    void* storage = Storage(*this, container, dictionary_, "dictionary");
    return dictionary_->count(storage);
  }
  // A type that is neither container also comes here, and Storage then throws that it is not a
  // list.
  void* storage = Storage(*this, container, list_, "list");
  return list_->count(storage);
}

Value Type::Element(const Value& list, std::size_t index) const {
  void* storage = Storage(*this, list, list_, "list");
  CheckIndex(*this, index, list_->count(storage));
  return list_->element(storage, index, list);
}

void Type::SetElement(const Value& list, std::size_t index, const Value& value) const {
  void* storage = Storage(*this, list, list_, "list");
  CheckIndex(*this, index, list_->count(storage));
  list_->set(storage, index, value);
}

void Type::Insert(const Value& list, std::size_t index, const Value& value) const {
  void* storage = Storage(*this, list, list_, "list");
  // One more than the count, because inserting behind the last element is allowed: with 3 elements
  // the indexes 0 to 3 pass.
  CheckIndex(*this, index, list_->count(storage) + 1);
  list_->insert(storage, index, value);
}

void Type::Add(const Value& list, const Value& value) const {
  void* storage = Storage(*this, list, list_, "list");
  // The count itself is a valid insert position, so no index check is needed.
  list_->insert(storage, list_->count(storage), value);
}

void Type::RemoveAt(const Value& list, std::size_t index) const {
  void* storage = Storage(*this, list, list_, "list");
  CheckIndex(*this, index, list_->count(storage));
  list_->removeAt(storage, index);
}

void Type::Clear(const Value& container) const {
  if (dictionary_) {
    void* storage = Storage(*this, container, dictionary_, "dictionary");
    return dictionary_->clear(storage);
  }
  void* storage = Storage(*this, container, list_, "list");
  list_->clear(storage);
}

Value Type::Lookup(const Value& dictionary, const Value& key) const {
  void* storage = Storage(*this, dictionary, dictionary_, "dictionary");
  // FollowPath takes a result without a type as a missing key.
  return dictionary_->lookup(storage, key, dictionary);
}

void Type::Put(const Value& dictionary, const Value& key, const Value& value) const {
  void* storage = Storage(*this, dictionary, dictionary_, "dictionary");
  dictionary_->put(storage, key, value);
}

bool Type::Remove(const Value& dictionary, const Value& key) const {
  void* storage = Storage(*this, dictionary, dictionary_, "dictionary");
  return dictionary_->remove(storage, key);
}

void Type::ForEach(const Value& dictionary,
                   const std::function<bool(const Value&, const Value&)>& visit) const {
  void* storage = Storage(*this, dictionary, dictionary_, "dictionary");
  dictionary_->forEach(storage, dictionary, visit);
}

Value Type::Call(const Value& function, std::span<const Value> arguments) const {
  void* storage = Storage(*this, function, function_, "function");
  return function_->call(storage, arguments);
}

bool Type::IsEmptyFunction(const Value& function) const {
  // A null value counts as empty, and must be caught before Storage, which throws on null.
  if (function.IsNull()) return true;
  void* storage = Storage(*this, function, function_, "function");
  // The `empty` operation is optional; a function type without it reports its non-null values as
  // not empty.
  return function_->empty && function_->empty(storage);
}

Value Type::MakeFunction(std::function<Value(std::span<const Value>)> body) const {
  // There is no existing function value to pass to Storage, so the kind is checked here.
  if (!function_) throw ReflectionError(fullName_ + " is not a function");
  return Detail::TypeEditor::Box(*this, function_->make(std::move(body)));
}

}  // namespace Engine

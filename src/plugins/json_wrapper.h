#pragma once
// JSON of plain records by their serialised fields (public ones and those marked
// "SerializeField"), with reading into an existing record so that fields the text lacks keep
// their values.

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace Tarnel::JsonWrapper {

// Compact unless prettyPrint; throws Lumora::SaveFormatError for a value that cannot be saved.
std::string ToJson(const Engine::Value& obj, bool prettyPrint = false);
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false) {
  return ToJson(Engine::Value::From(const_cast<T*>(&obj)), prettyPrint);
}

// Writes the members that json names into target. A byte-order mark in front and NUL characters
// at the end (a decrypted file's padding) are ignored. Throws Lumora::SaveFormatError.
void Overwrite(std::string_view json, const Engine::Value& target);

// With no object, a new T read from the JSON; otherwise the object, overwritten.
template <class T>
std::shared_ptr<T> FromJsonOverwrite(std::string_view json,
                                     std::shared_ptr<T> objectToOverwrite = nullptr) {
  if (!objectToOverwrite) objectToOverwrite = std::make_shared<T>();
  Overwrite(json, Engine::Value::From(objectToOverwrite.get()));
  return objectToOverwrite;
}

}  // namespace Tarnel::JsonWrapper

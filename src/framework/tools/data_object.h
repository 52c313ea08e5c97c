#pragma once
// A save root that maps save keys to records of any saveable type, stored whole by a data saver:
// each part of a saveable system puts its record under its own key.

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora {

class DataObject {
 public:
  // Keys in the order they were first set; a value is a boxed record, text, number or bool.
  Engine::OrderedDictionary<std::string, Engine::Value> dict;

  // Replaces an earlier value of the key.
  void SetObject(const std::string& s, Engine::Value value);
  template <class T>
  void SetObject(const std::string& s, T value) {
    SetObject(s, Engine::Value::From(std::move(value)));
  }

  // The value under s when it is a T (or derives from one); otherwise, and for a stored null,
  // defaultValue. A record comes back as the shared_ptr it was stored as.
  template <class T>
  T GetObject(std::string_view s, T defaultValue) const {
    const Engine::Value* value = Find(s);
    if (!value || value->IsNull()) return defaultValue;
    if constexpr (requires { typename T::element_type; }) {
      if (!value->Is<typename T::element_type>()) return defaultValue;
    } else {
      if (!value->Is<T>()) return defaultValue;
    }
    return value->As<T>();
  }

  static void Describe(Engine::TypeBuilder<DataObject>& type);

 private:
  const Engine::Value* Find(std::string_view s) const;
};

}  // namespace Lumora

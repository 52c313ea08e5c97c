#pragma once
// A node of the save tree in general form: a dictionary from keys to boxed values, read back with
// a typed getter that converts what it finds (see stored_value.h) and gives a default for a key
// that is not there.

#include <string>
#include <utility>

#include "engine/base/ordered_map.h"
#include "framework/core/save/stored_value.h"

namespace Lumora::Core::Data {

template <class K, class V>
class AbstractPersistentData {
 public:
  virtual ~AbstractPersistentData() = default;

  // The entries; insertion order, which the format keeps but which means nothing.
  Engine::OrderedDictionary<K, V> data;

  bool TryGetValue(const K& key, V& value) const { return data.TryGetValue(key, value); }
  // The converted value and true, or T's default and false for a missing key. A value that
  // cannot be converted throws ConversionError.
  template <class T>
  bool TryGet(const K& key, T& value) const {
    if (const V* found = data.Find(key)) {
      value = To<T>(*found, T());
      return true;
    }
    value = T();
    return false;
  }
  template <class T>
  T Get(const K& key, T defaultValue) const {
    const V* found = data.Find(key);
    return found ? To<T>(*found, defaultValue) : defaultValue;
  }
  void Set(const K& key, V value) { data.Set(key, std::move(value)); }
  bool ContainsKey(const K& key) const { return data.ContainsKey(key); }
  void Remove(const K& key) { data.Remove(key); }
  void Clear() { data.Clear(); }
  std::size_t Count() const { return data.Count(); }
  auto begin() const { return data.begin(); }
  auto end() const { return data.end(); }

  // The conversion; the default is not used (a present value is converted or refused).
  template <class T>
  static T To(const V& input, const T& /*defaultValue*/) {
    return ConvertStored<T>(input);
  }
};

}  // namespace Lumora::Core::Data

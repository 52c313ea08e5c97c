#pragma once
// A node of the save tree in general form: a dictionary from keys to boxed values, read back with
// a typed getter that converts what it finds (see stored_value.h) and gives a default for a key
// that is not there.

#include <string>
#include <type_traits>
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
      value = Located([&] { return To<T>(*found, T()); }, key);
      return true;
    }
    value = T();
    return false;
  }
  template <class T>
  T Get(const K& key, T defaultValue) const {
    const V* found = data.Find(key);
    return found ? Located([&] { return To<T>(*found, defaultValue); }, key) : defaultValue;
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

 private:
  // Runs the conversion; a refusal leaves with this node and the key on it, so that a caller
  // loading many values can tell which one it was.
  template <class F>
  auto Located(F convert, const K& key) const {
    try {
      return convert();
    } catch (ConversionError& e) {
      if (!e.node) {
        e.node = this;
        if constexpr (std::is_convertible_v<const K&, std::string>) e.key = key;
      }
      throw;
    }
  }
};

}  // namespace Lumora::Core::Data

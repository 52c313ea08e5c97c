#pragma once
// A dictionary with a two-part key: the first key leads to an inner dictionary of the second key
// and the value, made on demand. Everything of the outer dictionary stays available.

#include <stdexcept>
#include <unordered_map>

#include "framework/components/collections/collection_errors.h"

namespace Lumora {

template <class T1, class T2, class T3>
class DoubleDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
 public:
  using Inner = std::unordered_map<T2, T3>;
  using Outer = std::unordered_map<T1, Inner>;

  // The inner dictionary of a first key, stored empty first when the key is new.
  Inner& operator[](const T1& key) { return Outer::operator[](key); }
  // A missing second key throws KeyNotFoundError; the inner dictionary made for the first stays.
  T3& operator()(const T1& key1, const T2& key2) {
    Inner& inner = (*this)[key1];
    auto found = inner.find(key2);
    if (found == inner.end())
      throw KeyNotFoundError("The given key was not present in the dictionary.");
    return found->second;
  }
  void Set(const T1& key1, const T2& key2, T3 value) { (*this)[key1][key2] = std::move(value); }

  using Outer::contains;
  bool ContainsKey(const T1& key1, const T2& key2) const {
    auto outer = this->find(key1);
    return outer != this->end() && outer->second.contains(key2);
  }
  bool TryGetValue(const T1& key1, const T2& key2, T3& val) const {
    auto outer = this->find(key1);
    if (outer != this->end()) {
      auto inner = outer->second.find(key2);
      if (inner != outer->second.end()) {
        val = inner->second;
        return true;
      }
    }
    val = T3();
    return false;
  }
};

}  // namespace Lumora

#pragma once
// A dictionary with a two-part key: the first key leads to an inner dictionary of the second key
// and the value, made on demand. Everything of the outer dictionary stays available, and both
// levels keep their keys in the order they were first stored.

#include <utility>

#include "engine/base/ordered_map.h"
#include "framework/components/collections/collection_errors.h"

namespace Lumora {

template <class T1, class T2, class T3>
class DoubleDictionary : public Engine::OrderedDictionary<T1, Engine::OrderedDictionary<T2, T3>> {
 public:
  using Inner = Engine::OrderedDictionary<T2, T3>;
  using Outer = Engine::OrderedDictionary<T1, Inner>;

  // The inner dictionary of a first key, stored empty first when the key is new.
  using Outer::operator[];
  // A missing second key throws KeyNotFoundError; the inner dictionary made for the first stays.
  T3& operator()(const T1& key1, const T2& key2) {
    T3* found = (*this)[key1].Find(key2);
    if (!found) throw KeyNotFoundError("The given key was not present in the dictionary.");
    return *found;
  }
  void Set(const T1& key1, const T2& key2, T3 value) { (*this)[key1].Set(key2, std::move(value)); }

  using Outer::ContainsKey;
  bool ContainsKey(const T1& key1, const T2& key2) const {
    const Inner* inner = this->Find(key1);
    return inner && inner->ContainsKey(key2);
  }
  using Outer::TryGetValue;
  bool TryGetValue(const T1& key1, const T2& key2, T3& val) const {
    const Inner* inner = this->Find(key1);
    if (const T3* found = inner ? inner->Find(key2) : nullptr) {
      val = *found;
      return true;
    }
    val = T3();
    return false;
  }
};

}  // namespace Lumora

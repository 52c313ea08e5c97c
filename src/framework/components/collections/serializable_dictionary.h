#pragma once
// A hash dictionary whose whole table is plain stored data: an asset or component that holds one
// keeps its pairs through saving and loading with no conversion, since the table itself is what
// is stored. Entries live in numbered slots; each bucket holds the first slot of its chain,
// chains link through a next-slot array, and freed slots form a list that later insertions take
// from, last freed first. Capacities are primes from a fixed table. Hash codes come from
// StableEqualityComparer, so a stored table is valid in any later run; a table read from a file
// is checked before its first use and rebuilt from its live pairs when it does not hold together.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder.h"
#include "framework/components/collections/collection_errors.h"
#include "framework/components/collections/stable_hash.h"

namespace Lumora {

namespace PrimeHelper {
// The capacities that tables grow through: 3, 7, 11, 17, ..., 7199369.
const std::vector<int>& Primes();
bool IsPrime(int candidate);
// The first table prime of at least min; beyond the table, the first odd prime n at or above min
// with n - 1 no multiple of 101. A negative min throws ArgumentError "min < 0".
int GetPrime(int min);
// The capacity after oldSize: the prime of at least twice it, or 2146435069 near the int range.
int ExpandPrime(int oldSize);
}  // namespace PrimeHelper

namespace DictionaryText {
// A key as the two error texts show it.
template <class K>
std::string Of(const K& key) {
  if constexpr (std::is_enum_v<K>)
    return std::to_string(static_cast<std::int64_t>(key));
  else if constexpr (std::is_arithmetic_v<K>)
    return std::to_string(key);
  else if constexpr (std::is_convertible_v<const K&, std::string>)
    return std::string(key);
  else
    return key.ToString();
}

// Whether a key is a null reference (pointers and handles); values never are.
template <class K>
bool IsNull(const K& key) {
  if constexpr (std::is_arithmetic_v<K> || std::is_enum_v<K>)
    return false;
  else if constexpr (requires { static_cast<bool>(key); })
    return !static_cast<bool>(key);
  else
    return false;
}
}  // namespace DictionaryText

template <class TKey, class TValue, class TComparer = StableEqualityComparer<TKey>>
class SerializableDictionary {
 public:
  using Pair = std::pair<TKey, TValue>;

  // Walks the live pairs in slot order; a change to the dictionary makes the next step throw.
  class Enumerator {
   public:
    explicit Enumerator(const SerializableDictionary& dictionary)
        : _dictionary(&dictionary), _version(dictionary._version) {}
    bool MoveNext() {
      CheckVersion();
      while (_index < _dictionary->_count) {
        const int slot = _index++;
        if (_dictionary->_hashCodes[slot] >= 0) {
          _current = Pair(_dictionary->_keys[slot], _dictionary->_values[slot]);
          return true;
        }
      }
      _index = _dictionary->_count + 1;
      _current = Pair();
      return false;
    }
    const Pair& Current() const { return _current; }
    void Reset() {
      CheckVersion();
      _index = 0;
      _current = Pair();
    }
    void Dispose() {}

   private:
    void CheckVersion() const {
      if (_version != _dictionary->_version)
        throw InvalidOperationError("Enumerator version " + std::to_string(_version) +
                                    " != Dictionary version " +
                                    std::to_string(_dictionary->_version));
    }
    const SerializableDictionary* _dictionary;
    int _version;
    int _index = 0;
    Pair _current{};
  };

  SerializableDictionary() : SerializableDictionary(0, TComparer()) {}
  explicit SerializableDictionary(int capacity) : SerializableDictionary(capacity, TComparer()) {}
  explicit SerializableDictionary(TComparer comparer)
      : SerializableDictionary(0, std::move(comparer)) {}
  SerializableDictionary(int capacity, TComparer comparer) : _comparer(std::move(comparer)) {
    if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
    Initialize(capacity);
  }
  // Every pair of the source through Add, in the source's order; an absent source throws.
  template <class Map>
  explicit SerializableDictionary(const Map* dictionary, TComparer comparer = TComparer())
      : SerializableDictionary(dictionary ? static_cast<int>(dictionary->size()) : 0,
                               std::move(comparer)) {
    if (!dictionary) throw ArgumentNullError("dictionary");
    for (const auto& [key, value] : *dictionary) Add(key, value);
  }

  int Count() const {
    Check();
    return _count - _freeCount;
  }
  int Capacity() const { return static_cast<int>(_keys.size()); }
  bool IsReadOnly() const { return false; }

  const TValue& operator[](const TKey& key) const {
    const int slot = FindIndex(key);
    if (slot < 0) throw KeyNotFoundError(DictionaryText::Of(key));
    return _values[slot];
  }
  TValue Get(const TKey& key, TValue defaultValue) const {
    const int slot = FindIndex(key);
    return slot < 0 ? defaultValue : _values[slot];
  }
  // The indexer's setter: adds the pair or overwrites the value.
  void Set(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
  void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }
  bool ContainsValue(const TValue& value) const {
    Check();
    for (int i = 0; i < _count; ++i) {
      if (_hashCodes[i] < 0) continue;
      if (DictionaryText::IsNull(value) ? DictionaryText::IsNull(_values[i]) : _values[i] == value)
        return true;
    }
    return false;
  }
  bool Contains(const Pair& pair) const {
    const int slot = FindIndex(pair.first);
    return slot >= 0 && _values[slot] == pair.second;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const int slot = FindIndex(key);
    value = slot < 0 ? TValue() : _values[slot];
    return slot >= 0;
  }

  bool Remove(const TKey& key) {
    if (DictionaryText::IsNull(key)) throw ArgumentNullError("key");
    Check();
    if (_buckets.empty()) return false;  // a stored value whose table was never made
    const int hash = HashOf(key);
    const int bucket = hash % static_cast<int>(_buckets.size());
    for (int slot = _buckets[bucket], previous = -1; slot >= 0;
         previous = slot, slot = _next[slot]) {
      if (_hashCodes[slot] != hash || !_comparer.Equals(_keys[slot], key)) continue;
      (previous < 0 ? _buckets[bucket] : _next[previous]) = _next[slot];
      _hashCodes[slot] = -1;
      _next[slot] = _freeList;
      _keys[slot] = TKey();
      _values[slot] = TValue();
      _freeList = slot;
      ++_freeCount;
      ++_version;
      return true;
    }
    return false;
  }
  // The pair's value is not compared.
  bool Remove(const Pair& pair) { return Remove(pair.first); }

  void Clear() {
    Check();
    if (_count <= 0) return;
    std::fill(_buckets.begin(), _buckets.end(), -1);
    std::fill_n(_keys.begin(), _count, TKey());
    std::fill_n(_values.begin(), _count, TValue());
    std::fill_n(_hashCodes.begin(), _count, 0);
    std::fill_n(_next.begin(), _count, 0);
    _freeList = -1;
    _count = 0;
    _freeCount = 0;
    ++_version;
  }

  // New arrays of the live keys, or values, in slot order.
  std::vector<TKey> Keys() const { return Live(_keys); }
  std::vector<TValue> Values() const { return Live(_values); }

  void CopyTo(std::vector<Pair>* array, int index) const {
    if (!array) throw ArgumentNullError("array");
    Check();
    const int length = static_cast<int>(array->size());
    if (index < 0 || index > length)
      throw ArgumentOutOfRangeError("index = " + std::to_string(index) +
                                    " array.Length = " + std::to_string(length));
    if (length - index < Count())
      throw ArgumentError("The number of elements in the dictionary (" + std::to_string(Count()) +
                          ") is greater than the available space from index to the end of the "
                          "destination array " +
                          std::to_string(length) + ".");
    for (int i = 0; i < _count; ++i)
      if (_hashCodes[i] >= 0) (*array)[index++] = Pair(_keys[i], _values[i]);
  }

  // A new copy each call, in slot order as the enumeration goes.
  Engine::OrderedDictionary<TKey, TValue> AsDictionary() const {
    Engine::OrderedDictionary<TKey, TValue> copy;
    for (Enumerator e = GetEnumerator(); e.MoveNext();)
      copy.Add(e.Current().first, e.Current().second);
    return copy;
  }

  Enumerator GetEnumerator() const {
    Check();
    return Enumerator(*this);
  }

  // The stored table, by its given names; the comparer is not stored. Writing any of these from
  // outside (loading) has the table checked before its next use.
  static void Describe(Engine::TypeBuilder<SerializableDictionary>& type) {
    using D = SerializableDictionary;
    using Ints = std::vector<int>;
    type.Generic("Lumora.SerializableDictionary",
                 {&Engine::TypeOf<TKey>(), &Engine::TypeOf<TValue>()})
        .template Constructor<>()
        .Property("_Buckets", &D::Stored<Ints, &D::_buckets>, &D::Restore<Ints, &D::_buckets>)
        .Private()
        .Property("_HashCodes", &D::Stored<Ints, &D::_hashCodes>, &D::Restore<Ints, &D::_hashCodes>)
        .Private()
        .Property("_Next", &D::Stored<Ints, &D::_next>, &D::Restore<Ints, &D::_next>)
        .Private()
        .Property("_Count", &D::Stored<int, &D::_count>, &D::Restore<int, &D::_count>)
        .Private()
        .Property("_Version", &D::Stored<int, &D::_version>, &D::Restore<int, &D::_version>)
        .Private()
        .Property("_FreeList", &D::Stored<int, &D::_freeList>, &D::Restore<int, &D::_freeList>)
        .Private()
        .Property("_FreeCount", &D::Stored<int, &D::_freeCount>, &D::Restore<int, &D::_freeCount>)
        .Private()
        .Property("_Keys", &D::Stored<std::vector<TKey>, &D::_keys>,
                  &D::Restore<std::vector<TKey>, &D::_keys>)
        .Private()
        .Property("_Values", &D::Stored<std::vector<TValue>, &D::_values>,
                  &D::Restore<std::vector<TValue>, &D::_values>)
        .Private()
        .Property("Count", &D::Count);
  }

 private:
  template <class V, V SerializableDictionary::*Field>
  V Stored() const {
    return this->*Field;
  }
  template <class V, V SerializableDictionary::*Field>
  void Restore(V value) {
    this->*Field = std::move(value);
    _checked = false;
  }

  // A stored table is checked before the first look at it; a table made here needs no check.
  void Check() const {
    if (!_checked) const_cast<SerializableDictionary*>(this)->Repair();
  }

  int HashOf(const TKey& key) const { return _comparer.Hash(key) & 2147483647; }

  void Initialize(int capacity) {
    const int size = PrimeHelper::GetPrime(capacity);
    _buckets.assign(size, -1);
    _keys.assign(size, TKey());
    _values.assign(size, TValue());
    _hashCodes.assign(size, 0);
    _next.assign(size, 0);
    _freeList = -1;
    _checked = true;
  }

  int FindIndex(const TKey& key) const {
    if (DictionaryText::IsNull(key)) throw ArgumentNullError("key");
    Check();
    if (_buckets.empty()) return -1;
    const int hash = HashOf(key);
    for (int slot = _buckets[hash % static_cast<int>(_buckets.size())]; slot >= 0;
         slot = _next[slot])
      if (_hashCodes[slot] == hash && _comparer.Equals(_keys[slot], key)) return slot;
    return -1;
  }

  void Insert(const TKey& key, TValue value, bool add) {
    if (DictionaryText::IsNull(key)) throw ArgumentNullError("key");
    Check();
    if (_buckets.empty()) Initialize(0);
    const int hash = HashOf(key);
    int bucket = hash % static_cast<int>(_buckets.size());
    for (int slot = _buckets[bucket]; slot >= 0; slot = _next[slot]) {
      if (_hashCodes[slot] != hash || !_comparer.Equals(_keys[slot], key)) continue;
      if (add) throw ArgumentError("Key already exists: " + DictionaryText::Of(key));
      _values[slot] = std::move(value);
      ++_version;
      return;
    }
    int slot;
    if (_freeCount > 0) {
      slot = _freeList;
      _freeList = _next[slot];
      --_freeCount;
    } else {
      if (_count == static_cast<int>(_keys.size())) {
        Resize(PrimeHelper::ExpandPrime(_count), false);
        bucket = hash % static_cast<int>(_buckets.size());
      }
      slot = _count++;
    }
    _hashCodes[slot] = hash;
    _next[slot] = _buckets[bucket];
    _keys[slot] = key;
    _values[slot] = std::move(value);
    _buckets[bucket] = slot;
    ++_version;
  }

  void Resize(int newSize, bool forceNewHashCodes) {
    _keys.resize(newSize);
    _values.resize(newSize);
    _hashCodes.resize(newSize);
    _next.resize(newSize);
    _buckets.assign(newSize, -1);
    if (forceNewHashCodes) {
      for (int i = 0; i < _count; ++i)
        if (_hashCodes[i] != -1) _hashCodes[i] = HashOf(_keys[i]);
    }
    for (int i = 0; i < _count; ++i) {
      const int bucket = _hashCodes[i] % newSize;
      _next[i] = _buckets[bucket];
      _buckets[bucket] = i;
    }
  }

  // Whether the stored arrays describe a table: equal lengths, counts and links in range, every
  // live slot in the chain of its hash code's bucket, and a free list of exactly the freed slots.
  bool HoldsTogether() const {
    const std::size_t size = _buckets.size();
    if (_keys.size() != size || _values.size() != size || _hashCodes.size() != size ||
        _next.size() != size)
      return false;
    if (size == 0) return _count == 0 && _freeCount == 0;
    if (_count < 0 || _count > static_cast<int>(size) || _freeCount < 0 || _freeCount > _count)
      return false;
    std::vector<char> seen(size, 0);
    int live = 0;
    for (std::size_t b = 0; b < size; ++b) {
      for (int slot = _buckets[b], steps = 0; slot != -1; slot = _next[slot], ++steps) {
        if (slot < 0 || slot >= _count || seen[slot] || steps > _count) return false;
        if (_hashCodes[slot] < 0 || static_cast<std::size_t>(_hashCodes[slot]) % size != b ||
            _hashCodes[slot] != HashOf(_keys[slot]))
          return false;
        seen[slot] = 1;
        ++live;
      }
    }
    int freed = 0;
    for (int slot = _freeList; slot != -1; slot = _next[slot], ++freed) {
      if (slot < 0 || slot >= _count || seen[slot] || _hashCodes[slot] != -1) return false;
      seen[slot] = 1;
    }
    return freed == _freeCount && live + freed == _count;
  }

  void Repair() {
    _checked = true;
    if (HoldsTogether()) return;
    Engine::Log::Error("A stored dictionary's table does not hold together; rebuilt from its " +
                       std::to_string(_count) + " slots");
    std::vector<Pair> pairs;
    const std::size_t n = std::min({_keys.size(), _values.size(), _hashCodes.size()});
    for (std::size_t i = 0; i < n && static_cast<int>(i) < std::max(_count, 0); ++i)
      // A live slot holds its key's own hash code; one that does not was never filled.
      if (_hashCodes[i] >= 0 && _hashCodes[i] == HashOf(_keys[i]))
        pairs.emplace_back(_keys[i], _values[i]);
    const int version = _version;
    _count = _freeCount = 0;
    Initialize(static_cast<int>(pairs.size()));
    for (auto& [key, value] : pairs) Insert(key, std::move(value), false);
    _version = version + 1;
  }

  template <class V>
  std::vector<V> Live(const std::vector<V>& all) const {
    Check();
    std::vector<V> live;
    live.reserve(Count());
    for (int i = 0; i < _count; ++i)
      if (_hashCodes[i] >= 0) live.push_back(all[i]);
    return live;
  }

  std::vector<int> _buckets;
  std::vector<int> _hashCodes;
  std::vector<int> _next;
  int _count = 0;
  int _version = 0;
  int _freeList = -1;
  int _freeCount = 0;
  std::vector<TKey> _keys;
  std::vector<TValue> _values;
  TComparer _comparer;
  bool _checked = false;  // false once the stored fields were written from outside
};

}  // namespace Lumora

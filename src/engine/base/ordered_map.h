#pragma once
// An insertion-ordered dictionary: iteration follows the order of first insertion, look-up is
// O(1) on average, and removing a key keeps the order of the others. Used wherever the order of
// a map shows (parameters of a request, rows of a table).

#include <functional>
#include <iterator>
#include <list>
#include <ranges>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDictionary {
  using Entries = std::list<std::pair<const K, V>>;

 public:
  using value_type = std::pair<const K, V>;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<value_type> items) {
    for (const auto& item : items) Add(item.first, item.second);
  }
  OrderedDictionary(const OrderedDictionary& other) { *this = other; }
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      Clear();
      for (const auto& item : other.entries_) Add(item.first, item.second);
    }
    return *this;
  }
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // Adds a new key at the end; throws std::invalid_argument when the key is already present.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) throw std::invalid_argument("key already present");
  }
  // Adds a new key at the end; false (and nothing changes) when it is already present.
  bool TryAdd(const K& key, V value) {
    if (index_.find(key) != index_.end()) return false;
    entries_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(entries_.end()));
    return true;
  }
  // Sets the value of a key: an existing key keeps its place, a new one goes to the end.
  void Set(const K& key, V value) {
    auto found = index_.find(key);
    if (found != index_.end()) {
      found->second->second = std::move(value);
    } else {
      TryAdd(key, std::move(value));
    }
  }

  // The value of a key, inserting a default-made value at the end when the key is new.
  V& operator[](const K& key) {
    auto found = index_.find(key);
    if (found != index_.end()) return found->second->second;
    entries_.emplace_back(key, V());
    index_.emplace(key, std::prev(entries_.end()));
    return entries_.back().second;
  }
  // The value of a present key; throws std::out_of_range for a missing one.
  V& At(const K& key) {
    V* value = Find(key);
    if (!value) throw std::out_of_range("key not found");
    return *value;
  }
  const V& At(const K& key) const { return const_cast<OrderedDictionary*>(this)->At(key); }

  V* Find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

  // Removes a key; false when it was not there.
  bool Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

  // Views in insertion order; they follow later changes of the dictionary.
  auto Keys() const { return entries_ | std::views::keys; }
  auto Values() const { return entries_ | std::views::values; }
  auto Values() { return entries_ | std::views::values; }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  Entries entries_;
  std::unordered_map<K, iterator, Hash, Eq> index_;
};

}  // namespace Engine

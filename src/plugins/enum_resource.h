#pragma once
// A table that holds one item per value of an enumeration, filled in content in the order of the
// values, so that a host looks an item up by its enumeration value.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace Tarnel {

template <class TEnum, class TItem>
class EnumResource {
  static_assert(std::is_enum_v<TEnum>);

 public:
  std::vector<TItem> items;

  // Every value of the enumeration, ascending by number.
  static std::vector<TEnum> Keys() {
    std::vector<std::int64_t> numbers;
    for (const Engine::EnumEntry& e : Engine::TypeOf<TEnum>().EnumEntries())
      numbers.push_back(e.value);
    std::stable_sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<TEnum> keys;
    for (std::int64_t n : numbers) keys.push_back(static_cast<TEnum>(n));
    return keys;
  }
  const std::vector<TItem>& Values() const { return items; }
  int Count() const { return static_cast<int>(items.size()); }

  // A value that is no key, or a table with fewer items than keys, throws std::out_of_range.
  const TItem& Get(TEnum value) const { return items.at(Position(value)); }
  TItem& operator[](TEnum value) { return items.at(Position(value)); }
  void Set(TEnum value, TItem item) { items.at(Position(value)) = std::move(item); }

  // (key, item) pairs, position by position.
  std::vector<std::pair<TEnum, TItem>> Pairs() const {
    std::vector<std::pair<TEnum, TItem>> pairs;
    const std::vector<TEnum> keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) pairs.emplace_back(keys[i], items.at(i));
    return pairs;
  }

  static void Describe(Engine::TypeBuilder<EnumResource>& type) {
    type.Generic("Tarnel.EnumResource", {&Engine::TypeOf<TEnum>(), &Engine::TypeOf<TItem>()})
        .Attr("Serializable")
        .template Constructor<>()
        .Field("items", &EnumResource::items);
  }

 private:
  static std::size_t Position(TEnum value) {
    const std::vector<TEnum> keys = Keys();
    auto at = std::find(keys.begin(), keys.end(), value);
    if (at == keys.end())
      throw std::out_of_range("no entry " + std::to_string(static_cast<std::int64_t>(value)) +
                              " in " + Engine::TypeOf<TEnum>().Name());
    return static_cast<std::size_t>(at - keys.begin());
  }
};

}  // namespace Tarnel

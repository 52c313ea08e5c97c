#pragma once
// A content-filled table with one item for each value of an enumeration, kept as a plain list:
// item i belongs to the enumeration's i-th value, the values ordered by their numbers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"

namespace Lumora {

namespace EnumDictionaryDetail {
// The enumeration's described values, sorted by their numbers compared as unsigned, each number
// once for each of its names.
std::vector<std::int64_t> OrderedNumbers(const Engine::Type& enumType);
// The value's first place in OrderedNumbers, or -1 when no name has it; it builds no list, since
// every look-up asks it.
std::ptrdiff_t PositionOf(const Engine::Type& enumType, std::int64_t value);
[[noreturn]] void ThrowNoPosition(const Engine::Type& enumType, std::int64_t value);
[[noreturn]] void ThrowNoItem(const Engine::Type& enumType, std::size_t position,
                              std::size_t count);
[[noreturn]] void ThrowResetNotSupported();
}  // namespace EnumDictionaryDetail

template <class TEnum, class TItem>
class EnumDictionary {
  static_assert(std::is_enum_v<TEnum>);

 public:
  std::vector<TItem> items;  // one for each value of TEnum, in the order of Keys()

  // A new list on each call.
  static std::vector<TEnum> Keys() {
    std::vector<TEnum> keys;
    for (std::int64_t n : EnumDictionaryDetail::OrderedNumbers(Engine::TypeOf<TEnum>()))
      keys.push_back(static_cast<TEnum>(n));
    return keys;
  }
  const std::vector<TItem>& Values() const { return items; }
  int Count() const { return static_cast<int>(items.size()); }

  const TItem& operator[](TEnum x) const { return Get(x); }
  // Throws for a value without a name and for a position beyond the items.
  const TItem& Get(TEnum enumValue) const { return At(Position(enumValue)); }

  // Walks (value, item) pairs in the order of Keys(), which it takes once at its start.
  class Enumerator {
   public:
    explicit Enumerator(const EnumDictionary& owner) : owner_(&owner), keys_(Keys()) {}
    bool MoveNext() { return ++index_ < keys_.size(); }
    std::pair<TEnum, TItem> Current() const { return {keys_[index_], owner_->At(index_)}; }
    void Reset() { EnumDictionaryDetail::ThrowResetNotSupported(); }

   private:
    const EnumDictionary* owner_;
    std::vector<TEnum> keys_;
    std::size_t index_ = static_cast<std::size_t>(-1);
  };
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  // Lets a range-for walk the pairs.
  class Iterator {
   public:
    explicit Iterator(Enumerator* e) : e_(e) { Advance(); }
    std::pair<TEnum, TItem> operator*() const { return e_->Current(); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return e_ != other.e_; }

   private:
    void Advance() {
      if (e_ && !e_->MoveNext()) e_ = nullptr;
    }
    Enumerator* e_;
  };
  class Range {
   public:
    explicit Range(const EnumDictionary& owner) : e_(owner) {}
    Iterator begin() { return Iterator(&e_); }
    Iterator end() { return Iterator(nullptr); }

   private:
    Enumerator e_;
  };
  Range Pairs() const { return Range(*this); }

  static void Describe(Engine::TypeBuilder<EnumDictionary>& type) {
    type.Generic("Lumora.EnumDictionary", {&Engine::TypeOf<TEnum>(), &Engine::TypeOf<TItem>()})
        .template Constructor<>()
        .Field("items", &EnumDictionary::items)
        .Property("Count", &EnumDictionary::Count);
  }

 private:
  static std::size_t Position(TEnum value) {
    const auto n = static_cast<std::int64_t>(value);
    const std::ptrdiff_t position = EnumDictionaryDetail::PositionOf(Engine::TypeOf<TEnum>(), n);
    if (position < 0) EnumDictionaryDetail::ThrowNoPosition(Engine::TypeOf<TEnum>(), n);
    return static_cast<std::size_t>(position);
  }
  const TItem& At(std::size_t position) const {
    if (position >= items.size())
      EnumDictionaryDetail::ThrowNoItem(Engine::TypeOf<TEnum>(), position, items.size());
    return items[position];
  }
};

}  // namespace Lumora

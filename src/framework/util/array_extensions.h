#pragma once
// Generic access to lists, sequences and dictionaries: safe, clamped, wrapping and mirrored
// index reads, look-ups with a fallback, uniform random picks, and picks and orders that a text
// seed makes the same on every run. A list is any sized random-access range; any other range is
// read as a sequence (counted in one pass, then walked again). The seeded picks and random orders
// are in array_seeded_picks.h, the transforms of the same family in array_transforms.h.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/random.h"
#include "framework/util/math_utils.h"

namespace Lumora::ArrayExtensions {

template <class L>
concept List = std::ranges::random_access_range<const L> && std::ranges::sized_range<const L>;

template <class S>
using ItemOf = std::ranges::range_value_t<const S>;

// The value type of a std map or an Engine::OrderedDictionary.
template <class Map>
using ValueOf = std::remove_cvref_t<decltype(std::begin(std::declval<const Map&>())->second)>;

namespace Detail {
template <List L>
ItemOf<L> At(const L& l, long long i) {
  const auto n = static_cast<long long>(std::ranges::size(l));
  if (i < 0 || i >= n)
    throw std::out_of_range("list index " + std::to_string(i) + " of " + std::to_string(n) +
                            " items");
  return std::ranges::begin(l)[static_cast<std::ptrdiff_t>(i)];
}
template <class S>
int Count(const S& s) {
  int n = 0;
  for (auto it = std::ranges::begin(s); it != std::ranges::end(s); ++it) ++n;
  return n;
}
// The item after skipping i, or the default value when the sequence runs out first.
template <class S>
ItemOf<S> Skip(const S& s, int i) {
  auto it = std::ranges::begin(s);
  const auto end = std::ranges::end(s);
  for (int k = 0; k < i && it != end; ++k) ++it;
  return it != end ? ItemOf<S>(*it) : ItemOf<S>{};
}
int PingPongIndex(int i, int n);
// The stable seed hash of one item: the seed text, else the item's own hash as decimal text.
std::string SeedHash(const std::optional<std::string>& seed, long long ownHash,
                     const std::string& suffix);
template <class T>
long long OwnHash(const T& item) {
  if constexpr (std::is_pointer_v<T>) {
    if (item == nullptr) throw std::invalid_argument("a null item has no hash");
  }
  return static_cast<long long>(std::hash<T>()(item));
}
}  // namespace Detail

// l[i] when 0 <= i < count, else defaultVal.
template <List L>
ItemOf<L> TryGet(const L& l, int i, ItemOf<L> defaultVal = {}) {
  if (i < 0 || static_cast<std::size_t>(i) >= std::ranges::size(l)) return defaultVal;
  return std::ranges::begin(l)[i];
}

// The list forms throw std::out_of_range on an empty list; the sequence forms give the default.
template <class L>
ItemOf<L> GetClamped(const L& l, int i) {
  if constexpr (List<L>) {
    return Detail::At(l, i < 0 ? 0 : std::min<long long>(i, std::ranges::ssize(l) - 1));
  } else {
    const int n = Detail::Count(l);
    return Detail::Skip(l, i < 0 ? 0 : std::min(i, n - 1));
  }
}

template <class L>
ItemOf<L> GetRepeat(const L& l, int i) {
  if constexpr (List<L>) {
    return Detail::At(l, MathUtils::Repeat(i, static_cast<int>(std::ranges::size(l))));
  } else {
    return Detail::Skip(l, MathUtils::Repeat(i, Detail::Count(l)));
  }
}

template <class L>
ItemOf<L> GetPingPong(const L& l, int i) {
  if constexpr (List<L>) {
    return Detail::At(l, Detail::PingPongIndex(i, static_cast<int>(std::ranges::size(l))));
  } else {
    return Detail::Skip(l, Detail::PingPongIndex(i, Detail::Count(l)));
  }
}

// The value under key, else defaultOverride. Takes std maps and Engine::OrderedDictionary.
template <class Map, class K>
auto GetOrDefault(const Map& dict, const K& key, ValueOf<Map> defaultOverride = {}) {
  if constexpr (requires { dict.Find(key); }) {
    const auto* found = dict.Find(key);
    return found ? *found : defaultOverride;
  } else {
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : defaultOverride;
  }
}

// On a miss, defaultFunc() (called once), or the default value when it is empty.
template <class Map, class K>
auto GetOrDefaultFunc(const Map& dict, const K& key,
                      const std::function<ValueOf<Map>()>& defaultFunc = {}) {
  using V = ValueOf<Map>;
  if constexpr (requires { dict.Find(key); }) {
    if (const auto* found = dict.Find(key)) return V(*found);
  } else {
    if (const auto found = dict.find(key); found != dict.end()) return V(found->second);
  }
  return defaultFunc ? defaultFunc() : V{};
}

// One item drawn uniformly. A list draws only when it has items (an empty one gives the default
// value); a sequence always makes its one draw.
template <class L>
ItemOf<L> GetRandom(const L& l) {
  if constexpr (List<L>) {
    const int n = static_cast<int>(std::ranges::size(l));
    if (n == 0) return {};
    return std::ranges::begin(l)[Engine::Random::Range(0, n)];
  } else {
    return Detail::Skip(l, Engine::Random::Range(0, Detail::Count(l)));
  }
}

// A missing list or array gives the default value without a draw.
template <List L>
ItemOf<L> GetRandom(const L* l) {
  return l ? GetRandom(*l) : ItemOf<L>{};
}

}  // namespace Lumora::ArrayExtensions

#pragma once
// Picks and orders driven by a text seed hashed with SHA-256, the same on every run and device,
// and random orders drawn afresh on every pass.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/random.h"
#include "framework/util/array_extensions.h"

namespace Lumora::ArrayExtensions {

template <class T>
using SeedFunc = std::function<std::optional<std::string>(const T&)>;
template <class T>
using IndexedSeedFunc = std::function<std::optional<std::string>(const T&, int)>;

namespace Detail {
// The items in ascending order of their seed hashes, equal hashes in source order.
template <class S, class Hash>
std::vector<ItemOf<S>> OrderByHash(const S& l, Hash&& hash) {
  std::vector<std::pair<std::string, ItemOf<S>>> keyed;
  int position = 0;
  for (const auto& item : l) keyed.emplace_back(hash(item, position++), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ItemOf<S>> out;
  out.reserve(keyed.size());
  for (auto& entry : keyed) out.push_back(std::move(entry.second));
  return out;
}
// The item's own hash is asked for only when there is no seed text: a null item has none.
template <class T>
auto Hasher(const SeedFunc<T>& seedFunc) {
  return [&seedFunc](const T& item, int) {
    const std::optional<std::string> seed = seedFunc ? seedFunc(item) : std::nullopt;
    return SeedHash(seed, seed ? 0 : OwnHash(item), "");
  };
}
template <class T>
auto Hasher(const IndexedSeedFunc<T>& seedFunc) {
  return [&seedFunc](const T& item, int position) {
    const std::optional<std::string> seed = seedFunc ? seedFunc(item, position) : std::nullopt;
    return SeedHash(seed, seed ? 0 : OwnHash(item), std::to_string(position));
  };
}

// The source that a lazy order walks at every pass. A container that the caller holds is
// referred to, so that its later changes show (it must outlive the order); a temporary is kept.
template <class S>
using Held = std::conditional_t<std::is_lvalue_reference_v<S>,
                                std::reference_wrapper<const std::remove_reference_t<S>>,
                                std::remove_cvref_t<S>>;
template <class H>
const auto& Source(const H& held) {
  if constexpr (
      requires { held.get(); } && !requires { held.begin(); })
    return held.get();
  else
    return held;
}
template <class H>
using HeldItem = ItemOf<std::remove_cvref_t<decltype(Source(std::declval<const H&>()))>>;

template <class H>
Engine::Generator<HeldItem<H>> SeededWalk(H held, SeedFunc<HeldItem<H>> seedFunc, int count) {
  const auto ordered = OrderByHash(Source(held), Hasher(seedFunc));
  for (std::size_t i = 0; i < ordered.size() && (count < 0 || int(i) < count); ++i) {
    co_yield ordered[i];
  }
}
template <class H>
Engine::Generator<HeldItem<H>> ShuffledWalk(H held) {
  std::vector<std::pair<float, HeldItem<H>>> keyed;
  for (const auto& item : Source(held)) keyed.emplace_back(Engine::Random::value(), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : keyed) co_yield entry.second;
}
template <class S>
bool IsEmpty(const S& s) {
  return std::ranges::begin(s) == std::ranges::end(s);
}
}  // namespace Detail

// The item whose seed hash sorts first; the default value for an empty sequence. Without a seed
// text (an empty function, or nullopt for an item) the item's own hash decides.
template <class S>
ItemOf<S> GetRandom(const S& l, const SeedFunc<ItemOf<S>>& seedFunc) {
  const auto ordered = Detail::OrderByHash(l, Detail::Hasher(seedFunc));
  return ordered.empty() ? ItemOf<S>{} : ordered.front();
}

// The same, the seed text made from the item and its 0-based position.
template <class S>
ItemOf<S> GetRandom(const S& l, const IndexedSeedFunc<ItemOf<S>>& seedFunc) {
  const auto ordered = Detail::OrderByHash(l, Detail::Hasher(seedFunc));
  return ordered.empty() ? ItemOf<S>{} : ordered.front();
}

template <class S>
using Order = std::optional<Engine::LazySequence<ItemOf<std::remove_cvref_t<S>>>>;

// The items ordered by seed hash, worked out afresh at every pass, so that later changes to the
// source show: a container passed by name is referred to and must outlive the order. No
// sequence at all (nullopt) when l has no item now.
template <class S>
Order<S> SeededShuffle(S&& l, SeedFunc<ItemOf<std::remove_cvref_t<S>>> seedFunc = {}) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  using H = Detail::Held<S>;
  return Order<S>::value_type::Of(&Detail::SeededWalk<H>, H(std::forward<S>(l)),
                                  std::move(seedFunc), -1);
}

// The first count items of SeededShuffle(l, seedFunc); count <= 0 gives an empty sequence.
template <class S>
Order<S> GetRandom(S&& l, int count, SeedFunc<ItemOf<std::remove_cvref_t<S>>> seedFunc) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  using H = Detail::Held<S>;
  return Order<S>::value_type::Of(&Detail::SeededWalk<H>, H(std::forward<S>(l)),
                                  std::move(seedFunc), std::max(count, 0));
}

// The items in a random order, one value drawn per item at the start of every pass, so each
// pass is an independent order; the source is held as by SeededShuffle. nullopt when l has no
// item.
template <class S>
Order<S> RandomShuffle(S&& l) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  using H = Detail::Held<S>;
  return Order<S>::value_type::Of(&Detail::ShuffledWalk<H>, H(std::forward<S>(l)));
}

}  // namespace Lumora::ArrayExtensions

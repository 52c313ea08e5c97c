#pragma once
// Picks and orders driven by a text seed hashed with SHA-256, the same on every run and device,
// and random orders drawn afresh on every pass.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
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
template <class T>
auto Hasher(const SeedFunc<T>& seedFunc) {
  return [&seedFunc](const T& item, int) {
    return SeedHash(seedFunc ? seedFunc(item) : std::nullopt, OwnHash(item), "");
  };
}
template <class T>
auto Hasher(const IndexedSeedFunc<T>& seedFunc) {
  return [&seedFunc](const T& item, int position) {
    return SeedHash(seedFunc ? seedFunc(item, position) : std::nullopt, OwnHash(item),
                    std::to_string(position));
  };
}
template <class S>
Engine::Generator<ItemOf<S>> SeededWalk(S l, SeedFunc<ItemOf<S>> seedFunc, int count) {
  const auto ordered = OrderByHash(l, Hasher(seedFunc));
  for (std::size_t i = 0; i < ordered.size() && (count < 0 || int(i) < count); ++i) {
    co_yield ordered[i];
  }
}
template <class S>
Engine::Generator<ItemOf<S>> ShuffledWalk(S l) {
  std::vector<std::pair<float, ItemOf<S>>> keyed;
  for (const auto& item : l) keyed.emplace_back(Engine::Random::value(), item);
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

// The items ordered by seed hash, worked out afresh at every pass (so later changes to the
// source show). No sequence at all (nullopt) when l has no item now.
template <class S>
std::optional<Engine::LazySequence<ItemOf<S>>> SeededShuffle(S l,
                                                             SeedFunc<ItemOf<S>> seedFunc = {}) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  return Engine::LazySequence<ItemOf<S>>::Of(&Detail::SeededWalk<S>, std::move(l),
                                             std::move(seedFunc), -1);
}

// The first count items of SeededShuffle(l, seedFunc); count <= 0 gives an empty sequence.
template <class S>
std::optional<Engine::LazySequence<ItemOf<S>>> GetRandom(S l, int count,
                                                         SeedFunc<ItemOf<S>> seedFunc) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  return Engine::LazySequence<ItemOf<S>>::Of(&Detail::SeededWalk<S>, std::move(l),
                                             std::move(seedFunc), std::max(count, 0));
}

// The items in a random order, one value drawn per item at the start of every pass, so each
// pass is an independent order. nullopt when l has no item.
template <class S>
std::optional<Engine::LazySequence<ItemOf<S>>> RandomShuffle(S l) {
  if (Detail::IsEmpty(l)) return std::nullopt;
  return Engine::LazySequence<ItemOf<S>>::Of(&Detail::ShuffledWalk<S>, std::move(l));
}

}  // namespace Lumora::ArrayExtensions

#pragma once
// Generic transforms of sequences and dictionaries: inverting a dictionary, matching two
// sequences by a key, duplicate detection, the share of items that pass a test, and lazy
// shapers (consecutive pairs, interleaving, moving the first items back, chunking).

#include <cmath>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/mathf.h"
#include "engine/base/ordered_map.h"
#include "framework/util/array_extensions.h"

namespace Lumora::ArrayExtensions {

// value -> key for every pair, in the dictionary's order. A value met twice throws
// std::invalid_argument.
template <class Map>
auto Flip(const Map& dict) {
  using K = std::remove_cvref_t<decltype(std::ranges::begin(dict)->first)>;
  using V = std::remove_cvref_t<decltype(std::ranges::begin(dict)->second)>;
  Engine::OrderedDictionary<V, K> out;
  for (const auto& [k, v] : dict) out.Add(v, k);
  return out;
}

// value -> picker(value, its keys in the dictionary's order); the first key without a picker.
template <class Map,
          class K = std::remove_cvref_t<decltype(std::begin(std::declval<Map&>())->first)>,
          class V = std::remove_cvref_t<decltype(std::begin(std::declval<Map&>())->second)>>
Engine::OrderedDictionary<V, K> FlipSafe(
    const Map& dict, const std::function<K(const V&, const std::vector<K>&)>& picker = {}) {
  Engine::OrderedDictionary<V, std::vector<K>> groups;
  for (const auto& [k, v] : dict) groups[v].push_back(k);
  Engine::OrderedDictionary<V, K> out;
  for (const auto& [v, keys] : groups) out.Add(v, picker ? picker(v, keys) : keys.front());
  return out;
}

// Each distinct item of ie1 -> the first item of ie2 with the same key (key1Func of the item's
// first occurrence against key2Func), or the default value when none has it.
template <class S1, class S2, class F1, class F2>
Engine::OrderedDictionary<ItemOf<S1>, ItemOf<S1>> Match(const S1& ie1, const S2& ie2, F1&& key1Func,
                                                        F2&& key2Func) {
  using T = ItemOf<S1>;
  using Key = std::remove_cvref_t<std::invoke_result_t<F1&, const T&>>;
  Engine::OrderedDictionary<T, Key> firstKeys;
  for (const T& item : ie1) {
    Key key = key1Func(item);  // computed for every occurrence, as a key function may count
    firstKeys.TryAdd(item, std::move(key));
  }
  Engine::OrderedDictionary<Key, T> firstOfKey;
  for (const auto& item : ie2) firstOfKey.TryAdd(key2Func(item), item);
  Engine::OrderedDictionary<T, T> out;
  for (const auto& [item, key] : firstKeys) out.Add(item, GetOrDefault(firstOfKey, key));
  return out;
}

template <class S1, class S2, class F>
auto Match(const S1& ie1, const S2& ie2, F&& keyFunc) {
  return Match(ie1, ie2, keyFunc, keyFunc);
}

// True at the first repeated item; the rest of ie is not read.
template <class S>
bool HasDuplicate(const S& ie) {
  std::unordered_set<ItemOf<S>> seen;
  for (const auto& item : ie) {
    if (!seen.insert(item).second) return true;
  }
  return false;
}

// matches / items in single precision (NaN for no items); with rounds >= 0 rounded to that many
// decimals, halves to even. rounds above 15 throws std::out_of_range.
template <class S>
float RatioOf(const S& arr, const std::function<bool(const ItemOf<S>&)>& pred, int rounds = -1) {
  if (rounds > 15) throw std::out_of_range("at most 15 decimals");
  int n = 0, m = 0;
  for (const auto& item : arr) {
    ++n;
    if (pred && pred(item)) ++m;
  }
  const float r = static_cast<float>(m) / static_cast<float>(n);
  if (rounds < 0) return r;
  const double scale = std::pow(10.0, rounds);
  return static_cast<float>(Engine::Mathf::RoundHalfEven(static_cast<double>(r) * scale) / scale);
}

namespace Detail {
template <class S, class F, class K>
Engine::Generator<K> ChainWalk(S points, F paring) {
  bool first = true;
  ItemOf<S> previous{};
  for (const auto& item : points) {
    if (!first) co_yield paring(item, previous);
    previous = item;
    first = false;
  }
}
template <class SS, class T>
Engine::Generator<T> LoopWalk(SS ieie) {
  using Inner = std::remove_cvref_t<ItemOf<SS>>;
  struct Pass {
    Inner source;
    decltype(std::ranges::begin(std::declval<const Inner&>())) it;
    bool started = false;
  };
  std::vector<std::unique_ptr<Pass>> passes;
  for (const auto& inner : ieie) {
    auto pass = std::make_unique<Pass>(Pass{inner, {}, false});
    passes.push_back(std::move(pass));
  }
  for (auto& pass : passes) pass->it = std::ranges::begin(pass->source);
  for (bool any = true; any;) {
    any = false;
    for (auto& pass : passes) {
      if (pass->started && pass->it != std::ranges::end(pass->source)) ++pass->it;
      pass->started = true;
      if (pass->it == std::ranges::end(pass->source)) continue;
      any = true;
      co_yield *pass->it;
    }
  }
}
template <class S>
Engine::Generator<ItemOf<S>> BackWalk(S ie, int count) {
  std::vector<ItemOf<S>> held;
  int position = 0;
  for (const auto& item : ie) {
    if (position++ < count) {
      held.push_back(item);
    } else {
      co_yield item;
    }
  }
  for (const auto& item : held) co_yield item;
}
// One pass over the source that the chunks of a split share.
template <class S>
struct SharedPass {
  explicit SharedPass(S s) : source(std::move(s)), it(std::ranges::begin(source)) {
    ended = it == std::ranges::end(source);
  }
  S source;
  decltype(std::ranges::begin(std::declval<const S&>())) it;
  bool ended = false;
};
template <class S, class Stop>
Engine::Generator<ItemOf<S>> ChunkWalk(std::shared_ptr<SharedPass<S>> pass, Stop stop) {
  if (pass->ended) co_return;
  for (int n = 1;; ++n) {
    co_yield *pass->it;
    ++pass->it;
    if (pass->it == std::ranges::end(pass->source)) {
      pass->ended = true;
      co_return;
    }
    if (stop(n, *pass->it)) co_return;
  }
}
template <class S, class Stop>
Engine::Generator<Engine::LazySequence<ItemOf<S>>> SplitWalk(S l, Stop stop) {
  auto pass = std::make_shared<SharedPass<S>>(std::move(l));
  while (!pass->ended) {
    co_yield Engine::LazySequence<ItemOf<S>>::Of(&ChunkWalk<S, Stop>, pass, stop);
  }
}
}  // namespace Detail

// paring(current, previous) for every item after the first.
template <class S, class F>
auto ChainPair(S points, F paring) {
  using K = std::remove_cvref_t<std::invoke_result_t<F&, const ItemOf<S>&, const ItemOf<S>&>>;
  return Engine::LazySequence<K>::Of(&Detail::ChainWalk<S, F, K>, std::move(points),
                                     std::move(paring));
}

// The first item of each inner sequence, then the second of each, and so on, skipping the ones
// that have run out.
template <class SS>
auto LoopAcross(SS ieie) {
  using T = ItemOf<std::remove_cvref_t<ItemOf<SS>>>;
  return Engine::LazySequence<T>::Of(&Detail::LoopWalk<SS, T>, std::move(ieie));
}

// The items from position count on, then the first count items in their order.
template <class S>
Engine::LazySequence<ItemOf<S>> SendToBack(S ie, int count) {
  return Engine::LazySequence<ItemOf<S>>::Of(&Detail::BackWalk<S>, std::move(ie), count);
}

// Chunks of every items (at least 1). The chunks share one pass over l: read each chunk to its
// end, once, before asking for the next.
template <class S>
Engine::LazySequence<Engine::LazySequence<ItemOf<S>>> SplitEvery(S l, int every) {
  const int size = std::max(every, 1);
  auto stop = [size](int n, const ItemOf<S>&) { return n >= size; };
  return Engine::LazySequence<Engine::LazySequence<ItemOf<S>>>::Of(
      &Detail::SplitWalk<S, decltype(stop)>, std::move(l), stop);
}

// Chunks that end before each item for which where is true (never tested on a chunk's first).
template <class S>
Engine::LazySequence<Engine::LazySequence<ItemOf<S>>> SplitWhere(
    S l, std::function<bool(const ItemOf<S>&)> where) {
  auto stop = [where](int, const ItemOf<S>& next) { return where(next); };
  return Engine::LazySequence<Engine::LazySequence<ItemOf<S>>>::Of(
      &Detail::SplitWalk<S, decltype(stop)>, std::move(l), stop);
}

}  // namespace Lumora::ArrayExtensions

#pragma once
// List helpers: the process-wide cache of reusable lists (so a hot path can turn a lazy
// sequence into a list without allocating), small sequence builders, moving one element inside
// a list, and the depth-first walk over one choice from each of several levels. The grid
// conversions of the same family are in array_grids.h.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/lazy_sequence.h"

namespace Lumora::ArrayUtils {

namespace Detail {
// The slot of the cache under key; holds no list, or a list of another type, the first time.
struct CachedSlot {
  std::type_index type = typeid(void);
  std::shared_ptr<void> list;
};
CachedSlot& CachedLists(int key);
}  // namespace Detail

// The cached list for cachedIndex, emptied and refilled with the items of ie. It belongs to the
// cache and is valid only until the next call with the same key; each call site keeps a fixed
// key of its own. A list of another element type under the key is replaced. Main thread only.
template <class S>
auto& ToCachedList(const S& ie, int cachedIndex) {
  using T = std::ranges::range_value_t<const S>;
  Detail::CachedSlot& slot = Detail::CachedLists(cachedIndex);
  if (slot.type != typeid(T) || !slot.list) {
    slot.list = std::make_shared<std::vector<T>>();
    slot.type = typeid(T);
  }
  auto& list = *static_cast<std::vector<T>*>(slot.list.get());
  list.clear();
  for (const auto& item : ie) list.push_back(item);
  return list;
}

// Drops every cached list, so that tests start from an empty cache.
void ResetCachedLists();

// An iteration of a range in progress: MoveNext() and Current() as an enumerator reads them.
// A new one stands before the first item.
template <class R>
class Iteration {
 public:
  explicit Iteration(const R& range)
      : it_(std::ranges::begin(range)), end_(std::ranges::end(range)) {}
  bool MoveNext() {
    if (started_ && it_ != end_) ++it_;
    started_ = true;
    return it_ != end_;
  }
  auto Current() const { return *it_; }

 private:
  decltype(std::ranges::begin(std::declval<const R&>())) it_;
  decltype(std::ranges::end(std::declval<const R&>())) end_;
  bool started_ = false;
};

// The items that the iteration still yields; not the one it stands on.
template <class R>
auto ToList(Iteration<R>& enu) {
  std::vector<std::remove_cvref_t<decltype(enu.Current())>> out;
  while (enu.MoveNext()) out.push_back(enu.Current());
  return out;
}

template <class T>
Engine::LazySequence<T> UnitEnumerable(T item) {
  return Engine::LazySequence<T>::From(std::vector<T>{std::move(item)});
}

namespace Detail {
template <class T>
Engine::Generator<T> WalkShared(std::shared_ptr<const std::vector<T>> items) {
  for (std::size_t i = 0; i < items->size(); ++i) co_yield (*items)[i];
}
}  // namespace Detail

// A sequence over an array that is read when the sequence is walked, so later changes show.
template <class T>
Engine::LazySequence<T> ParamsEnumerable(std::shared_ptr<const std::vector<T>> items) {
  return Engine::LazySequence<T>::Of(&Detail::WalkShared<T>, std::move(items));
}
template <class T, class... More>
Engine::LazySequence<T> ParamsEnumerable(T first, More... more) {
  return Engine::LazySequence<T>::From(std::vector<T>{std::move(first), T(std::move(more))...});
}

// Moves the element at index so that it ends at newIndex (count - 1 and count both mean the
// end); clamped keeps newIndex inside the list. False, changing nothing, when there is no move.
template <class T>
bool Shift(std::vector<T>& list, int index, int newIndex, bool clamped) {
  const int count = static_cast<int>(list.size());
  if (index < 0 || index >= count) return false;
  if (clamped) {
    newIndex = std::clamp(newIndex, 0, count - 1);
  } else if (newIndex < 0) {
    return false;
  }
  if (newIndex == index || newIndex > count) return false;
  T item = std::move(list[index]);
  list.erase(list.begin() + index);
  if (newIndex < static_cast<int>(list.size())) {
    list.insert(list.begin() + newIndex, std::move(item));
  } else {
    list.push_back(std::move(item));
  }
  return true;
}

namespace Detail {
template <class It, class T>
void ForNestedFrom(It level, It end, const std::function<void(const T&)>& itemAction,
                   const std::function<void(const std::vector<T>&)>& branchAction,
                   std::vector<T>& branch) {
  if (level == end) {
    if (branchAction) branchAction(branch);
    return;
  }
  const auto& items = *level;
  for (const auto& item : items) {
    if (itemAction) itemAction(item);
    branch.push_back(item);
    ForNestedFrom(std::next(level), end, itemAction, branchAction, branch);
    branch.pop_back();
  }
}
}  // namespace Detail

// Visits one item of every level, depth first. itemAction sees each item as it is chosen;
// branchAction sees the live branch stack (bottom first, the last level's item at the back) at
// every complete branch. No levels give one empty branch; an empty level gives none.
template <class Levels, class T = std::ranges::range_value_t<std::ranges::range_value_t<Levels>>>
void ForNested(const Levels& ies, const std::function<void(const T&)>& itemAction,
               const std::function<void(const std::vector<T>&)>& branchAction,
               std::vector<T>* branch = nullptr) {
  std::vector<T> own;
  Detail::ForNestedFrom(std::ranges::begin(ies), std::ranges::end(ies), itemAction, branchAction,
                        branch ? *branch : own);
}

// Every complete branch as a list, the last level's item first; the first level varies slowest.
template <class Levels, class T = std::ranges::range_value_t<std::ranges::range_value_t<Levels>>>
std::vector<std::vector<T>> Permutations(const Levels& ies) {
  std::vector<std::vector<T>> out;
  ForNested<Levels, T>(ies, {}, [&out](const std::vector<T>& branch) {
    out.emplace_back(branch.rbegin(), branch.rend());
  });
  return out;
}

// Each distinct multiset of one-item-per-level choices once, sorted, in order of first
// occurrence.
template <class Levels, class T = std::ranges::range_value_t<std::ranges::range_value_t<Levels>>>
std::vector<std::vector<T>> Combinations(const Levels& ies) {
  std::vector<std::vector<T>> out;
  for (auto& list : Permutations<Levels, T>(ies)) {
    std::stable_sort(list.begin(), list.end());
    if (std::find(out.begin(), out.end(), list) == out.end()) out.push_back(std::move(list));
  }
  return out;
}

}  // namespace Lumora::ArrayUtils

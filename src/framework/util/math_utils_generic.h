#pragma once
// The generic half of the numeric helpers: ordering two values, stepping through an
// enumeration's declared values, and dealing an amount out over a set of holders.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/reflect/value.h"

namespace Lumora::MathUtils {

int Repeat(int value, int count);

// Afterwards t1 <= t2; equal values stay where they are.
template <class T>
void Order(T& t1, T& t2) {
  if (t2 < t1) std::swap(t1, t2);
}

// The value `shift` places after val among T's declared values (as the type registry lists
// them, ascending by their value taken as unsigned); with loop the ends wrap round. False, with
// shifted = val, when T is no enumeration, val is not declared or the step leaves the list.
template <class T>
bool ShiftEnum(T val, int shift, bool loop, T& shifted) {
  shifted = val;
  if constexpr (!std::is_enum_v<T>) {
    return false;
  } else {
    std::vector<std::uint64_t> values;
    for (const Engine::EnumEntry& entry : Engine::TypeOf<T>().EnumEntries()) {
      values.push_back(static_cast<std::uint64_t>(entry.value));
    }
    std::stable_sort(values.begin(), values.end());
    const auto own = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(val)));
    const auto found = std::find(values.begin(), values.end(), own);
    if (found == values.end()) return false;
    int i = static_cast<int>(found - values.begin()) + shift;
    const int count = static_cast<int>(values.size());
    if (loop) i = Repeat(i, count);
    if (i < 0 || i >= count) return false;
    shifted = static_cast<T>(static_cast<std::underlying_type_t<T>>(values[i]));
    return true;
  }
}

template <class T>
void ShiftEnum(T& val, int shift, bool loop) {
  T shifted;
  if (ShiftEnum(val, shift, loop, shifted)) val = shifted;
}

template <class T>
bool GetNextEnum(T val, bool loop, T& next) {
  return ShiftEnum(val, 1, loop, next);
}

template <class T>
bool GetPrevEnum(T val, bool loop, T& next) {
  return ShiftEnum(val, -1, loop, next);
}

// Water filling: the poorest holders are raised first, level by level, until amount is spent.
// Gives what each holder receives; an amount <= 0 gives an empty dictionary.
template <class T>
Engine::OrderedDictionary<T, float> EquityDistribute(
    float amount, const Engine::OrderedDictionary<T, float>& having) {
  Engine::OrderedDictionary<T, float> level;
  if (amount <= 0.0f) return level;
  std::vector<T> order;
  for (const auto& [key, value] : having) order.push_back(key);
  std::stable_sort(order.begin(), order.end(),
                   [&](const T& a, const T& b) { return *having.Find(a) < *having.Find(b); });
  level = having;
  std::vector<T> group;
  for (std::size_t i = 0; i < order.size(); ++i) {
    group.push_back(order[i]);
    float share = amount / static_cast<float>(group.size());
    if (i + 1 < order.size()) share = std::min(share, level[order[i + 1]] - level[order[i]]);
    for (const T& g : group) {
      level[g] += share;
      amount -= share;
    }
  }
  for (const T& k : order) level[k] -= *having.Find(k);
  return level;
}

// count units dealt one at a time, round after round over ts in order, never above an item's
// maximum (no limit when getMaxCount is empty). Repeated items throw std::invalid_argument.
template <class T, class Seq>
Engine::OrderedDictionary<T, int> OrderedDistribute(
    const Seq& ts, int count, const std::function<int(const T&)>& getMaxCount) {
  Engine::OrderedDictionary<T, int> result;
  for (const T& t : ts) result.Add(t, 0);
  while (count > 0 && result.Count() > 0) {
    bool gave = false;
    for (const T& t : ts) {
      if (count < 1) break;
      int& given = result[t];
      if (!getMaxCount || given < getMaxCount(t)) {
        ++given;
        --count;
        gave = true;
      }
    }
    if (!gave) break;
  }
  return result;
}

}  // namespace Lumora::MathUtils

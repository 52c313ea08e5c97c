#pragma once
// Two pickers that choose one item at random by weight, each with one number of the engine's
// generator. WeightedList is built in code: items with weights and a kept total, and an optional
// flat copy for many draws between changes. EnumChanceDistribution is filled in content: keys
// with absolute chances, read as a running total over [0, 1].

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {

template <class T>
struct Entry {
  float weight = 0.0f;
  T obj{};
};

template <class T>
class WeightedList {
 public:
  // Draws visit the items in this order: the order of insertion.
  Engine::OrderedDictionary<T, float> weights;

  WeightedList() = default;
  // Throws on a repeated item, as a map built from the pairs would.
  explicit WeightedList(const std::vector<std::pair<T, float>>& pairs) {
    for (const auto& [item, weight] : pairs) weights.Add(item, weight);
    RefreshSum();
  }
  explicit WeightedList(Engine::OrderedDictionary<T, float> w) : weights(std::move(w)) {
    RefreshSum();
  }

  float Sum() const { return _sum; }

  void Clear() {
    weights.Clear();
    _sum = 0.0f;
  }
  void SetEntry(const T& e, float w) {
    const float old = Weight(e);
    weights.Set(e, w);
    _sum += w - old;
    ClearLastGetRandomOptimized();
  }
  void RemoveEntry(const T& e) {
    if (!weights.ContainsKey(e)) return;
    _sum -= weights.At(e);
    weights.Remove(e);
    ClearLastGetRandomOptimized();
  }
  float GetChance(const T& e) const { return Weight(e) / _sum; }
  void RefreshSum() { _sum = CalculatedWeightSum(); }
  float CalculatedWeightSum() const {
    float total = 0.0f;
    for (const auto& [item, weight] : weights) total += weight;
    return total;
  }

  T GetRandom() const {
    if (!(_sum >= 0.0f)) return T();  // negative or not a number: no draw
    const float target = _sum * Engine::Random::value();
    float total = 0.0f;
    for (const auto& [item, weight] : weights) {
      total += weight;
      if (target <= total) return item;
    }
    return T();
  }

  // As GetRandom over a flat copy, made again only when its length no longer matches.
  T GetRandomOptimized() {
    if (_cachedWeights.size() != weights.Count()) {
      _cachedWeights.clear();
      for (const auto& [item, weight] : weights) _cachedWeights.push_back(Entry<T>{weight, item});
    }
    if (!(_sum >= 0.0f)) return T();
    const float target = _sum * Engine::Random::value();
    float total = 0.0f;
    for (const Entry<T>& entry : _cachedWeights) {
      total += entry.weight;
      if (target <= total) return entry.obj;
    }
    return T();
  }
  void ClearLastGetRandomOptimized() { _cachedWeights.clear(); }

 private:
  float Weight(const T& e) const { return weights.ContainsKey(e) ? weights.At(e) : 0.0f; }

  float _sum = 0.0f;
  std::vector<Entry<T>> _cachedWeights;
};

template <class T>
class EnumChanceDistribution {
 public:
  bool fulfill = false;
  std::vector<T> keys;
  std::vector<float> values;

  T GetRandom(T defaultValue = T()) const {
    return Evaluate(Engine::Random::value(), defaultValue);
  }

  // The first key whose running total of chances reaches t; past them all, the last key when
  // fulfill is set, else the default.
  T Evaluate(float t, T defaultValue = T()) const {
    const std::size_t n = std::min(keys.size(), values.size());
    float running = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
      running += values[i];
      if (t <= running) return keys[i];
    }
    return fulfill && !keys.empty() ? keys.back() : defaultValue;
  }

  static void Describe(Engine::TypeBuilder<EnumChanceDistribution>& type) {
    type.Generic("Lumora.EnumChanceDistribution", {&Engine::TypeOf<T>()})
        .template Constructor<>()
        .Field("fulfill", &EnumChanceDistribution::fulfill)
        .Field("keys", &EnumChanceDistribution::keys)
        .Field("values", &EnumChanceDistribution::values)
        .Method("GetRandom", &EnumChanceDistribution::GetRandom)
        .Method("Evaluate", &EnumChanceDistribution::Evaluate);
  }
};

}  // namespace Lumora

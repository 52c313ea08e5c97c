#pragma once
// Layouts from simple random rules: numbers that add up to a sum, positions kept apart, a
// weighted pick, groups of neighbouring values and points spread evenly over a sphere.

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/vector.h"
#include "framework/util/math_utils.h"

namespace Lumora::BasicGenerator {

// Picks from possibleNumbers (a number listed twice is twice as likely) over maxTries tries,
// keeping the try that comes nearest the sum without passing it; empty when maxElementCount is
// 0 or less or there is nothing to pick from.
std::optional<std::vector<int>> GenerateNumbersWithSum(int sum,
                                                       const std::vector<int>& possibleNumbers,
                                                       int maxElementCount, int maxTries);

// count positions from genAPos, each drawn until it stands more than dist from the others and
// from extraAvoid, or the tries run out (then the farthest candidate is kept anyway).
std::vector<Engine::Vector3> GenerateSeparatedPositions(
    const std::function<Engine::Vector3()>& genAPos, int count, float dist, int maxTries,
    const std::vector<Engine::Vector3>* extraAvoid = nullptr);

// One item with a chance in proportion to its weight; the default value for none.
template <class T>
T GetWeightedRandom(const std::vector<std::pair<T, float>>& ie) {
  float total = 0;
  for (const auto& item : ie) total += item.second;
  const float threshold = total * Engine::Random::value();
  float running = 0;
  for (const auto& item : ie) {
    running += item.second;
    if (running >= threshold) return item.first;
  }
  return T{};
}

// The keys split where the gap to the previous value is at least three standard deviations of
// all gaps times proximityFactor, in ascending order of value. The first group is empty when
// the first key already opens one.
template <class T>
std::vector<std::vector<T>> GroupByProximity(const Engine::OrderedDictionary<T, float>& ts0,
                                             float proximityFactor) {
  std::vector<std::vector<T>> result;
  if (ts0.Count() == 0) return result;
  std::vector<std::pair<T, float>> sorted;
  for (const auto& [key, value] : ts0) sorted.push_back({key, value});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<float> gaps;
  for (std::size_t i = 0; i < sorted.size(); i++) {
    gaps.push_back(i == 0 ? 0.0f : sorted[i].second - sorted[i - 1].second);
  }
  float mean = 0, variance = 0, stdDev = 0;
  MathUtils::CalculateBasicStatistics(gaps, mean, variance, stdDev);
  const float threshold = stdDev * 3 * proximityFactor;
  std::vector<T> current;
  for (std::size_t i = 0; i < sorted.size(); i++) {
    if (gaps[i] >= threshold) {
      result.push_back(std::move(current));
      current.clear();
    }
    current.push_back(sorted[i].first);
  }
  result.push_back(std::move(current));
  return result;
}

// Unit vectors on a golden-angle spiral from next to +Z down to next to -Z.
Engine::LazySequence<Engine::Vector3> GenerateEvenlySpaceSpherePositions(int points);

}  // namespace Lumora::BasicGenerator

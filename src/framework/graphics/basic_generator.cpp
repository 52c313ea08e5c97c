/*
 * Generates random number lists that approach a sum, random positions that keep apart, and points
 * spread over a unit sphere. The two random generators work by bounded retries and keep the best
 * result so far, so they end even when the goal cannot be met. The sphere points follow from a
 * formula and involve no chance.
 */
#include "framework/graphics/basic_generator.h"

#include <cmath>

#include "framework/util/array_extensions.h"

using namespace Engine;

namespace Lumora::BasicGenerator {

std::optional<std::vector<int>> GenerateNumbersWithSum(int sum,
                                                       const std::vector<int>& possibleNumbers,
                                                       int maxElementCount, int maxTries) {
  // Unusable input gives nullopt; usable input where no number fits the sum gives an empty list
  // instead.
  if (maxElementCount <= 0 || possibleNumbers.empty()) return std::nullopt;
  std::vector<int> best, current, candidates;
  best.reserve(std::size_t(maxElementCount));
  current.reserve(std::size_t(maxElementCount));
  candidates.reserve(possibleNumbers.size());
  int bestRemainder = sum;
  for (int t = 0; t < std::max(maxTries, 1); t++) {
    current.clear();
    int remainder = sum;
    for (int n = 0; n < maxElementCount; n++) {
      candidates.clear();
      for (int p : possibleNumbers) {
        if (p <= remainder) candidates.push_back(p);
      }
      if (candidates.empty()) break;
      int pick = ArrayExtensions::GetRandom(candidates);
      current.push_back(pick);
      remainder -= pick;
    }
    // An attempt must be no farther from the sum and no shorter than the best. For sum 10, numbers
    // 3 and 4 and three elements, 4+4 leaves 2 and is later replaced by 3+3+4, which leaves 0 and
    // ends the search.
    if (remainder > bestRemainder || current.size() < best.size()) continue;
    best = current;
    bestRemainder = remainder;
    if (bestRemainder <= 0 && int(best.size()) >= maxElementCount) break;
  }
  return best;
}

std::vector<Vector3> GenerateSeparatedPositions(const std::function<Vector3()>& genAPos, int count,
                                                float dist, int maxTries,
                                                const std::vector<Vector3>* extraAvoid) {
  const int tries = std::max(maxTries, 1);
  const float d2 = dist * dist;
  std::vector<Vector3> placed;
  auto avoided = [&](auto visit) {
    for (const Vector3& p : placed) visit(p);
    if (extraAvoid) {
      for (const Vector3& p : *extraAvoid) visit(p);
    }
  };
  while (int(placed.size()) < count) {
    float bestScore = -1;
    Vector3 chosen;
    for (int t = 0; t < tries; t++) {
      Vector3 candidate = genAPos();
      float score = 1;
      bool any = false;
      avoided([&](Vector3 p) {
        // Squared distances multiply, so distances 2 and 3 score 4 * 9 = 36, and a candidate on
        // top of an avoided position scores 0.
        score *= (candidate - p).sqrMagnitude();
        any = true;
      });
      if (!any) score = 0;
      if (bestScore < 0 || score > bestScore) {
        bestScore = score;
        chosen = candidate;
      }
      bool clear = true;
      avoided([&](Vector3 p) { clear = clear && (chosen - p).sqrMagnitude() > d2; });
      if (clear) break;
    }
    // When the tries run out, the best candidate is placed even if it lies within dist of another.
    placed.push_back(chosen);
  }
  return placed;
}

namespace {
Generator<Vector3> SphereWalk(int points) {
  for (int i = 0; i < points; i++) {
    float theta = float(i) * 10.166408f;
    // Heights are evenly spaced, and the half step keeps them off the poles: 4 points get z =
    // 0.75, 0.25, -0.25 and -0.75.
    float phi = std::acos(1 - 2 * (float(i) + 0.5f) / float(points));
    co_yield Vector3(std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi),
                     std::cos(phi));
  }
}
}  // namespace

LazySequence<Vector3> GenerateEvenlySpaceSpherePositions(int points) {
  return LazySequence<Vector3>::Of(&SphereWalk, points);
}

}  // namespace Lumora::BasicGenerator

#include "tools/playtest/recipe_guess.h"

#include <algorithm>
#include <cstdlib>

namespace Mirou::Playtest {

namespace {

std::size_t Total(int span) {
  std::size_t total = 1;
  for (int i = 0; i < 6; ++i) total *= static_cast<std::size_t>(span);
  return total;
}

Amounts Decode(std::size_t index, int lowest, int span) {
  Amounts amounts{};
  for (int i = 5; i >= 0; --i) {
    amounts[i] = lowest + static_cast<int>(index % static_cast<std::size_t>(span));
    index /= static_cast<std::size_t>(span);
  }
  return amounts;
}

// The ingredient that the report names for this pair of recipes: the largest wanted amount
// first, and among those further off only one that is strictly further off replaces it.
int Farthest(const Amounts& wanted, const Amounts& tried) {
  std::array<int, 6> order{0, 1, 2, 3, 4, 5};
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return wanted[a] > wanted[b]; });
  int worst = order[0];
  for (int i : order)
    if (std::abs(tried[i] - wanted[i]) > std::abs(tried[worst] - wanted[worst])) worst = i;
  return worst;
}

}  // namespace

RecipeGuess::RecipeGuess(int lowest, int highest) : lowest_(lowest), highest_(highest) { Reset(); }

void RecipeGuess::Reset() {
  alive_.assign(Total(highest_ - lowest_ + 1), 1);
  count_ = alive_.size();
}

void RecipeGuess::Learn(const Amounts& tried, const Hint& hint) {
  const int span = highest_ - lowest_ + 1;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < alive_.size(); ++i) {
    if (!alive_[i]) continue;
    const Amounts wanted = Decode(i, lowest_, span);
    const int difference = tried[hint.ingredient] - wanted[hint.ingredient];
    const bool agrees = difference >= hint.low && difference <= hint.high &&
                        Farthest(wanted, tried) == hint.ingredient;
    alive_[i] = agrees;
    kept += agrees;
  }
  // A hint that nothing agrees with means the taste changed unseen; start over from it alone.
  if (kept == 0) {
    Reset();
    Learn(tried, hint);
    return;
  }
  count_ = kept;
}

Amounts RecipeGuess::Next() const {
  const int span = highest_ - lowest_ + 1;
  std::array<std::vector<std::size_t>, 6> counts;
  for (auto& c : counts) c.assign(static_cast<std::size_t>(span), 0);
  for (std::size_t i = 0; i < alive_.size(); ++i) {
    if (!alive_[i]) continue;
    const Amounts a = Decode(i, lowest_, span);
    for (int k = 0; k < 6; ++k) ++counts[k][static_cast<std::size_t>(a[k] - lowest_)];
  }
  // The median of each amount is the guess with the least total distance to what is left.
  Amounts next{};
  for (int k = 0; k < 6; ++k) {
    std::size_t seen = 0;
    for (int v = 0; v < span; ++v) {
      seen += counts[k][static_cast<std::size_t>(v)];
      if (2 * seen >= count_) {
        next[k] = lowest_ + v;
        break;
      }
    }
  }
  return next;
}

}  // namespace Mirou::Playtest

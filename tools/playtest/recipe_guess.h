#pragma once
// The careful player's notebook on the hidden recipe: every recipe the sliders can make that
// agrees with each hint read so far, and the next recipe to try, the middle of what is left.
#include <array>
#include <cstdint>
#include <vector>

namespace Mirou::Playtest {

// The six amounts in the order of the drink's sliders' ingredients: milk tea, sugar, ice,
// pearls, fruit, jelly.
using Amounts = std::array<int, 6>;

// What a hint says: which ingredient is farthest off, and the range that the difference (the
// player's amount less the wanted one) lies in, as the grade's words mean it.
struct Hint {
  int ingredient = 0;
  int low = 0;
  int high = 0;
};

class RecipeGuess {
 public:
  // Every amount from `lowest` to `highest` is possible at first.
  RecipeGuess(int lowest, int highest);

  // Forgets every hint: the shop's taste changed.
  void Reset();
  // Keeps the recipes that would have given this hint to `tried`.
  void Learn(const Amounts& tried, const Hint& hint);
  // The recipe that is nearest, amount by amount, to every recipe still possible.
  Amounts Next() const;
  std::size_t Possible() const { return count_; }

 private:
  int lowest_, highest_;
  std::vector<std::uint8_t> alive_;  // one flag for each recipe, amounts in base (range) digits
  std::size_t count_ = 0;
};

}  // namespace Mirou::Playtest

#pragma once
// How a business day ended: the restock ran out, or the countdown ran out (the player's own end
// of the day counts as this too).

namespace Mirou {

enum class EndLevelType { OutOfIngredients = 0, OutOfTime = 1 };

}  // namespace Mirou

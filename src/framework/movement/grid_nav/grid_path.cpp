/*
 * Thins a route to its corners once, at construction, and later answers whether a changed region
 * touches it. The constructor fills optimizedCells and derives bounds from them; DetailedOverlaps
 * then walks neighbouring corners as legs, without looking at the full cell list.
 */
#include "framework/movement/grid_nav/grid_path.h"

#include <algorithm>

#include "framework/util/math_2d_utils.h"
#include "framework/util/rect_extensions.h"

namespace Lumora::GridNav {

GridPath::GridPath(Cell* s, Cell* t, std::vector<Cell*> cs)
    : start(s), target(t), cells(std::move(cs)) {
  for (Cell* c : cells) {
    std::size_t n = optimizedCells.size();
    if (n >= 2) {
      const Cell* last = optimizedCells[n - 1];
      const Cell* prev = optimizedCells[n - 2];
      // Equal cross products mean the same direction, without a division that would fail on
      // vertical runs. With (0,0), (1,1) and a new (2,2), 1*1 == 1*1, so (1,1) is dropped.
      if ((c->x - last->x) * (last->z - prev->z) == (last->x - prev->x) * (c->z - last->z))
        optimizedCells.pop_back();
    }
    optimizedCells.push_back(c);
  }
  std::vector<Engine::Vector2Int> corners;
  for (const Cell* c : optimizedCells) corners.push_back(c->Coords());
  bounds = MathExtensions::ToRectInt(Math2DUtils::GetVectorsRect(corners), ToIntType::Round,
                                     ToIntType::Round);
}

bool GridPath::DetailedOverlaps(Engine::RectInt other, bool includeTouch) const {
  if (optimizedCells.empty()) return false;
  if (optimizedCells.size() < 2) {
    // A region of one cell has a size of 0, so touching must count here too, or a one-cell
    // route would outlive a change of its cell.
    auto inside = [includeTouch](int v, int a, int size) {
      // Min and max allow a negative size: a = 5 with size -3 covers 2 to 5, where 5 counts only
      // with includeTouch.
      int lo = std::min(a, a + size), hi = std::max(a, a + size);
      return lo <= v && (v < hi || (includeTouch && v == hi));
    };
    const Cell* c = optimizedCells.front();
    return inside(c->x, other.x, other.width) && inside(c->z, other.y, other.height);
  }
  for (std::size_t i = 0; i + 1 < optimizedCells.size(); ++i) {
    const Cell* a = optimizedCells[i];
    const Cell* b = optimizedCells[i + 1];
    // The size is negative when the route runs towards lower coordinates, and a straight leg has a
    // zero width or height.
    if (MathExtensions::Overlaps(Engine::RectInt(a->x, a->z, b->x - a->x, b->z - a->z), other,
                                 includeTouch))
      return true;
  }
  return false;
}

}  // namespace Lumora::GridNav

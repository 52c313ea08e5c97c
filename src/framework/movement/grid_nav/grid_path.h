#pragma once
// A route over a navigation grid: every cell from start to target, the corner cells that are
// left when straight runs (diagonal ones too) lose their inner cells, and the bounds of those.
// The cells belong to the grid, which must outlive the route.

#include <vector>

#include "engine/base/rect.h"
#include "framework/movement/grid_nav/cell.h"

namespace Lumora::GridNav {

class GridPath {
 public:
  GridPath(Cell* s, Cell* t, std::vector<Cell*> cs);

  // Whether one of the route's legs (or its only cell) meets the rectangle.
  bool DetailedOverlaps(Engine::RectInt other, bool includeTouch) const;
  void Invalidate() { isInvalid_ = true; }
  bool IsInvalid() const { return isInvalid_; }

  Cell* start;
  Cell* target;
  std::vector<Cell*> cells;
  std::vector<Cell*> optimizedCells;
  // From the least to the greatest corner coordinates: differences, not counts of cells.
  Engine::RectInt bounds;

 private:
  bool isInvalid_ = false;
};

}  // namespace Lumora::GridNav

/*
 * Walks grid segments with integer error terms inside coroutines, so a cell is computed only when
 * the reader asks for it.
 */
#include "framework/util/bresenham.h"

#include <cmath>
#include <cstdlib>

namespace Lumora::Bresenham {

using Engine::Vector2Int;

namespace {
// dy is held negative, so err = dx + dy balances the two axes, and one pass may step x, y or both.
// From (0,0) to (3,1) err starts at 2 and the cells are (0,0), (1,0), (2,1), (3,1).
Engine::Generator<Vector2Int> Line(Vector2Int from, Vector2Int to) {
  const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx + dy, x = from.x, y = from.y;
  while (true) {
    co_yield Vector2Int(x, y);
    if (x == to.x && y == to.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

Engine::Generator<Vector2Int> LineAA(Vector2Int from, Vector2Int to) {
  const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  const int dy = std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int err = dx - dy;
  // The band, in units of the error term, within which a neighbour still takes some shade.
  const int ed = dx + dy == 0 ? 1 : int(std::sqrt(float(dx) * float(dx) + float(dy) * float(dy)));
  int x = from.x, y = from.y;
  while (true) {
    co_yield Vector2Int(x, y);
    // Both tests use the error and column from before any step, so the second neighbour is placed
    // beside the cell just yielded even when x has moved on. From (0,0) to (2,1) the band is 2 and
    // the cells are (0,0), (1,0), (1,1), (2,1).
    const int e2 = err, x2 = x;
    if (2 * e2 >= -dx) {
      if (x == to.x) break;
      if (e2 + dy < ed) co_yield Vector2Int(x, y + sy);
      err -= dy;
      x += sx;
    }
    if (2 * e2 <= dy) {
      if (y == to.y) break;
      if (dx - e2 < ed) co_yield Vector2Int(x2 + sx, y);
      err += dx;
      y += sy;
    }
  }
}
}  // namespace

Engine::LazySequence<Vector2Int> SegmentCoordinates(Vector2Int from, Vector2Int to) {
  return Engine::LazySequence<Vector2Int>::Of(&Line, from, to);
}

Engine::LazySequence<Vector2Int> SegmentCoordinatesAA(Vector2Int from, Vector2Int to) {
  return Engine::LazySequence<Vector2Int>::Of(&LineAA, from, to);
}

}  // namespace Lumora::Bresenham

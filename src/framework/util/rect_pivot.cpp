/*
 * Turns a pivot into a side, a step, a fraction or a point by arithmetic on its row-by-row number;
 * RectPosition scales what NormalizedPosition derives from Position.
 */
#include "framework/util/rect_pivot.h"

namespace Lumora::RectPivotsExt {

namespace {
bool Known(RectPivot pivot) { return int(pivot) >= 1 && int(pivot) <= 9; }
}  // namespace

Side8 GetSide8(RectPivot pivot) {
  // Ordered by pivot number, not by Side8's clockwise numbers, so Center, fifth, meets None.
  static constexpr Side8 sides[] = {Side8::TopLeft,    Side8::Top,    Side8::TopRight,
                                    Side8::Left,       Side8::None,   Side8::Right,
                                    Side8::BottomLeft, Side8::Bottom, Side8::BottomRight};
  return Known(pivot) ? sides[int(pivot) - 1] : Side8::None;
}

Engine::Vector2 Position(RectPivot pivot) {
  if (!Known(pivot)) return {0.0f, 0.0f};
  // Pivots run left to right, then top to bottom.
  const int i = int(pivot) - 1;
  // BotLeft is 7, so i is 6: x = 6 % 3 - 1 = -1 and y = 1 - 6 / 3 = -1.
  return {float(i % 3 - 1), float(1 - i / 3)};
}

Engine::Vector2 NormalizedPosition(RectPivot pivot) {
  return (Position(pivot) + Engine::Vector2(1.0f, 1.0f)) * 0.5f;
}

Engine::Vector2 RectPosition(RectPivot pivot, const Engine::Rect& rect) {
  const Engine::Vector2 n = NormalizedPosition(pivot);
  return {rect.xMin() + rect.width * n.x, rect.yMin() + rect.height * n.y};
}

}  // namespace Lumora::RectPivotsExt

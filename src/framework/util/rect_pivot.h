#pragma once
// The nine anchor points of a rectangle (corners, edge middles and centre) and where each lies,
// as a step (-1, 0, 1), as a fraction (0, 0.5, 1) and as a point of a given rectangle.

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/util/sides.h"

namespace Lumora {

enum class RectPivot : int {
  TopLeft = 1,
  TopMid = 2,
  TopRight = 3,
  MidLeft = 4,
  Center = 5,
  MidRight = 6,
  BotLeft = 7,
  BotMid = 8,
  BotRight = 9,
};

namespace RectPivotsExt {
inline constexpr RectPivot AllPivots[] = {
    RectPivot::TopLeft, RectPivot::TopMid, RectPivot::TopRight,
    RectPivot::MidLeft, RectPivot::Center, RectPivot::MidRight,
    RectPivot::BotLeft, RectPivot::BotMid, RectPivot::BotRight};
Side8 GetSide8(RectPivot pivot);
// x and y each -1, 0 or 1, y up; (0, 0) for any other value.
Engine::Vector2 Position(RectPivot pivot);
// Each axis 0, 0.5 or 1; (0.5, 0.5) for any other value.
Engine::Vector2 NormalizedPosition(RectPivot pivot);
Engine::Vector2 RectPosition(RectPivot pivot, const Engine::Rect& rect);
}  // namespace RectPivotsExt

}  // namespace Lumora

#pragma once
// Four-sided padding of a rectangle: bottom and left move its minimum corner, top and right its
// maximum corner.

#include "engine/base/rect.h"

namespace Lumora {

struct Padding {
  float top = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  float right = 0.0f;

  constexpr Padding() = default;
  // v on top and bottom, h on left and right.
  constexpr Padding(float v, float h) : top(v), bottom(v), left(h), right(h) {}
  constexpr Padding(float top, float bottom, float left, float right)
      : top(top), bottom(bottom), left(left), right(right) {}
  // The padding that insets b to a.
  Padding(const Engine::Rect& a, const Engine::Rect& b)
      : top(b.yMax() - a.yMax()),
        bottom(a.yMin() - b.yMin()),
        left(a.xMin() - b.xMin()),
        right(b.xMax() - a.xMax()) {}

  float Vert() const { return top + bottom; }
  float Horz() const { return left + right; }
  // Width and height may turn negative when the padding is larger than the rectangle.
  Engine::Rect InsetRect(const Engine::Rect& rect) const { return Apply(rect, 1.0f); }
  Engine::Rect OutsetRect(const Engine::Rect& rect) const { return Apply(rect, -1.0f); }

 private:
  Engine::Rect Apply(const Engine::Rect& rect, float m) const {
    if (top == 0 && bottom == 0 && left == 0 && right == 0) return rect;
    return Engine::Rect::MinMaxRect(rect.xMin() + left * m, rect.yMin() + bottom * m,
                                    rect.xMax() - right * m, rect.yMax() - top * m);
  }
};

}  // namespace Lumora

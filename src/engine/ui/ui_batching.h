#pragma once
// Orders a canvas's pieces for drawing so that pieces sharing a material sit together: a piece
// may move ahead of an earlier one only when the two do not overlap on screen, so what is seen
// is the same as drawing in hierarchy order, in far fewer draws.

#include <cstddef>
#include <vector>

#include "engine/base/rect.h"

namespace Engine {

class Material;

namespace UiBatching {

struct Piece {
  const Material* material = nullptr;
  Rect bounds;  // on screen
};

// The pieces' indices in drawing order.
std::vector<std::size_t> Order(const std::vector<Piece>& pieces);

}  // namespace UiBatching
}  // namespace Engine

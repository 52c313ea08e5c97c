#pragma once
// Constrained triangulation of a polygon with holes: the boundary's inside is covered, the holes
// are left empty, and every triangle runs counter-clockwise (x right, y up) over vertices that
// triangles share by index. The input is repaired first, so a loop that touches or crosses
// itself still triangulates.

#include <array>
#include <vector>

#include "engine/base/vector.h"

namespace Lumora {

struct Triangulation {
  struct Vertex {
    double x = 0, y = 0;
  };
  std::vector<Vertex> vertices;  // in the order the triangles first use them
  std::vector<std::array<int, 3>> triangles;
};

// An outer loop with fewer than three points, or one that encloses no area, gives an empty
// triangulation. A loop is closed from its last point back to its first.
Triangulation TriangulatePolygon(const std::vector<Engine::Vector2>& outer,
                                 const std::vector<std::vector<Engine::Vector2>>& holes);

}  // namespace Lumora

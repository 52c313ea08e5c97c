#pragma once
// The triangles that one widget draws, in its own rectangle's space, before the canvas moves them
// to the screen, clips them to masks and batches them with its neighbours.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine {

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;  // triples

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int Add(UiVertex v) {
    vertices.push_back(v);
    return int(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // A rectangle with the uv rectangle stretched over it.
  void AddQuad(const Rect& position, const Rect& uv, Color color);
};

namespace UiClip {

// The part of a convex polygon inside the rectangle (Sutherland-Hodgman), uv and colour
// interpolated along the cut edges.
std::vector<UiVertex> ClipPolygon(std::vector<UiVertex> polygon, const Rect& clip);

}  // namespace UiClip
}  // namespace Engine

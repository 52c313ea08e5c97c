#pragma once
// One frame's work for the renderer: the cameras, the lights and every draw, as plain values that
// point at meshes and materials owned elsewhere for the length of the frame.

#include <cstdint>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace Engine {

class Mesh;
class Material;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Matrix4x4 matrix = Matrix4x4::identity;  // local to world
  // Transparent draws sort by layer, then order, then distance; opaque ones only by distance.
  int sortingLayer = 0;
  int sortingOrder = 0;
  int layer = 0;  // 0 to 31, matched against each camera's culling mask
  // Placed in screen pixels, so only a screen overlay camera draws it: through a world camera
  // its pixel coordinates would be metres, and it would loom over the scene near the origin.
  bool screenSpace = false;
};

struct Frame {
  std::vector<Camera> cameras;
  Lighting lighting;
  std::vector<DrawItem> items;
};

// What the renderer did in the last frame, over all cameras.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int vertices = 0;
  int batchedDraws = 0;  // items merged into a dynamic batch instead of a draw of their own
  int culled = 0;        // items outside every camera's mask or view
};

}  // namespace Engine

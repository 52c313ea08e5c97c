#pragma once
// Copies sub-meshes into one mesh in world space, for the dynamic batches of each frame and the
// static batches built once at load.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/matrix.h"

namespace Engine {

class Mesh;

struct MeshPart {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 matrix;
  // Multiplies the part's vertex colours, so that draws whose materials differ only in their
  // main colour can share one.
  Color tint = Color::white;
};

// Replaces target's contents with the parts, one sub-mesh, in the parts' order. Arrays that
// only some parts have are filled in for the others: white colours, zero uv and normals. A
// mirroring matrix reverses its part's triangles, so that front faces stay clockwise.
void MergeMeshes(const std::vector<MeshPart>& parts, Mesh& target);

}  // namespace Engine

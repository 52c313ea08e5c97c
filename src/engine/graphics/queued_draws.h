#pragma once
// Meshes drawn for one frame without a renderer component: code queues a mesh with its
// material and placement during the frame, and the frame built in that same frame draws it.
// A queued draw that no frame took by the end of its frame is dropped.

#include <memory>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Material;
class Mesh;

namespace Graphics {

// Every sub-mesh with the one material; the layer is matched against the cameras' masks.
void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
              std::shared_ptr<const Material> material, int layer = 0);

}  // namespace Graphics

namespace QueuedDraws {

// The draws queued in the current frame, appended to a frame being built.
void AppendItems(std::vector<DrawItem>& items);
int Count();
void Reset();

}  // namespace QueuedDraws

}  // namespace Engine

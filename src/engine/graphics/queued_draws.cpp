/*
 * Holds one-off draws in a process-wide queue, each stamped with the frame count at which it was
 * queued. Adding, appending and counting first erase the entries of other frames, so no
 * end-of-frame callback is needed.
 */
#include "engine/graphics/queued_draws.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

struct Queued {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  Matrix4x4 matrix;
  int layer = 0;
  long frame = 0;
};

// Kept until a later frame queues or builds, so the meshes outlive the frame that draws them.
std::vector<Queued>& Queue() {
  static std::vector<Queued> queue;
  return queue;
}

void DropOld() {
  const long now = Time::FrameCount();
  std::erase_if(Queue(), [now](const Queued& q) { return q.frame != now; });
}

}  // namespace

void Graphics::DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                        std::shared_ptr<const Material> material, int layer) {
  // A draw without a mesh or material is ignored, so AppendItems can dereference both.
  if (!mesh || !material) return;
  DropOld();
  Queue().push_back({std::move(mesh), std::move(material), matrix, layer, Time::FrameCount()});
}

void QueuedDraws::AppendItems(std::vector<DrawItem>& items) {
  DropOld();
  for (const Queued& q : Queue()) {
    for (int s = 0; s < q.mesh->SubMeshCount(); s++) {
      DrawItem item;
      // The items hold raw pointers; the queue's shared pointers keep them valid until a later
      // frame's DropOld or a Reset.
      item.mesh = q.mesh.get();
      item.subMesh = s;
      item.material = q.material.get();
      item.matrix = q.matrix;
      item.layer = q.layer;
      items.push_back(item);
    }
  }
}

int QueuedDraws::Count() {
  DropOld();
  return int(Queue().size());
}

void QueuedDraws::Reset() { Queue().clear(); }

}  // namespace Engine

#pragma once
// Rigs the skinned mesh on its object to a chain of bones stacked up the mesh's height, so that a
// tall shape (a stalk, a tail, a gummy worm) bends along its length: each vertex follows the bone
// whose pivot lies nearest below it, and near a pivot the two bones around it share the vertex.

#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Lumora {

class BoneChainRig : public Engine::Component {
 public:
  // From the bottom up; their heights are read in the renderer's space when rigging.
  std::vector<Engine::Ref<Engine::Transform>> bones;
  // How far above and below a pivot its two bones share a vertex.
  float blendHeight = 0.08f;

  // Weighs every vertex of the renderer's mesh to the bones as they stand now, and gives the
  // renderer its own rigged copy of the mesh. Without a skinned renderer or a mesh, nothing.
  void Rig();
  // The weight of bone `index` for a vertex at `height`, given the bones' pivot heights; the
  // weights of all bones add up to 1.
  static float WeightAt(const std::vector<float>& pivots, int index, float height, float blend);

  static void Describe(Engine::TypeBuilder<BoneChainRig>& type);

 protected:
  // Rigged once, while the bones still stand in their rest pose.
  void OnCreate() override { Rig(); }
};

}  // namespace Lumora

#include "framework/graphics/bone_chain_rig.h"

#include <algorithm>
#include <memory>

#include "engine/base/mathf.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/tools/rigging_utils.h"

using namespace Engine;

namespace Lumora {
namespace {

// 0 well below the pivot, 1 well above it, easing in between.
float Above(float pivot, float height, float blend) {
  if (blend <= 0) return height >= pivot ? 1.0f : 0.0f;
  const float t = (height - (pivot - blend)) / (2 * blend);
  return Mathf::SmoothStep(0, 1, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

float BoneChainRig::WeightAt(const std::vector<float>& pivots, int index, float height,
                             float blend) {
  // Bone i holds what is above its own pivot and not yet above the next one; the first bone
  // also holds everything below the chain.
  const std::size_t i = std::size_t(index);
  const float from = index == 0 ? 1.0f : Above(pivots[i], height, blend);
  const float to = i + 1 < pivots.size() ? Above(pivots[i + 1], height, blend) : 0.0f;
  return std::max(from - to, 0.0f);
}

void BoneChainRig::Rig() {
  auto* smr = Owner().GetComponent<SkinnedMeshRenderer>();
  if (!smr || !smr->sharedMesh) return;
  const Transform& space = smr->GetTransform();
  std::vector<Transform*> chain;
  std::vector<float> pivots;
  for (const auto& bone : bones) {
    if (!bone) continue;
    chain.push_back(bone.Get());
    pivots.push_back(space.InverseTransformPoint(bone->position()).y);
  }

  const auto mesh = std::make_shared<Mesh>(*smr->sharedMesh);
  RiggingUtils::VertexRigData data;
  const std::vector<Vector3>& vertices = mesh->Vertices();
  for (int v = 0; v < int(vertices.size()); ++v) {
    for (int b = 0; b < int(chain.size()); ++b) {
      const float weight = WeightAt(pivots, b, vertices[std::size_t(v)].y, blendHeight);
      if (weight > 0) data.AddInfluence(v, chain[std::size_t(b)], weight);
    }
    // Heaviest first, so that when blends overlap the four slots go to the bones that matter.
    data.TrimInfluences(v);
    data.NormalizeInfluences(v);
  }
  RiggingUtils::Rig(*smr, *mesh, data);
  smr->sharedMesh = mesh;
}

void BoneChainRig::Describe(TypeBuilder<BoneChainRig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("bones", &BoneChainRig::bones)
      .Field("blendHeight", &BoneChainRig::blendHeight)
      .Method("Rig", &BoneChainRig::Rig);
}

}  // namespace Lumora

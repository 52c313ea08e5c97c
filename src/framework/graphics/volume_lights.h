#pragma once
// Bakes the volume lights under a root into one 8-bit volume texture: the world box around all
// lights is cut into voxels, and each voxel keeps the clamped sum of the lights' values at its
// centre. A bake covers the whole box or only the voxels of a sub-box.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/matrix.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"

namespace Engine {
class SceneObject;
class Texture3D;
class Transform;
}  // namespace Engine

namespace Lumora {

class AVolLight;

// A baked map for rendering to sample, with what it needs to place it in the world.
class VolumeLightData : public Engine::DataAsset {
 public:
  std::shared_ptr<Engine::Texture3D> lightsMap;
  std::vector<Engine::Vector3> inverseTransformedCorners;
  Engine::Matrix4x4 intermediateTransformation = Engine::Matrix4x4::identity;
  static void Describe(Engine::TypeBuilder<VolumeLightData>& type);
};

class VolumeLights : public Engine::Component {
 public:
  Engine::Vector3 voxelSize{0.15f, 0.15f, 0.15f};
  // Objects stand for their transforms.
  Engine::Ref<Engine::SceneObject> targetTransform;
  Engine::Ref<Engine::SceneObject> targetLightsRoot;
  std::shared_ptr<VolumeLightData> targetData;

  // Above this many voxels, only voxels inside the merged light boxes are evaluated.
  static constexpr int kMergeFromVoxels = 100000;

  Engine::Transform& LightsRoot();
  std::vector<AVolLight*> GetLights();
  void PreCalculate(std::vector<AVolLight*>& lights,
                    Engine::OrderedDictionary<AVolLight*, Engine::Bounds>& lightsBounds,
                    Engine::Bounds& bounds, Engine::Vector3Int& res);
  static void CalculateSubRes(const Engine::Bounds& bounds, Engine::Vector3Int res,
                              const Engine::Bounds& subBounds, Engine::Vector3Int& minCoords,
                              Engine::Vector3Int& maxCoords, Engine::Vector3Int& subRes);
  // Makes or replaces tex when its size is not the grid's. Voxels of the range that no light
  // box reaches are written 0, so a light that moved leaves nothing behind.
  void Bake(std::shared_ptr<Engine::Texture3D>& tex, Engine::Bounds& bounds,
            std::optional<Engine::Bounds> boundsToUpdate = {},
            const std::function<void(int, float)>& onBakeProgress = {});

  static void Describe(Engine::TypeBuilder<VolumeLights>& type);
};

}  // namespace Lumora

/*
 * Bakes the lights below a root object into a 3D texture with one byte per voxel. Bake gathers the
 * enabled lights and their world boxes, takes the union as the baked volume, derives the grid from
 * voxelSize, and then sums the lights at each voxel centre. With boundsToUpdate it recomputes only
 * the voxels that area touches and keeps the other bytes. Large grids first get a coarse list of
 * merged boxes, so that empty space is passed over quickly.
 */
#include "framework/graphics/volume_lights.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/texture_3d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/graphics/vol_lights.h"
#include "framework/tools/debug_utils.h"
#include "framework/util/box_extensions.h"
#include "framework/util/math_3d_utils.h"
#include "framework/util/math_utils.h"
#include "framework/util/vector_extensions.h"

using namespace Engine;

namespace Lumora {

Transform& VolumeLights::LightsRoot() {
  return targetLightsRoot ? targetLightsRoot->GetTransform() : Owner().GetTransform();
}

std::vector<AVolLight*> VolumeLights::GetLights() {
  std::vector<AVolLight*> lights;
  for (AVolLight* l : LightsRoot().Owner().GetComponentsInChildren<AVolLight>(false)) {
    // A light whose own component is switched off is dropped here, so it adds neither to the sum
    // nor to the size of the volume.
    if (l->IsActiveAndEnabled()) lights.push_back(l);
  }
  return lights;
}

void VolumeLights::PreCalculate(std::vector<AVolLight*>& lights,
                                OrderedDictionary<AVolLight*, Bounds>& lightsBounds, Bounds& bounds,
                                Vector3Int& res) {
  lights = GetLights();
  lightsBounds = {};
  std::vector<Bounds> boxes;
  for (AVolLight* l : lights) {
    lightsBounds.Set(l, l->GetWorldBounds());
    boxes.push_back(lightsBounds.At(l));
  }
  bounds = Math3DUtils::UnionBounds(boxes);
  res = Vector3Int(1, 1, 1);
  if (voxelSize.sqrMagnitude() > 0) {
    Vector3 n = MathExtensions::Divide(bounds.size(), voxelSize);
    // An axis of zero voxel size, or a box without size, takes a single voxel.
    for (int a = 0; a < 3; a++) {
      // Rounding up stretches the grid to fit the box exactly: a side of 10 with a voxel size of 4
      // gives 3 voxels of about 3.33 each, so real voxels can be smaller than voxelSize but not
      // larger where this applies.
      if (std::isfinite(n[a]) && n[a] >= 1) res[a] = int(std::ceil(n[a]));
    }
  }
}

void VolumeLights::CalculateSubRes(const Bounds& bounds, Vector3Int res, const Bounds& subBounds,
                                   Vector3Int& minCoords, Vector3Int& maxCoords,
                                   Vector3Int& subRes) {
  Vector3 lo = MathExtensions::InnerInverseLerp(bounds, subBounds.min(), true);
  Vector3 hi = MathExtensions::InnerInverseLerp(bounds, subBounds.max(), true);
  // The low side rounds down and the high side up, so voxels that are only partly touched are
  // included. With res 10 and fractions 0.23 to 0.58 the range is 2 to 6, with maxCoords
  // exclusive, and subRes is 4.
  for (int a = 0; a < 3; a++) {
    minCoords[a] = int(std::floor(lo[a] * float(res[a])));
    maxCoords[a] = int(std::ceil(hi[a] * float(res[a])));
    subRes[a] = maxCoords[a] - minCoords[a];
  }
}

void VolumeLights::Bake(std::shared_ptr<Texture3D>& tex, Bounds& bounds,
                        std::optional<Bounds> boundsToUpdate,
                        const std::function<void(int, float)>& onBakeProgress) {
  std::vector<AVolLight*> lights;
  OrderedDictionary<AVolLight*, Bounds> lightsBounds;
  Vector3Int res;
  // bounds is an output: whatever the caller passed in is replaced by the union of the current
  // light boxes.
  PreCalculate(lights, lightsBounds, bounds, res);
  const Bounds sub = boundsToUpdate.value_or(bounds);
  std::vector<std::pair<AVolLight*, Bounds>> active;
  for (const auto& [light, box] : lightsBounds) {
    // Lights whose box does not meet the updated area cannot add to its voxels, so the inner loop
    // need not test them.
    if (box.Intersects(sub)) active.push_back({light, box});
  }
  Vector3Int minC, maxC, subRes;
  CalculateSubRes(bounds, res, sub, minC, maxC, subRes);
  const int total = subRes.x * subRes.y * subRes.z;
  const long texels = long(res.x) * res.y * res.z;
  // A texture of the right size is reused and changed in place, so others who hold it see the new
  // bake; otherwise the caller's pointer is replaced by a new texture.
  if (!tex || tex->Width() != res.x || tex->Height() != res.y || tex->Depth() != res.z) {
    tex = std::make_shared<Texture3D>(res.x, res.y, res.z);
    tex->SetFilter(FilterMode::Bilinear);
    tex->SetWrap(TextureWrapMode::Clamp);
  }
  std::optional<std::vector<Bounds>> merged;
  if (texels >= kMergeFromVoxels) {
    merged.emplace();
    merged->reserve(10);
    for (const auto& [light, box] : lightsBounds) {
      // Each box joins the first merged box it meets or starts a new one. Merged boxes may grow
      // into each other and are not joined again; that does no harm, since they only answer
      // whether a point lies in at least one of them.
      auto hit = std::find_if(merged->begin(), merged->end(),
                              [&](const Bounds& m) { return m.Intersects(box); });
      if (hit != merged->end()) {
        hit->Encapsulate(box);
      } else {
        merged->push_back(box);
      }
    }
    for (const Bounds& m : *merged) {
      DebugUtils::DrawWireCube(m.center, m.size(), Color(1, 0, 0, 1), 10, true);
    }
  }
  // Starting from the current bytes is what keeps the voxels outside the updated area during a
  // partial bake.
  std::vector<std::uint8_t> data = tex->GetPixels();
  int k = 0;
  for (int z = minC.z; z < maxC.z; z++) {
    for (int y = minC.y; y < maxC.y; y++) {
      for (int x = minC.x; x < maxC.x; x++, k++) {
        // The half step samples voxel centres: with 4 voxels along x, the first lies at 0.125 of
        // the box.
        Vector3 pos = MathExtensions::InnerLerp(bounds, (float(x) + 0.5f) / float(res.x),
                                                (float(y) + 0.5f) / float(res.y),
                                                (float(z) + 0.5f) / float(res.z));
        // x runs fastest, then y, then z: in a 4 by 3 by 2 grid, voxel (1, 2, 1) is at 1 + (2 + 1
        // * 3) * 4 = 21.
        const std::size_t index =
            std::size_t(x) +
            (std::size_t(y) + std::size_t(z) * std::size_t(res.y)) * std::size_t(res.x);
        // Each light's box lies within some merged box, so a point outside all of them gets no
        // light. Skipped voxels still advance k but are not reported as progress.
        if (merged && std::none_of(merged->begin(), merged->end(),
                                   [&](const Bounds& m) { return m.Contains(pos); })) {
          data[index] = 0;  // no light reaches it; nothing of an earlier bake may stay
          continue;
        }
        float v = 0;
        for (const auto& [light, box] : active) {
          // The box test saves the costlier GetValue call for points the light cannot reach.
          if (box.Contains(pos)) v += light->GetValue(pos);
        }
        // Overlapping lights add up and may pass 1, which would not fit the byte once scaled by
        // 255. A sum of 0.5 becomes 127.5 and is stored as 128, the even neighbour.
        v = std::clamp(v, 0.0f, 1.0f);
        data[index] = std::uint8_t(Mathf::RoundHalfEven(double(v) * 255));
        if (onBakeProgress) onBakeProgress(k, total > 0 ? float(k) / float(total) : 1.0f);
      }
    }
  }
  // The loop reports k before it reaches total, and skipped voxels report nothing, so this call is
  // what guarantees a final progress of 1. It comes before the texture receives the new data.
  if (onBakeProgress) onBakeProgress(total, 1);
  tex->SetPixels(data);
  tex->Apply();
}

void VolumeLightData::Describe(TypeBuilder<VolumeLightData>& type) {
  type.Base<DataAsset>()
      .Constructor<>()
      .Field("lightsMap", &VolumeLightData::lightsMap)
      .Field("inverseTransformedCorners", &VolumeLightData::inverseTransformedCorners)
      .Field("intermediateTransformation", &VolumeLightData::intermediateTransformation);
}

void VolumeLights::Describe(TypeBuilder<VolumeLights>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("voxelSize", &VolumeLights::voxelSize)
      .Field("targetTransform", &VolumeLights::targetTransform)
      .Field("targetLightsRoot", &VolumeLights::targetLightsRoot)
      .Field("targetData", &VolumeLights::targetData);
}

}  // namespace Lumora

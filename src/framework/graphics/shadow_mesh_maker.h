#pragma once
// A cheap, static blob shadow: the meshes of chosen objects are projected along the light onto
// a level plane through this object, rasterised into a square grid, turned back into polygons
// and shown as one flat mesh just above the plane. Baked on start when asked, or on Bake.

#include <memory>
#include <vector>

#include "engine/base/plane.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/util/array_2d.h"

namespace Engine {
class Mesh;
class MeshFilter;
class SceneObject;
}  // namespace Engine

namespace Lumora {

class ShadowMeshMaker : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::SceneObject>> targets;
  int resolution = 128;
  Engine::Vector3 offset{0, 0.05f, 0};
  bool bakeOnStart = false;
  bool disableOriginalCastShadow = true;

  Engine::MeshFilter* MF();
  const std::shared_ptr<Engine::Mesh>& BakedMesh() const { return bakedMesh_; }
  void SetBakedMesh(std::shared_ptr<Engine::Mesh> mesh) { bakedMesh_ = std::move(mesh); }

  // Along the forward axis of the scene's first light, or (1, -1, 1) without one.
  void Bake();
  void Bake(Engine::Vector3 dir);
  void ClearBaked();

  static void Describe(Engine::TypeBuilder<ShadowMeshMaker>& type);

 protected:
  void OnReset() override;
  void OnStart() override;
  void OnDestroy() override { ClearBaked(); }

 private:
  ObjectExtensions::Slot<Engine::MeshFilter> _mf;
  std::shared_ptr<Engine::Mesh> bakedMesh_;
};

namespace ShadowMeshMakerUtils {

std::shared_ptr<Engine::Mesh> Bake(ShadowMeshMaker& maker, int resolution,
                                   Engine::Vector3 direction, const Engine::Plane& plane,
                                   const std::vector<Engine::MeshFilter*>& mfs);
// Appends one mesh's triangles, its vertices in world space moved onto the plane.
void Bake(Engine::Vector3 direction, const Engine::Plane& plane, Engine::MeshFilter& mf,
          std::vector<Engine::Vector3>& verts, std::vector<int>& tris);
// Moves the point along the direction onto the plane, forwards or backwards; a direction
// parallel to the plane leaves it.
Engine::Vector3 Project(Engine::Vector3 worldVert, Engine::Vector3 direction,
                        const Engine::Plane& plane);
void FindHull(const std::vector<Engine::Vector3>& verts, const std::vector<int>& tris,
              int resolution, const Engine::Plane& plane, std::vector<Engine::Vector3>& newVerts,
              std::vector<int>& newTris);
// True (carved) for every cell that no triangle's sample covers.
Array2D<bool> FlatMeshToCarvedGrid(int resolution, const std::vector<Engine::Vector2>& xyVerts,
                                   Engine::Rect rect, const std::vector<int>& tris);

}  // namespace ShadowMeshMakerUtils

// Switches real-time shadows off for a whole object tree when it loads.
class DisableShadowCasting : public Engine::Component {
 public:
  bool disableShadowReceiving = false;
  void DoDisable();
  static void Describe(Engine::TypeBuilder<DisableShadowCasting>& type);

 protected:
  void OnLoaded() override { DoDisable(); }
};

// A marker that other code looks for; it does nothing itself.
class ShadowMeshDrawAgent : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<ShadowMeshDrawAgent>& type);
};

}  // namespace Lumora

#pragma once
// A collider of arbitrary triangles, for static ground and walls: rays and bodies meet the
// triangles from either side. The triangles come as a shared collision mesh, which code builds
// from a drawn mesh and may hand to several colliders. It is meant for colliders without a
// body: the physics library does not move triangle shapes as dynamic bodies. Line casts are the
// segment form of a ray query.

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Engine {

struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // index triples
};

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  // Null, or a mesh without triangles, leaves a collider that nothing meets.
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);

  static void Describe(TypeBuilder<MeshCollider>& type);

 protected:
  void BuildShape(PhysicsDetail::ShapeBuild& build, Vector3 scale) const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

namespace Physics {

// The nearest hit on the segment from start to end.
bool Linecast(Vector3 start, Vector3 end, int layerMask = LayerMask::kDefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo,
              int layerMask = LayerMask::kDefaultRaycastLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

}  // namespace Engine

/*
 * Builds the triangle shape of a mesh collider and answers line casts through the ray query.
 * BuildShape copies the scaled corners into triangles that the shape itself owns, so a built shape
 * does not read the shared mesh again.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/world_3d.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

using PhysicsDetail::ShapeBuild;
using PhysicsDetail::ToBt;

namespace {

// The triangle shape reads its triangles from outside; this one keeps them with it.
class OwnedTriangleShape : public btBvhTriangleMeshShape {
 public:
  // The base is built first, from the raw pointer, while the parameter still owns the triangles;
  // only then does ownership pass to the member.
  explicit OwnedTriangleShape(std::unique_ptr<btTriangleMesh> triangles)
      : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {}

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::BuildShape(ShapeBuild& build, Vector3 scale) const {
  auto triangles = std::make_unique<btTriangleMesh>();
  if (mesh_) {
    const auto& v = mesh_->vertices;
    const auto& t = mesh_->triangles;
    // An incomplete triple at the end is left out: 7 indices give two triangles. An index outside
    // the vertices, negative ones included, makes at() throw std::out_of_range.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      triangles->addTriangle(ToBt(Vector3::Scale(v.at(std::size_t(t[i])), scale)),
                             ToBt(Vector3::Scale(v.at(std::size_t(t[i + 1])), scale)),
                             ToBt(Vector3::Scale(v.at(std::size_t(t[i + 2])), scale)));
    }
  }
  if (triangles->getNumTriangles() == 0) {
    // The triangle shape cannot be empty; an empty compound meets nothing.
    build.shape = std::make_unique<btCompoundShape>();
    return;
  }
  build.shape = std::make_unique<OwnedTriangleShape>(std::move(triangles));
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Constructor<>();
}

namespace Physics {

bool Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, triggers);
}

bool Linecast(Vector3 start, Vector3 end, RaycastHit& hitInfo, int layerMask,
              QueryTriggerInteraction triggers) {
  Vector3 d = end - start;
  float length = d.magnitude();
  hitInfo = RaycastHit{};
  // Written as a negation so that a NaN length is refused too. The hit is already cleared, so the
  // caller sees no old result.
  if (!(length > 1e-5f)) return false;
  return Raycast(Ray(start, d), hitInfo, length, layerMask, triggers);
}

}  // namespace Physics

}  // namespace Engine

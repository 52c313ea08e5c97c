#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics_fixture.h"

namespace PhysicsTesting {
namespace {

// A square of two triangles in the x-z plane, from (-1, 0, -1) to (1, 0, 1).
std::shared_ptr<CollisionMesh> Floor() {
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

TEST_F(PhysicsTest, RaysAndLineCastsMeetAMeshColliderFromEitherSide) {
  auto& floor = Place<MeshCollider>("floor", {0, 1, 0});
  floor.SetSharedMesh(Floor());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 5, 0.5f}, Vector3::down), hit));
  EXPECT_EQ(hit.collider.Get(), &floor);
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_TRUE(Physics::Raycast(Ray({0.5f, -5, 0.5f}, Vector3::up), hit));
  EXPECT_FALSE(Physics::Raycast(Ray({3, 5, 0}, Vector3::down), hit));  // beside the square

  EXPECT_TRUE(Physics::Linecast({0, 3, 0}, {0, 0, 0}, hit));
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {0, 1.5f, 0}));  // stops short
  EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {0, 3, 0}));     // no length

  // Scaled with its object; and a new mesh replaces the shape.
  floor.Owner().GetTransform().SetLocalScale({3, 1, 3});
  EXPECT_TRUE(Physics::Raycast(Ray({2.5f, 5, 0}, Vector3::down), hit));
  floor.SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, Vector3::down), hit));
}

}  // namespace
}  // namespace PhysicsTesting

/*
 * Builds objects from JSON templates written into a test content root, then lets the physics run
 * and checks that the settings read from the text shaped the motion. Type registration and the
 * content root come first, because the templates name their components and members as strings. A
 * second test covers the table of layer names that masks are made from.
 */
#include "engine/base/files.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"

namespace PhysicsTesting {
namespace {

TEST_F(PhysicsTest, ContentBuildsBodiesAndCollidersByMemberNames) {
  SceneTypes::RegisterTypes();
  PhysicsTypes::RegisterTypes();
  Resources::SetContentRoot(DataPaths::InData("content"));
  ASSERT_TRUE(WriteFileAtomic(Resources::ContentRoot() / "templates/piece.json", R"({
    "name": "Piece",
    "transform": {"localPosition": {"x": 0, "y": 10, "z": 0}},
    "components": [
      {"type": "Rigidbody2D", "mass": 3, "gravityScale": 0.5, "constraints": "FreezeRotation"},
      {"type": "CircleCollider2D", "radius": 2, "offset": {"x": 0, "y": 1}}
    ]})")
                  .ok());
  ASSERT_TRUE(WriteFileAtomic(Resources::ContentRoot() / "templates/cup.json", R"({
    "name": "Cup",
    "components": [
      {"type": "EdgeCollider2D", "points": [{"x": -5, "y": 0}, {"x": 5, "y": 0}]},
      {"type": "BoxCollider", "size": {"x": 4, "y": 4, "z": 4}, "isTrigger": true}
    ]})")
                  .ok());
  SceneObject& piece = InstantiateTemplate("piece");
  InstantiateTemplate("cup");
  // Set before the copy is made: a copied speed of 3 would lift the copy by 3 * 3 = 9 units over
  // the run, far outside the 0.5 tolerance below.
  piece.GetComponent<Rigidbody2D>()->SetVelocity({0, 3});
  // A copy has the settings and shapes, but not the motion, of the original.
  SceneObject& copy = Instantiate(piece);
  copy.GetTransform().SetPosition({20, 10, 0});

  auto* body = piece.GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass(), 3);
  EXPECT_TRUE(body->freezeRotation());
  RunSeconds(3);
  // The circle's centre is 1 above the transform and its radius is 2, so over an edge at y = 0 the
  // transform stops at 2 - 1 = 1.
  EXPECT_NEAR(piece.GetTransform().position().y, 1, 0.05f);  // the circle rests on the edge
  auto* copied = copy.GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(copied->mass(), 3);
  // At x = 20 the copy is beyond the edge's end at x = 5, so it falls freely under half gravity.
  EXPECT_NEAR(copy.GetTransform().position().y, 10 - 0.5f * 9.81f * 0.5f * 9, 0.5f);
  EXPECT_NEAR(Physics2D::Raycast({20, 50}, Vector2::down).point.y,
              copy.GetTransform().position().y + 3, 1e-3f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, Vector3::forward), hit));
  // The trigger box is 4 deep, so its front is at z = -2, 8 from the origin.
  EXPECT_NEAR(hit.distance, 8, 3e-3f);

  const Type* masks = TypeRegistry::Instance().Find("Engine.LayerMask");
  ASSERT_NE(masks, nullptr);
  EXPECT_EQ(
      masks->FindMember("NameToLayer")->Invoke(Value(), {Value::From(std::string("UI"))}).As<int>(),
      5);
  Resources::Reset();
}

TEST_F(PhysicsTest, LayerNamesMakeMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoRaycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Balloons"), -1);
  LayerMask::SetLayerName(8, "Balloons");
  // An unknown name adds no bit, so the mask is 256 + 32 = 288.
  EXPECT_EQ(LayerMask::GetMask({"Balloons", "UI", "nothing"}), (1 << 8) | (1 << 5));
  EXPECT_EQ(LayerMask::LayerToName(8), "Balloons");
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
  EXPECT_THROW(Physics::IgnoreLayerCollision(-1, 0), std::out_of_range);
  Physics::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Balloons"), -1);
}

}  // namespace
}  // namespace PhysicsTesting

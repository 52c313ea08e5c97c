/*
 * Checks how rigid bodies move under the physics step: falling, resting, forces, drag,
 * constraints, kinematic pushing and shapes made from child colliders. Each test places objects
 * through the shared fixture, lets simulated time run, and compares transforms and velocities with
 * values worked out from the 0.02 s step. Because the integration is stepwise, the expected
 * numbers follow the sum over the steps and not the continuous formula. Ray casts and overlaps
 * confirm that queries see the bodies where they have moved to.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace PhysicsTesting {
namespace {

TEST_F(PhysicsTest, ADynamicBodyFallsAndItsTransformFollows) {
  Rigidbody& body = Place<Rigidbody>("ball", {0, 10, 0});
  body.Owner().AddComponent<SphereCollider>();
  RunSeconds(1.0f);
  // Each step adds g × step to the speed, then moves: 50 × 51 / 2 steps of g × step².
  const float expected = 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // 9.81 × 0.0004 × 1275 is about 5.003, so the ball ends near y = 4.997. The continuous g × t² /
  // 2 would give about 5.095, well outside the tolerance.
  EXPECT_NEAR(body.GetTransform().position().y, expected, 1e-3f);
  EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(body.position().y, expected, 1e-3f);

  // A ray finds it where it fell to.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, Vector3::down), hit));
  EXPECT_EQ(hit.rigidbody.Get(), &body);
  // The ray comes from above and meets the top of the sphere, one radius of 0.5 over its centre.
  EXPECT_NEAR(hit.point.y, expected + 0.5f, 1e-3f);
}

TEST_F(PhysicsTest, ABodyComesToRestOnAStaticFloorAndSleeps) {
  BoxCollider& floor = Place<BoxCollider>("floor", {0, -0.5f, 0});
  // One unit high and centred at y = -0.5, the floor has its top at y = 0, so a unit crate rests
  // with its centre at 0.5.
  floor.SetSize({20, 1, 20});
  Rigidbody& body = Place<Rigidbody>("crate", {0, 3, 0});
  body.Owner().AddComponent<BoxCollider>();
  RunSeconds(5.0f);
  EXPECT_NEAR(body.GetTransform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(body.IsSleeping());

  // Moving the floor wakes nothing by itself, but a teleported body falls again.
  body.GetTransform().SetPosition({0, 2, 0});
  // Five steps: long enough to see it fall, too short to land and sleep again.
  RunSeconds(0.1f);
  EXPECT_LT(body.GetTransform().position().y, 2.0f);
  EXPECT_FALSE(body.IsSleeping());
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassThrough) {
  BoxCollider& floor = Place<BoxCollider>("floor", {0, -0.5f, 0});
  floor.SetSize({20, 1, 20});
  floor.Owner().SetLayer(10);
  Rigidbody& body = Place<Rigidbody>("ghost", {0, 1, 0});
  body.Owner().AddComponent<SphereCollider>();
  body.Owner().SetLayer(9);
  Physics::IgnoreLayerCollision(9, 10);
  // Asked with the layers swapped, as the setting holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
  RunSeconds(1.0f);
  // Resting on the floor would leave the ball near 0.5, while a free fall of one second takes it
  // to about -4.
  EXPECT_LT(body.GetTransform().position().y, -2.0f);
}

// Worked out for the table: Force gives 10 / 2 × 0.02 = 0.1, Acceleration leaves out the mass for
// 10 × 0.02 = 0.2, Impulse leaves out the time for 10 / 2 = 5, and VelocityChange leaves out both
// for 10.
TEST_F(PhysicsTest, ForceModesChangeVelocityByMassAndStep) {
  struct Case {
    ForceMode mode;
    float expected;  // the speed after one 0.02 s step from a push of 10 on a mass of 2
  } cases[] = {
      {ForceMode::Force, 0.1f},
      {ForceMode::Acceleration, 0.2f},
      {ForceMode::Impulse, 5.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  // Leaves the explicit Simulate calls as the only steps, so each push meets exactly one.
  Physics::SetAutoSimulation(false);
  for (const Case& c : cases) {
    Rigidbody& body = Place<Rigidbody>("body", {0, 0, 0});
    body.SetMass(2);
    body.SetUseGravity(false);
    body.AddForce({10, 0, 0}, c.mode);
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    body.AddForce({10, 0, 0}, c.mode);
    Physics::Simulate(0.02f);
    // If the first push were still applied in the second step, Force would reach 0.3 here and not
    // 0.2.
    EXPECT_NEAR(body.velocity().x, 2 * c.expected, 1e-4f) << "forces do not linger";
    // Takes the finished body out of the simulation, since the next one is placed at the same
    // spot.
    body.Owner().SetActive(false);
  }
  // A mass of zero is refused with an exception.
  EXPECT_THROW(Place<Rigidbody>("bad", {}).SetMass(0), std::invalid_argument);
}

TEST_F(PhysicsTest, ConstraintsDragAndGravitySettingsShapeTheMotion) {
  Rigidbody& pinned = Place<Rigidbody>("pinned", {0, 5, 0});
  pinned.SetConstraints(RigidbodyConstraints::FreezePositionY);
  Rigidbody& floating = Place<Rigidbody>("floating", {5, 5, 0});
  floating.SetUseGravity(false);
  Rigidbody& dragged = Place<Rigidbody>("dragged", {10, 5, 0});
  dragged.SetUseGravity(false);
  dragged.SetDrag(5);
  dragged.SetVelocity({1, 0, 0});
  Rigidbody& spinner = Place<Rigidbody>("spinner", {15, 5, 0});
  spinner.SetFreezeRotation(true);
  spinner.SetAngularVelocity({0, 3, 0});
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(pinned.GetTransform().position().y, 5);
  EXPECT_FLOAT_EQ(floating.GetTransform().position().y, 5);
  // Drag scales the speed by 1 - 5 × 0.02 = 0.9 in each of the 25 steps, leaving about 0.072 of
  // it.
  EXPECT_NEAR(dragged.velocity().x, std::pow(1 - 5 * 0.02f, 25), 1e-4f);
  EXPECT_EQ(spinner.GetTransform().rotation(), Quaternion::identity);

  Physics::SetGravity({0, 0, 0});
  pinned.SetConstraints(RigidbodyConstraints::None);
  RunSeconds(0.5f);
  // With gravity gone, any fall speed gathered while the axis was frozen would now show as
  // movement; staying at 5 proves there was none.
  EXPECT_FLOAT_EQ(pinned.GetTransform().position().y, 5);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsMovePositionAndPushesDynamicOnes) {
  BoxCollider& floor = Place<BoxCollider>("floor", {0, -0.5f, 0});
  floor.SetSize({40, 1, 40});
  Rigidbody& pusher = Place<Rigidbody>("pusher", {-3, 1, 0});
  pusher.SetIsKinematic(true);
  pusher.Owner().AddComponent<BoxCollider>().SetSize({1, 2, 4});
  Rigidbody& crate = Place<Rigidbody>("crate", {0, 0.5f, 0});
  crate.Owner().AddComponent<BoxCollider>();
  RunSeconds(0.2f);
  for (int i = 0; i < 100; ++i) {
    // 100 moves of 0.05 add up to 5 units, from x = -3 to 2. Each frame lasts one fixed step, so
    // every target is reached before the next is set.
    pusher.MovePosition(pusher.position() + Vector3(0.05f, 0, 0));
    FrameLoop::RunFrame(Time::FixedDeltaTime());
  }
  EXPECT_NEAR(pusher.GetTransform().position().x, 2, 1e-3f);
  // The pusher's front face ends at 2.5, so a crate that was left behind or passed through would
  // stay well short of this.
  EXPECT_GT(crate.GetTransform().position().x, 2.4f);
}

TEST_F(PhysicsTest, CollidersOnChildObjectsMakeTheBodysShape) {
  Rigidbody& body = Place<Rigidbody>("body", {0, 5, 0});
  body.SetUseGravity(false);
  SceneObject& arm = SceneObject::Create("arm");
  arm.GetTransform().SetParent(&body.GetTransform(), false);
  // Puts the arm at world (2, 5, 0), clear of the body's own centre, so the ray below can hit only
  // the child's box.
  arm.GetTransform().SetLocalPosition({2, 0, 0});
  BoxCollider& box = arm.AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 0}, Vector3::down), hit));
  EXPECT_EQ(hit.collider.Get(), &box);
  EXPECT_EQ(hit.rigidbody.Get(), &body);
  // The box has no rigidbody on its own object; the body is found on the parent.
  EXPECT_EQ(box.attachedRigidbody(), &body);

  // A trigger on the body goes where the body goes, though it pushes nothing.
  SphereCollider& sensor = body.Owner().AddComponent<SphereCollider>();
  sensor.SetIsTrigger(true);
  body.SetVelocity({0, 0, 2});
  RunSeconds(1);
  // One second at speed 2 carries the body to z = 2. The box is 2 units away in x, so only the
  // sensor overlaps the small sphere.
  EXPECT_EQ(Physics::OverlapSphere({0, 5, 2}, 0.1f), (std::vector<Collider*>{&sensor}));
  EXPECT_EQ(sensor.attachedRigidbody(), &body);
  EXPECT_TRUE(Physics::OverlapSphere({0, 5, 2}, 0.1f, LayerMask::kAllLayers,
                                     QueryTriggerInteraction::Ignore)
                  .empty());

  body.SetEnabled(false);  // the collider stays, as a static one
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // The ray is cast at z = 2, where the box was carried, showing that it stays there once the body
  // is off.
  ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 2}, Vector3::down), hit));
  EXPECT_EQ(hit.collider.Get(), &box);
  EXPECT_FALSE(hit.rigidbody);
}

}  // namespace
}  // namespace PhysicsTesting

/*
 * Joins bodies to the world or to each other with a joint, steps the simulation and judges the
 * joint by where the bodies end up and how fast they turn. The tests cover the held pivot, the
 * drive that turns a body to a target, the mass scales that share out that turn, and the end of
 * the link when a body, the joint or the physics world goes. A new or re-enabled joint is given a
 * fixed step before it is expected to be linked.
 */
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/destroy.h"

namespace PhysicsTesting {
namespace {

// Passing null for `to` ties the body to the world. The anchor is in the body's own space: an arm
// at z = 1 with anchor z = -0.5 turns about z = 0.5.
ConfigurableJoint& Link(Rigidbody& body, Rigidbody* to, Vector3 anchor) {
  auto& joint = body.Owner().AddComponent<ConfigurableJoint>();
  joint.SetConnectedBody(to);
  joint.SetAnchor(anchor);
  return joint;
}

TEST_F(PhysicsTest, AJointHoldsABodyAtItsPivot) {
  // A pendulum on the world: it swings, but stays one unit from the pivot.
  Rigidbody& bob = Place<Rigidbody>("bob", {0, 0, 0});
  bob.Owner().AddComponent<SphereCollider>().SetRadius(0.2f);
  ConfigurableJoint& joint = Link(bob, nullptr, {0, 1, 0});
  RunSeconds(0.02f);
  ASSERT_TRUE(joint.IsLinked());
  bob.SetVelocity({2, 0, 0});
  // Holds the widest sideways reach, |x|. A bob that never moved would pass the distance check in
  // the loop, so this proves that it swung.
  float lowest = 0;
  for (int i = 0; i < 100; ++i) {
    RunSeconds(0.02f);
    EXPECT_NEAR(Vector3::Distance(bob.GetTransform().position(), {0, 1, 0}), 1, 0.02f);
    lowest = (std::max)(lowest, std::abs(bob.GetTransform().position().x));
  }
  EXPECT_GT(lowest, 0.3f);

  // Linked to a kinematic body, it is carried along.
  Rigidbody& hand = Place<Rigidbody>("hand", {0, 1, 0});
  hand.SetIsKinematic(true);
  // The hand stands at the old pivot, so changing the connection does not jerk the bob.
  joint.SetConnectedBody(&hand);
  for (int i = 0; i < 50; ++i) {
    // The hand moves 0.02 a step and ends at x = 0.98; the two seconds after that let the swing
    // die down.
    hand.GetTransform().SetPosition({i * 0.02f, 1, 0});
    RunSeconds(0.02f);
  }
  RunSeconds(2.0f);
  EXPECT_NEAR(Vector3::Distance(bob.GetTransform().position(), hand.GetTransform().position()), 1,
              0.05f);
  EXPECT_GT(bob.GetTransform().position().x, 0.5f);
}

TEST_F(PhysicsTest, TheSlerpDriveTurnsTheBodyToItsTarget) {
  Rigidbody& root = Place<Rigidbody>("root", {0, 0, 0});
  root.SetIsKinematic(true);
  Rigidbody& arm = Place<Rigidbody>("arm", {0, 0, 1});
  arm.SetUseGravity(false);
  arm.Owner().AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 1});
  ConfigurableJoint& joint = Link(arm, &root, {0, 0, -0.5f});
  joint.SetSlerpDrive({40, 4, FLT_MAX});
  joint.SetTargetRotation(Quaternion::Euler(0, 90, 0));
  RunSeconds(4.0f);
  EXPECT_NEAR(Quaternion::Angle(arm.GetTransform().rotation(), Quaternion::Euler(0, 90, 0)), 0,
              2.0f);
  // Still held at the pivot: the arm swung about it.
  EXPECT_NEAR(arm.GetTransform().position().x, 0.5f, 0.05f);

  // A weak drive cannot lift against its limit, a zero one does nothing.
  joint.SetSlerpDrive({40, 4, 0.001f});
  // The new target is 90 degrees away, so staying within 10 degrees shows that the limit of 0.001
  // holds the drive back. The spin is cleared first so that no leftover motion is counted.
  joint.SetTargetRotation(Quaternion::identity);
  arm.SetAngularVelocity(Vector3::zero);
  RunSeconds(1.0f);
  EXPECT_LT(Quaternion::Angle(arm.GetTransform().rotation(), Quaternion::Euler(0, 90, 0)), 10.0f);
}

TEST_F(PhysicsTest, TheDriveTurnsEachSideByItsMassScale) {
  // Two equal free bodies: with equal scales both turn alike; a heavy connected scale keeps the
  // connected body nearly still.
  for (float connectedScale : {1.0f, 100.0f}) {
    // SetUp runs once per test, not per pass of the loop, so the bodies of the last pass must be
    // removed here.
    Clean();
    Rigidbody& a = Place<Rigidbody>("a", {0, 0, 0});
    Rigidbody& b = Place<Rigidbody>("b", {0, 0, 0});
    for (Rigidbody* body : {&a, &b}) {
      body->SetUseGravity(false);
      body->SetAngularDrag(0);
      body->Owner().AddComponent<SphereCollider>();
      body->Owner().SetLayer(3);
    }
    // Both spheres sit at the same point; without this their contact would push them apart and
    // disturb the turn being measured.
    Physics::IgnoreLayerCollision(3, 3);
    ConfigurableJoint& joint = Link(a, &b, Vector3::zero);
    joint.SetSlerpDrive({10, 0, FLT_MAX});
    joint.SetTargetRotation(Quaternion::Euler(0, 60, 0));
    joint.SetConnectedMassScale(connectedScale);
    RunSeconds(0.1f);
    const float turnA = a.angularVelocity().magnitude();
    const float turnB = b.angularVelocity().magnitude();
    // Shows that the drive acted at all, and keeps the ratios below from dividing by zero.
    ASSERT_GT(turnA, 0.1f);
    if (connectedScale == 1)
      EXPECT_NEAR(turnB / turnA, 1, 0.02f);
    else
      EXPECT_LT(turnB / turnA, 0.02f);
  }
}

TEST_F(PhysicsTest, DestroyingEitherBodyTakesTheLinkWithIt) {
  for (int which = 0; which < 4; ++which) {
    Clean();
    Rigidbody& a = Place<Rigidbody>("a", {0, 0, 0});
    Rigidbody& b = Place<Rigidbody>("b", {0, 1, 0});
    b.SetIsKinematic(true);
    ConfigurableJoint& joint = Link(a, &b, {0, 1, 0});
    joint.SetSlerpDrive({10, 1, FLT_MAX});
    joint.SetMassScale(2);
    joint.SetConnectedMassScale(0.5f);
    RunSeconds(0.1f);
    ASSERT_TRUE(joint.IsLinked());
    // `joint` is a plain reference and must not be used once the joint is destroyed; `ref` turns
    // false then and can still be asked.
    Ref<ConfigurableJoint> ref(&joint);
    if (which == 0) {
      DestroyImmediate(&b.Owner());
      RunSeconds(0.5f);
      ASSERT_TRUE(ref);
      EXPECT_FALSE(joint.IsLinked());  // it falls free, not held to the world
      EXPECT_LT(a.GetTransform().position().y, -0.5f);
      // The scales outlive the link, so they belong to the joint's settings and not to the
      // connection that was lost.
      EXPECT_FLOAT_EQ(joint.massScale(), 2);
      EXPECT_FLOAT_EQ(joint.connectedMassScale(), 0.5f);
    } else if (which == 1) {
      // Taken before the body is destroyed, since `a` cannot be asked for its owner afterwards.
      // Destroying the component leaves the object and its joint in place.
      SceneObject* owner = &a.Owner();
      DestroyImmediate(&a);
      RunSeconds(0.1f);
      EXPECT_FALSE(joint.IsLinked());
      DestroyImmediate(owner);
      EXPECT_FALSE(ref);
    } else if (which == 2) {
      // Switched off and on, either side comes back linked.
      joint.SetEnabled(false);
      EXPECT_FALSE(joint.IsLinked());
      joint.SetEnabled(true);
      a.SetEnabled(false);
      RunSeconds(0.02f);
      EXPECT_FALSE(joint.IsLinked());
      a.SetEnabled(true);
      RunSeconds(0.02f);
      EXPECT_TRUE(joint.IsLinked());
      Physics::Reset();  // the world goes with its links; the joint outlives it
      EXPECT_FALSE(joint.IsLinked());
      DestroyImmediate(&a.Owner());
      EXPECT_FALSE(ref);
    } else {
      DestroyImmediate(&joint);
      RunSeconds(0.5f);
      EXPECT_LT(a.GetTransform().position().y, -0.5f);
      DestroyImmediate(&b.Owner());
      DestroyImmediate(&a.Owner());
    }
  }
}

}  // namespace
}  // namespace PhysicsTesting

// Colliders told to ignore each other pass through, until they are allowed again.

#include "engine/physics/colliders_2d.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "physics_fixture.h"

namespace PhysicsTesting {
namespace {

// The crate is the control: it lands on the same floor, so the ghost's fall comes from the ignored
// pair and not from a floor that fails to collide. The pair has no order, hence the swapped
// arguments in the queries.
TEST_F(PhysicsTest, IgnoredCollidersPassThroughUntilAllowedAgain) {
  BoxCollider& floor = Place<BoxCollider>("floor", {0, -0.5f, 0});
  floor.SetSize({20, 1, 20});
  Rigidbody& ghost = Place<Rigidbody>("ghost", {0, 2, 0});
  BoxCollider& ghostBox = ghost.Owner().AddComponent<BoxCollider>();
  Rigidbody& crate = Place<Rigidbody>("crate", {3, 2, 0});
  crate.Owner().AddComponent<BoxCollider>();

  Physics::IgnoreCollision(floor, ghostBox);
  EXPECT_TRUE(Physics::GetIgnoreCollision(ghostBox, floor));
  RunSeconds(1.0f);
  // One second of free fall covers about 4.9 units, which takes the ghost from 2 to well under the
  // floor.
  EXPECT_LT(ghost.GetTransform().position().y, -0.5f);
  EXPECT_NEAR(crate.GetTransform().position().y, 0.5f, 0.02f);

  // Allowed again from above, it lands; a shape rebuilt meanwhile keeps nothing stale.
  Physics::IgnoreCollision(floor, ghostBox, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(floor, ghostBox));
  ghost.GetTransform().SetPosition({0, 2, 0});
  // Moving the transform does not stand in for stopping the body, so the speed gained in the fall
  // is cleared too.
  ghost.SetVelocity(Vector3::zero);
  floor.SetSize({20, 1, 21});
  RunSeconds(2.0f);
  EXPECT_NEAR(ghost.GetTransform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, Ignored2DCollidersLetGoOfATouchAndMeetAgainWhenAllowed) {
  BoxCollider2D& ground = Place<BoxCollider2D>("ground", {0, -0.5f, 0});
  ground.SetSize({20, 1});
  Rigidbody2D& disc = Place<Rigidbody2D>("disc", {0, 2, 0});
  CircleCollider2D& discShape = disc.Owner().AddComponent<CircleCollider2D>();
  Rigidbody2D& other = Place<Rigidbody2D>("other", {3, 2, 0});
  other.Owner().AddComponent<CircleCollider2D>();
  RunSeconds(1.0f);
  ASSERT_NEAR(disc.GetTransform().position().y, 0.5f, 0.02f);

  // Resting already, the disc drops through once the pair is ignored; the other stays.
  Physics2D::IgnoreCollision(ground, discShape);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(discShape, ground));
  RunSeconds(0.5f);
  // From rest at 0.5, half a second of falling covers about 1.2 units. The disc gets this low only
  // if the contact it already rests on is dropped at once.
  EXPECT_LT(disc.GetTransform().position().y, -0.5f);
  EXPECT_NEAR(other.GetTransform().position().y, 0.5f, 0.02f);

  Physics2D::IgnoreCollision(discShape, ground, false);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(ground, discShape));
  disc.GetTransform().SetPosition({0, 2, 0});
  disc.SetVelocity(Vector2::zero);
  RunSeconds(1.0f);
  EXPECT_NEAR(disc.GetTransform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace PhysicsTesting

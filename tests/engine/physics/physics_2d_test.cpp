/*
 * Covers the 2D side of physics: rays and overlap queries against placed colliders, then bodies
 * that fall, slide, are moved or lose their colliders. Most expected values follow from unit
 * shapes, half a unit from centre to side, scaled by their transforms. Queries are often made
 * straight after a change, with no step between, so they must already see the new state.
 */
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_fixture.h"

namespace PhysicsTesting {
namespace {

TEST_F(PhysicsTest, Rays2DHitTheNearestAcceptedCollider) {
  BoxCollider2D& box = Place<BoxCollider2D>("box", {0, 5, 3});  // z plays no part
  CircleCollider2D& circle = Place<CircleCollider2D>("circle", {0, 10, 0});
  // The larger of the x and y scales sets the radius, 0.5 * 2 = 1, so the ray meets the circle at
  // 10 - 1 = 9.
  circle.GetTransform().SetLocalScale({2, 1, 1});  // radius 1

  RaycastHit2D hit = Physics2D::Raycast(Vector2::zero, Vector2::up);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), &box);
  EXPECT_NEAR(hit.point.y, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  // Hits come back nearest first, the box at 4.5 and then the circle at 9.
  std::vector<RaycastHit2D> all = Physics2D::RaycastAll(Vector2::zero, Vector2::up);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider.Get(), &circle);
  EXPECT_NEAR(all[1].point.y, 9.0f, 1e-4f);

  box.Owner().SetLayer(8);
  EXPECT_EQ(Physics2D::Raycast(Vector2::zero, Vector2::up, 100, ~(1 << 8)).collider.Get(), &circle);
  // Back on the default layer, so that the trigger setting alone decides the next ray.
  box.Owner().SetLayer(0);
  box.SetIsTrigger(true);
  // This stays off for the rest of the test, so the box must stop being a trigger before a ray can
  // find it again.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Raycast(Vector2::zero, Vector2::up).collider.Get(), &circle);
  box.SetIsTrigger(false);
  box.SetEnabled(false);
  EXPECT_EQ(Physics2D::Raycast(Vector2::zero, Vector2::up).collider.Get(), &circle);
  box.SetEnabled(true);
  EXPECT_EQ(Physics2D::Raycast(Vector2::zero, Vector2::up).collider.Get(), &box);
  // The box begins at 4.5, just beyond a reach of 4.
  EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, Vector2::up, 4));
  // From inside the box, only the circle is met.
  EXPECT_EQ(Physics2D::Raycast({0, 5}, Vector2::up).collider.Get(), &circle);
}

TEST_F(PhysicsTest, PointsAndCirclesOverlapScaledAndTurnedShapes) {
  BoxCollider2D& big = Place<BoxCollider2D>("big", {11, 1, 0});
  big.GetTransform().SetLocalScale({2, 2, 1});
  BoxCollider2D& box = Place<BoxCollider2D>("box", {0, 0, 0});
  box.SetOffset({1, 0});
  // The offset (1, 0) becomes (0, 1), so the box covers y from 0.5 to 1.5. The point (1, 0), where
  // it would be without the turn, must be empty.
  box.GetTransform().SetEulerAngles({0, 0, 90});  // the offset turns with the object

  // Scaled by 2, the big box covers x from 10 to 12 and y from 0 to 2.
  EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 1.9f}), &big);
  EXPECT_EQ(Physics2D::OverlapPoint({12.1f, 1}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &box);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
  EXPECT_TRUE(big.OverlapPoint({10.1f, 0.1f}));
  // The circle reaches down to 1.4, below the box's top at 1.5; the next one stops at 1.7 and
  // misses.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 1.7f}, 0.3f), &box);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 2.0f}, 0.3f), nullptr);
  // The box is nearer to the centre, 4.5 against 5, yet comes second: the expected order is that
  // of creation, not of distance.
  EXPECT_EQ(Physics2D::OverlapCircleAll({5, 1}, 5.5f), (std::vector<Collider2D*>{&big, &box}));
  EXPECT_NEAR(big.bounds().max().x, 12, 0.02f);
  EXPECT_NEAR(big.bounds().max().y, 2, 0.02f);

  big.GetTransform().SetPosition({21, 1, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({11, 1}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({21, 1}), &big);
}

TEST_F(PhysicsTest, A2DBodyFallsOntoAnEdgeAndItsTransformFollows) {
  EdgeCollider2D& floor = Place<EdgeCollider2D>("floor", {0, 0, 0});
  floor.SetPoints({{-10, 0}, {10, 0}});
  Rigidbody2D& body = Place<Rigidbody2D>("crate", {0, 5, 2});
  body.Owner().AddComponent<BoxCollider2D>();
  // Scaled after the collider was added, so the shape must follow: its half height becomes 1,
  // which is the resting height checked below.
  body.GetTransform().SetLocalScale({2, 2, 1});
  body.SetFreezeRotation(true);
  RunSeconds(3.0f);
  const Vector3 p = body.GetTransform().position();
  EXPECT_NEAR(p.y, 1.0f, 0.03f);
  // The simulation moves x and y; the depth given at the start must survive it.
  EXPECT_FLOAT_EQ(p.z, 2);
  EXPECT_NEAR(body.velocity().y, 0, 1e-3f);

  RaycastHit2D hit = Physics2D::Raycast({0, 10}, Vector2::down);
  EXPECT_EQ(hit.rigidbody.Get(), &body);
}

TEST_F(PhysicsTest, BodyTypesConstraintsAndMovesOf2DBodies) {
  Rigidbody2D& still = Place<Rigidbody2D>("still", {0, 5, 0});
  still.SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D& slider = Place<Rigidbody2D>("slider", {5, 5, 0});
  slider.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  slider.SetVelocity({2, 0});
  Rigidbody2D& mover = Place<Rigidbody2D>("mover", {10, 5, 0});
  mover.SetBodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D& light = Place<Rigidbody2D>("light", {15, 5, 0});
  light.SetGravityScale(0);
  light.SetMass(2);
  // An impulse of 4 on a mass of 2 gives a speed of 2, so the mass has to be set first.
  light.AddForce({4, 0}, ForceMode2D::Impulse);
  RunSeconds(0.5f);
  // The move is carried out by the next fixed step, so one more frame runs before the position is
  // read.
  mover.MovePosition({11, 6});
  FrameLoop::RunFrame(Time::FixedDeltaTime());

  EXPECT_FLOAT_EQ(still.GetTransform().position().y, 5);
  EXPECT_FLOAT_EQ(slider.GetTransform().position().y, 5);
  // 25 steps and the extra frame make 26 * 0.02 = 0.52 seconds at speed 2.
  EXPECT_NEAR(slider.GetTransform().position().x, 5 + 2 * 0.52f, 1e-3f);
  EXPECT_NEAR(mover.GetTransform().position().x, 11, 1e-4f);
  EXPECT_NEAR(mover.GetTransform().position().y, 6, 1e-4f);
  EXPECT_NEAR(light.velocity().x, 2, 1e-4f);
  EXPECT_NEAR(light.GetTransform().position().y, 5, 1e-6f);
  EXPECT_THROW(light.SetMass(-1), std::invalid_argument);
}

TEST_F(PhysicsTest, CollidersLeaveAndRejoinTheirBodies) {
  Rigidbody2D& body = Place<Rigidbody2D>("body", {0, 5, 0});
  body.SetGravityScale(0);
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&body.GetTransform(), false);
  child.GetTransform().SetLocalPosition({3, 0, 0});
  CircleCollider2D& circle = child.AddComponent<CircleCollider2D>();
  // A collider on a child object belongs to the body of its parent.
  EXPECT_EQ(circle.attachedRigidbody(), &body);
  body.SetVelocity({0, 1});
  RunSeconds(1);
  // The body rises from 5 to 6 in a second, and the circle's top is 0.5 above that.
  EXPECT_NEAR(Physics2D::Raycast({3, 20}, Vector2::down).point.y, 6.5f, 0.02f);

  body.SetSimulated(false);  // neither moves nor is found
  RunSeconds(1);
  EXPECT_NEAR(body.GetTransform().position().y, 6, 0.02f);
  EXPECT_FALSE(Physics2D::Raycast({3, 20}, Vector2::down));

  body.SetSimulated(true);
  // No step runs between the two calls, so the body is still at y = 6 when its collider turns
  // static.
  body.SetEnabled(false);  // the collider stays where it is, as a static one
  EXPECT_EQ(circle.attachedRigidbody(), nullptr);
  RunSeconds(1);
  EXPECT_NEAR(Physics2D::Raycast({3, 20}, Vector2::down).point.y, 6.5f, 0.02f);
  body.SetEnabled(true);
  EXPECT_EQ(circle.attachedRigidbody(), &body);
  body.Owner().SetActive(false);
  // Switching off the parent object takes the child's collider out of queries as well.
  EXPECT_FALSE(Physics2D::Raycast({3, 20}, Vector2::down));
}

}  // namespace
}  // namespace PhysicsTesting

/*
 * Asks the 3D world what rays, spheres and boxes meet, and compares the answers with distances
 * worked out by hand from simple shapes. The ray tests share a fixture with two boxes in line, so
 * that whatever makes a query skip the near one shows up as a hit on the far one. No simulation
 * steps are run here: the queries must reflect moved, scaled, relayered or disabled colliders by
 * themselves.
 */
#include "engine/physics/physics_fixture.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace PhysicsTesting {
namespace {

// Rays meet rounded shapes by iteration, to within a few thousandths.
constexpr float kNear = 3e-3f;

// Compares by component, so each axis may be off by kNear on its own.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

class RayTest : public PhysicsTest {
 protected:
  // The base SetUp must run first: it clears the scene, and would take the boxes with it if they
  // were placed before.
  void SetUp() override {
    PhysicsTest::SetUp();
    nearBox = &Place<BoxCollider>("near", {0, 0, 5});
    farBox = &Place<BoxCollider>("far", {0, 0, 10});
  }
  // Gives the first collider along `ray`, or null when nothing is met. With UseGlobal, triggers
  // count or not according to Physics::SetQueriesHitTriggers.
  Collider* Hit(int mask = LayerMask::kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, mask, triggers)) return nullptr;
    return hit.collider.Get();
  }
  // Runs along z through both unit boxes, whose near faces are at 4.5 and 9.5. Tests may move its
  // origin before calling Hit().
  Ray ray{Vector3::zero, Vector3::forward};
  BoxCollider* nearBox = nullptr;
  BoxCollider* farBox = nullptr;
};

TEST_F(RayTest, HitsTheNearestBoxWithItsPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider.Get(), nearBox);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  EXPECT_NEAR(hit.distance, 4.5f, kNear);
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.transform(), &nearBox->GetTransform());

  std::vector<RaycastHit> all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider.Get(), nearBox);
  EXPECT_EQ(all[1].collider.Get(), farBox);
  EXPECT_NEAR(all[1].distance, 9.5f, kNear);

  // A reach of 4 ends before the near face at 4.5.
  EXPECT_FALSE(Physics::Raycast(ray, 4.0f));
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero, Vector3::back)));
}

TEST_F(RayTest, SkipsMaskedLayersTriggersAndDisabledColliders) {
  nearBox->Owner().SetLayer(8);
  EXPECT_EQ(Hit(), nearBox);
  EXPECT_EQ(Hit(~(1 << 8)), farBox);
  EXPECT_EQ(Hit(1 << 8), nearBox);

  nearBox->Owner().SetLayer(LayerMask::kNoRaycast);
  // The default mask leaves this layer out, while kAllLayers still includes it.
  EXPECT_EQ(Hit(), farBox);
  EXPECT_EQ(Hit(LayerMask::kAllLayers), nearBox);
  nearBox->Owner().SetLayer(0);

  nearBox->SetIsTrigger(true);
  EXPECT_EQ(Hit(), nearBox);
  EXPECT_EQ(Hit(LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore), farBox);
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Hit(), farBox);
  // An explicit Collide or Ignore overrides the global setting, which is off at this point.
  EXPECT_EQ(Hit(LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Collide), nearBox);
  // The global setting stays off, so the near box must be solid again for the later checks to find
  // it.
  nearBox->SetIsTrigger(false);

  nearBox->SetEnabled(false);
  EXPECT_EQ(Hit(), farBox);
  nearBox->SetEnabled(true);
  EXPECT_EQ(Hit(), nearBox);
  nearBox->Owner().SetActive(false);
  EXPECT_EQ(Hit(), farBox);
  farBox->Owner().SetActive(false);
  EXPECT_EQ(Hit(), nullptr);
}

TEST_F(RayTest, FindsAStaticColliderAtItsNewPlaceAndScale) {
  nearBox->GetTransform().SetPosition({3, 0, 5});
  EXPECT_EQ(Hit(), farBox);
  ray.origin = {3, 0, 0};
  EXPECT_EQ(Hit(), nearBox);

  nearBox->GetTransform().SetLocalScale({1, 1, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // Four units deep about z = 5, the box now runs from 3 to 7.
  EXPECT_NEAR(hit.distance, 3.0f, kNear);
  ExpectNear(nearBox->bounds().min(), {2.5f, -0.5f, 3});
  ExpectNear(nearBox->bounds().max(), {3.5f, 0.5f, 7});
}

TEST_F(RayTest, DoesNotHitAColliderItStartsInside) {
  ray.origin = {0, 0, 5};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // The ray starts at the centre of the near box, which is passed over, not reported at distance
  // zero.
  EXPECT_EQ(hit.collider.Get(), farBox);
}

TEST_F(PhysicsTest, RaysMeetSpheresAndCapsulesOnTheirScaledSurface) {
  SphereCollider& ball = Place<SphereCollider>("ball", {0, 0, 5});
  // The y scale of 2 gives a radius of 0.5 * 2 = 1 in all directions, so a ray along z meets the
  // ball at 5 - 1 = 4.
  ball.GetTransform().SetLocalScale({1, 2, 1});  // the largest axis scales a sphere
  CapsuleCollider& pill = Place<CapsuleCollider>("pill", {0, 10, 0});
  // Direction 0 lays the capsule along x. With its centre moved to x = 1 and a height of 3, it
  // runs from -0.5 to 2.5, and its radius of 0.5 puts the top at 10.5.
  pill.SetDirection(0);
  pill.SetHeight(3);
  pill.SetCenter({1, 0, 0});
  struct Case {
    Ray ray;
    Collider* expected;
    Vector3 point;
    Vector3 normal;
  } cases[] = {
      {Ray({0, 0, 0}, Vector3::forward), &ball, {0, 0, 4}, {0, 0, -1}},
      {Ray({10, 10, 0}, Vector3::left), &pill, {2.5f, 10, 0}, {1, 0, 0}},
      {Ray({1, 20, 0}, Vector3::down), &pill, {1, 10.5f, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.ray, hit)) << c.ray;
    EXPECT_EQ(hit.collider.Get(), c.expected);
    ExpectNear(hit.point, c.point);
    ExpectNear(hit.normal, c.normal);
    // Asking the collider itself must give the same point as asking the whole world.
    EXPECT_TRUE(c.expected->Raycast(c.ray, hit, 100));
    ExpectNear(hit.point, c.point);
  }
  RaycastHit hit;
  // The pill is at this height, but the query concerns the ball alone.
  EXPECT_FALSE(ball.Raycast(Ray({0, 10, 0}, Vector3::right), hit, 100));
}

TEST_F(PhysicsTest, SpheresOverlapAndSweepAgainstColliders) {
  BoxCollider& box = Place<BoxCollider>("box", {0, 0, 0});
  SphereCollider& ball = Place<SphereCollider>("ball", {3, 0, 0});
  ball.Owner().SetLayer(8);

  // The sphere covers x from 0.3 to 2.7, past the box's side at 0.5 and the ball's at 2.5. With
  // radius 0.5 it covers 1 to 2 and touches neither.
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f), (std::vector<Collider*>{&box, &ball}));
  EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f, 1 << 8), (std::vector<Collider*>{&ball}));
  EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0.5f).empty());
  // The sphere's lowest point is 0.4, inside the box's top at 0.5; from 0.9 it is 0.6.
  EXPECT_TRUE(Physics::CheckSphere({0, 0.7f, 0}, 0.3f));
  EXPECT_FALSE(Physics::CheckSphere({0, 0.9f, 0}, 0.3f));
  // The second argument is half the size, so this box begins at z = 0.4 and just reaches the
  // ball's surface at 0.5.
  EXPECT_EQ(Physics::OverlapBox({3, 0, 0.9f}, {0.5f, 0.5f, 0.5f}), (std::vector<Collider*>{&ball}));

  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Ray({0, 5, 0}, Vector3::down), 0.25f, hit));
  EXPECT_EQ(hit.collider.Get(), &box);
  // The distance is how far the sphere's centre travels: 5 - 0.5 - 0.25 = 4.25.
  EXPECT_NEAR(hit.distance, 4.25f, 1e-2f);
  ExpectNear(hit.normal, {0, 1, 0});
}

TEST_F(PhysicsTest, BoxesCheckAndFillABufferOfColliders) {
  BoxCollider& box = Place<BoxCollider>("box", {0, 0, 0});
  SphereCollider& ball = Place<SphereCollider>("ball", {2, 0, 0});
  ball.Owner().SetLayer(8);
  EXPECT_TRUE(Physics::CheckBox({1, 0, 0}, {0.6f, 0.1f, 0.1f}));
  EXPECT_FALSE(Physics::CheckBox({1, 3, 0}, {0.6f, 0.1f, 0.1f}));
  // The space from 1.4 to 1.8 does reach the ball, but mask 1 accepts layer 0 alone and the ball
  // is on layer 8.
  EXPECT_FALSE(Physics::CheckBox({1.6f, 0, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::identity, 1));
  // Turned a quarter about z, the long thin box reaches up instead of across.
  EXPECT_FALSE(Physics::CheckBox({1, 0, 0}, {0.45f, 0.05f, 0.05f}, Quaternion::Euler(0, 0, 90)));

  // The buffer's size caps the result: two colliders overlap, but one entry is written and
  // counted.
  std::vector<Collider*> buffer(1);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1, 0, 0}, {1, 0.2f, 0.2f}, buffer), 1);
  EXPECT_EQ(buffer[0], &box);
  buffer.assign(4, nullptr);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({1, 0, 0}, {1, 0.2f, 0.2f}, buffer), 2);
  EXPECT_EQ(buffer[1], &ball);
  EXPECT_EQ(
      Physics::OverlapBoxNonAlloc({1, 0, 0}, {1, 0.2f, 0.2f}, buffer, Quaternion::identity, 1 << 8),
      1);
  EXPECT_EQ(buffer[0], &ball);
  EXPECT_EQ(buffer[1], &ball);  // entries past the count are left as they were
}

}  // namespace
}  // namespace PhysicsTesting

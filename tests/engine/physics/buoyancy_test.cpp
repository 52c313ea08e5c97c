#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/buoyancy_effector_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_fixture.h"

namespace PhysicsTesting {
namespace {

// A cup of liquid: walls and a floor of edges, and a liquid whose surface is at `surface`.
class LiquidTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    EdgeCollider2D& cup = Place<EdgeCollider2D>("cup", {0, 0, 0});
    cup.SetPoints({{-10, 30}, {-10, -20}, {10, -20}, {10, 30}});
    BoxCollider2D& area = Place<BoxCollider2D>("liquid", {0, -5, 0});
    area.SetSize({20, 30});
    area.SetIsTrigger(true);
    area.SetUsedByEffector(true);
    liquid = &area.Owner().AddComponent<BuoyancyEffector2D>();
    liquid->surfaceLevel = 10;  // world y 5
    liquid->density = 2;
    liquid->linearDrag = 2;
    liquid->angularDrag = 1;
  }

  // A 2 × 2 piece of mass 4: it floats half under, its centre on the surface.
  Rigidbody2D& Drop(Vector2 at, bool colliderOn = true) {
    Rigidbody2D& body = Place<Rigidbody2D>("piece", at);
    BoxCollider2D& box = body.Owner().AddComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    box.SetEnabled(colliderOn);
    body.SetMass(4);
    body.SetVelocity({0, -20});
    return body;
  }

  BuoyancyEffector2D* liquid = nullptr;
};

TEST_F(LiquidTest, ADroppedPieceSinksInBobsAndFloatsAtTheSurface) {
  Rigidbody2D& piece = Drop({0, 15});
  float lowest = 100, highestAfter = -100;
  for (int step = 0; step < 500; ++step) {
    FrameLoop::RunFrame(Time::FixedDeltaTime());
    const float y = piece.GetTransform().position().y;
    if (y < lowest) lowest = y, highestAfter = y;
    highestAfter = std::max(highestAfter, y);
  }
  const float y = piece.GetTransform().position().y;
  EXPECT_LT(lowest, 3.0f) << "it plunges under the surface";
  EXPECT_GT(highestAfter, lowest + 1.0f) << "and comes back up";
  EXPECT_GT(y, 4.6f);
  EXPECT_LT(y, 5.3f);
  EXPECT_NEAR(piece.velocity().magnitude(), 0, 0.05f);

  // The surface follows the effector's setting at every step.
  liquid->surfaceLevel = 4;
  RunSeconds(8);
  EXPECT_NEAR(piece.GetTransform().position().y, -1, 0.3f);
}

TEST_F(LiquidTest, PiecesTooHeavyOrOutsideTheLiquidAreNotHeldUp) {
  Rigidbody2D& heavy = Drop({-5, 0});
  heavy.SetMass(20);  // more than the liquid it can push aside
  Rigidbody2D& outside = Drop({30, 0});
  liquid->flowMagnitude = 5;  // the flow pushes only what is in the liquid
  RunSeconds(5);
  EXPECT_NEAR(heavy.GetTransform().position().y, -19, 0.1f);
  EXPECT_GT(heavy.GetTransform().position().x, -5.5f);
  EXPECT_LT(outside.GetTransform().position().y, -50);
  EXPECT_FLOAT_EQ(outside.GetTransform().position().x, 30);
}

TEST_F(LiquidTest, APieceWhoseColliderComesOnLaterFallsThroughThenStacks) {
  liquid->Owner().SetActive(false);  // a dry cup, so that the pieces land on the floor
  Rigidbody2D& first = Drop({0, -15});
  RunSeconds(2);
  ASSERT_NEAR(first.GetTransform().position().y, -19, 0.05f);

  Rigidbody2D& second = Drop({0, -15.5f}, false);
  RunSeconds(0.1f);
  // Into the first piece's square (its top is at -18), untouched by it.
  EXPECT_LT(second.GetTransform().position().y, -17.2f);
  EXPECT_LT(second.velocity().y, -20.0f);
  second.Owner().GetComponent<BoxCollider2D>()->SetEnabled(true);
  RunSeconds(3);
  const float a = first.GetTransform().position().y, b = second.GetTransform().position().y;
  EXPECT_NEAR(std::min(a, b), -19, 0.05f);
  EXPECT_NEAR(std::max(a, b), -17, 0.1f);
}

TEST_F(LiquidTest, TheSameDropTwiceLandsTheSame) {
  auto run = [this] {
    Random::InitState(7);
    std::vector<Rigidbody2D*> pieces;
    for (int i = 0; i < 10; ++i) {
      Rigidbody2D& p = Drop({Random::Range(-9.0f, 9.0f), Random::Range(34.0f, 35.0f)});
      p.GetTransform().SetEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
      p.SetMass(Random::Range(1.0f, 6.0f));
      pieces.push_back(&p);
      RunSeconds(0.2f);
    }
    liquid->flowMagnitude = 3;
    liquid->flowVariation = 1;
    RunSeconds(3);
    std::vector<Vector3> places;
    for (Rigidbody2D* p : pieces) places.push_back(p->GetTransform().position());
    return places;
  };
  const std::vector<Vector3> first = run();
  TearDown();
  SetUp();
  const std::vector<Vector3> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(first[i].Equals(second[i])) << i;
    EXPECT_LT(std::abs(first[i].x), 10.0f) << "inside the cup";
    EXPECT_GT(first[i].y, -20.0f);
  }
}

}  // namespace
}  // namespace PhysicsTesting

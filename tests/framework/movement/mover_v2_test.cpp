/*
 * Checks movements on their own, as plain objects set to a distance and asked for a pose, then a
 * mover loaded from content and stepped by simulated frames. The second test is one sequence: its
 * blocks start from the position, speed multiplier and rotation the block before left behind, so
 * they can't be reordered.
 */
#include "framework/movement/movers/mover_v2.h"

#include <gtest/gtest.h>

#include "framework/core/runtime/register_types.h"
#include "movement_fixture.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::Pathing;

class MoverV2Test : public MovementTesting::MovementTest {};

TEST_F(MoverV2Test, MovementsGiveTheirPoses) {
  // Both ends coincide, so the length is 0, yet the movement must still give its point and be able
  // to complete.
  MovementDirect still({1, 0, 0}, {1, 0, 0});
  EXPECT_EQ(still.Length(), 0);
  still.SetToBegin();
  EXPECT_EQ(still.Position(), Vector3(1, 0, 0));
  EXPECT_TRUE(still.CanComplete());

  MovementDirect line({0, 0, 0}, {0, 0, 4});
  line.SetDistance(9, false);
  EXPECT_EQ(line.Distance(), 4);
  EXPECT_EQ(line.Position(), Vector3(0, 0, 4));

  MovementFixedPath bend(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
  bend.SetDistance(3, false);
  // Three units along the bend are 2 on the first leg and 1 on the second, where it faces +z.
  EXPECT_EQ(bend.Position(), Vector3(2, 0, 1));
  EXPECT_NEAR((bend.Rotation() * Vector3::forward).z, 1, 1e-5f);
  MovementFixedPath none(std::vector<Vector3>{});
  none.SetToEnd();
  EXPECT_EQ(none.Position(), Vector3::zero);
}

TEST_F(MoverV2Test, ADemoFromContentDrivesStepsAndTurns) {
  SceneObject& drive = Load("drive");
  auto& car = Find<Mover_V2>(drive, "Car");
  auto& tester = Find<Mover_V2_Test>(drive, "Tester");
  int completes = 0;
  car.OnComplete.Add([&](Mover_V2*) { ++completes; });

  tester.MoveDirect();
  EXPECT_TRUE(car.HasStarted());
  Frame(0.1f);  // the frame of the begin does not step; a routine-free first update may
  float after1 = car.GetTransform().position().x;
  Frame(0.1f);
  EXPECT_NEAR(car.GetTransform().position().x - after1, 1, 1e-4f);
  car.SetSpeedMultiplier(0.5f);
  Frame(0.1f);
  // Half speed adds 0.5 to the full unit of the frame before. Comparing a distance with x works
  // because this move runs along +x from the origin.
  EXPECT_NEAR(car.GetMovement()->Distance(), after1 + 1.5f, 1e-4f);
  car.PauseMove();
  Frame(0.1f, 2);
  EXPECT_NEAR(car.GetMovement()->Distance(), after1 + 1.5f, 1e-4f);
  car.ResumeMove();
  // At most 2.5 units remain, so 0.5 a frame finishes early; the spare frames show that completion
  // is raised once.
  Frame(0.1f, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(car.GetTransform().position(), Vector3(4, 0, 0));

  // Along the road from 6 back to 2: facing backwards, turning at most 36 degrees an update.
  tester.MovePath();
  auto* movement = static_cast<MovementSimplePath*>(car.GetMovement());
  EXPECT_EQ(movement->FromPathDist(), 6);
  EXPECT_EQ(movement->ToPathDist(), 2);
  EXPECT_TRUE(movement->IsReverse());
  EXPECT_EQ(movement->Length(), 4);
  EXPECT_EQ(car.GetTransform().position(), Vector3(0, 0, 6));
  EXPECT_NEAR((car.GetTransform().rotation() * Vector3::forward).z, -1, 1e-4f);  // at once

  car.rotateConfig.rotateMode = Mover_V2::RotateMode::ByRotateSpeed;
  car.SetSpeedMultiplier(1);
  car.ClearMove();
  car.SetMovement(std::make_shared<MovementDirect>(Vector3(0, 0, 6), Vector3(0, 0, 7)));
  car.BeginMove();  // turns at once to face +z
  car.SetMovement(std::make_shared<MovementDirect>(Vector3(0, 0, 7), Vector3(5, 0, 7)));
  Frame(0.1f);  // the new movement steps without a begin: its rotation is turned toward
  // One update covers 36 of the 90 degrees between +z and +x.
  EXPECT_NEAR(Quaternion::Angle(car.GetTransform().rotation(), Quaternion::identity), 36, 0.05f);
  car.CompleteMove();  // jumps and turns at once
  EXPECT_NEAR(
      Quaternion::Angle(car.GetTransform().rotation(), Quaternion::LookRotation(Vector3::right)), 0,
      1e-2f);
}

}  // namespace

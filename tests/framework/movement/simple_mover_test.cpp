#include "framework/movement/movers/simple_mover.h"

#include <gtest/gtest.h>

#include "engine/scene/routine_scheduler.h"
#include "framework/components/register_types.h"
#include "framework/components/tweening/tween_speedup.h"
#include "framework/movement/movers/simple_path_mover.h"
#include "movement_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Lumora::Pathing::SimpleMover;
using Lumora::Pathing::SimplePath;
using Lumora::Pathing::SimplePathMover;
using MoveParams = SimpleMover::MoveParams;

class SimpleMoverTest : public MovementTesting::MovementTest {
 protected:
  SimpleMover& MakeMover(const std::string& name = "Cart") {
    SimpleMover& m = SceneObject::Create(name).AddComponent<SimpleMover>();
    m.moveSpeed = 1;
    return m;
  }
  static Vector3 Pos(const Engine::Component& c) { return c.GetTransform().position(); }
};

TEST_F(SimpleMoverTest, MovesStraightAndCompletesAtOnceWhenThere) {
  SimpleMover& m = MakeMover();
  int started = 0, completed = 0;
  auto params = std::make_shared<MoveParams>();
  params->onStart = [&] { ++started; };
  params->onComplete = [&] { ++completed; };
  m.MoveTo(Vector3::zero, params);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(m.IsMoving());

  m.MoveTo({2, 0, 0}, params);
  Frame(0.25f, 2);
  EXPECT_TRUE(m.IsMoving());
  EXPECT_NEAR(Pos(m).x, 0.5f, 1e-4f);
  EXPECT_EQ(started, 1);
  Frame(0.25f, 8);
  EXPECT_EQ(Pos(m), Vector3(2, 0, 0));
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(m.IsMoving());
  EXPECT_NEAR(m.GetTransform().forward().x, 1, 1e-3f);  // it turned toward its way
}

TEST_F(SimpleMoverTest, AMoveTakesTheTweenSpeedOfItsObject) {
  Lumora::Components::RegisterTypes();
  SimpleMover& m = MakeMover();
  m.Owner().AddComponent<Lumora::TweenSpeedup>().SetTimeScale(2);
  m.MoveTo({2, 0, 0});
  Frame(0.25f, 2);
  EXPECT_NEAR(Pos(m).x, 1, 1e-4f);  // twice its own speed
}

TEST_F(SimpleMoverTest, FoldsRepeatsFlipsAndOffsets) {
  SimpleMover& m = MakeMover();
  auto yoyo = std::make_shared<MoveParams>();
  yoyo->repeats = 2;
  yoyo->repeatType = Engine::LoopType::Yoyo;
  m.MoveBetween({0, 0, 0}, {2, 0, 0}, yoyo);
  Frame(0.25f, 10);  // 2.5 of 4 units: on the way back
  EXPECT_NEAR(Pos(m).x, 1.5f, 1e-4f);
  EXPECT_NEAR(m.TargetForward().x, -1, 1e-6f);
  Frame(0.25f, 8);
  EXPECT_NEAR(Pos(m).x, 0, 1e-4f);

  auto flip = std::make_shared<MoveParams>();
  flip->flip = true;
  m.MoveBetween({0, 0, 0}, {2, 0, 0}, flip);
  Frame(0.25f, 2);
  EXPECT_NEAR(Pos(m).x, 1.5f, 1e-4f);
  EXPECT_NEAR(m.TargetForward().x, -1, 1e-6f);

  auto offset = std::make_shared<MoveParams>();
  offset->offset = 2;
  float lastRatio = 0;
  offset->onUpdate = [&](float r) { lastRatio = r; };
  m.MoveBetween({0, 0, 0}, {5, 0, 0}, offset);
  Frame(0.25f, 2);
  EXPECT_NEAR(Pos(m).x, 2.5f, 1e-4f);
  Frame(0.25f, 18);
  EXPECT_GT(lastRatio, 1);
  EXPECT_EQ(Pos(m), Vector3(5, 0, 0));
}

TEST_F(SimpleMoverTest, StopEndsTheMoveForGoodAndDisablingPauses) {
  SimpleMover& m = MakeMover();
  int killed = 0;
  auto params = std::make_shared<MoveParams>();
  params->onKill = [&] { ++killed; };
  m.MoveTo({4, 0, 0}, params);
  Frame(0.25f, 2);
  m.SetEnabled(false);
  Frame(0.25f, 2);
  EXPECT_NEAR(Pos(m).x, 0.5f, 1e-4f);  // paused
  m.SetEnabled(true);
  Frame(0.25f, 2);
  EXPECT_NEAR(Pos(m).x, 1, 1e-4f);  // the same tween goes on

  bool done = false;
  struct Waiter {
    static Engine::Routine Wait(SimpleMover* m, bool* done) {
      co_await m->WaitUntilDoneMoving();
      *done = true;
    }
  };
  Engine::StartRoutine(m, Waiter::Wait(&m, &done));
  m.Stop();
  EXPECT_EQ(killed, 1);
  Frame(0.25f, 4);
  EXPECT_TRUE(done);  // a stopped move is done
  m.SetEnabled(false);
  m.SetEnabled(true);
  m.ManualForceMove();
  Frame(0.25f, 4);
  EXPECT_NEAR(Pos(m).x, 1, 1e-4f);  // and nothing resumes it
  EXPECT_FALSE(m.ResumeMove());
}

TEST_F(SimpleMoverTest, PausingAForkliftIsLogged) {
  SimpleMover& lift = MakeMover("Blue forklift 2");
  lift.stopOnDisabled = true;  // the scene's teardown would pause it once more
  SimpleMover& cart = MakeMover("Cart");
  EXPECT_FALSE(cart.PauseMove());
  TestSupport::ExpectLogError("Someone paused a mover Blue forklift 2", 2);
  lift.PauseMove();
  lift.PauseMove();
}

TEST_F(SimpleMoverTest, TurnsAtItsSpeedOrByTheDistanceMoved) {
  SimpleMover& m = MakeMover();
  Frame(0.1f);  // started: its target is its own forward
  m.SetTargetForward({1, 0, 0});
  EXPECT_TRUE(m.IsRotating());
  Frame(0.1f);
  EXPECT_NEAR(Vector3::Angle(m.GetTransform().forward(), Vector3::forward), 27, 0.01f);

  SimpleMover& slow = MakeMover("Slow");
  slow.turnOverDistance = 2;
  Frame(0.1f);
  slow.SetTargetForward({1, 0, 0});
  Frame(0.1f);  // standing still it turns at its plain speed, and notes where it stood
  slow.GetTransform().SetRotation(Engine::Quaternion::identity);
  slow.GetTransform().SetPosition({0, 0, 0.05f});
  Frame(0.25f);  // 270 * 2 * 0.05 = 27 degrees a second
  EXPECT_NEAR(Vector3::Angle(slow.GetTransform().forward(), Vector3::forward), 6.75f, 0.01f);
  slow.SetSelfRotate(false);
  EXPECT_FALSE(slow.IsRotating());
}

TEST_F(SimpleMoverTest, APathMoverFromContentStartsItsAutomaticPath) {
  SceneObject& walk = Load("walk");
  auto& walker = Find<SimplePathMover>(walk, "Walker");
  auto& path = Find<SimplePath>(walk, "Path");
  EXPECT_EQ(walker.autoPath.Get(), &path);
  EXPECT_EQ(walker.autoPathParams->repeats, 0);  // a limited move never repeats
  EXPECT_EQ(walker.CurrentLength(), 8);
  Frame(0.25f, 2);
  EXPECT_EQ(walker.CurrentPath(), &path);
  EXPECT_NEAR(Pos(walker).x, 12, 1e-4f);  // one unit along, one more walked; the path is at x 10
  EXPECT_NEAR(walker.TargetForward().x, 1, 1e-6f);
  Frame(0.25f, 8);
  EXPECT_NEAR(Pos(walker).z, 2, 1e-4f);
  EXPECT_NEAR(walker.TargetForward().z, 1, 1e-6f);
  EXPECT_EQ(walker.CurrentPath(), nullptr);  // arrived

  // Backwards from 3 to 1, in one second at speed 2.
  auto back = std::make_shared<SimplePathMover::PathMoveParams>();
  back->pathLimitFrom = 3;
  back->pathLimitTo = 1;
  back->repeats = 5;
  walker.MoveAlong(path, back);
  path.RefreshProcessedPath();  // the walk keeps the shape that it set out on
  EXPECT_EQ(back->repeats, 0);
  Frame(0.25f, 4);
  EXPECT_NEAR(Pos(walker).x, 11, 1e-4f);
  EXPECT_FALSE(walker.IsMoving());

  float offset;
  walker.GetTransform().SetPosition({14, 0, 1});
  walker.MoveToPath(path, offset);
  EXPECT_FLOAT_EQ(offset, 5);
  SimplePath& empty = SceneObject::Create("none").AddComponent<SimplePath>();
  walker.MoveToPath(empty, offset);
  EXPECT_EQ(offset, -1);
  // A single corner has no segment to measure along, but it is still where the path is.
  SimplePath& dot = SceneObject::Create("dot").AddComponent<SimplePath>();
  dot.path.points = {{14, 0, 2}};
  walker.MoveToPath(dot, offset);
  EXPECT_EQ(offset, -1);
  Frame(0.25f, 4);
  EXPECT_NEAR(Pos(walker).z, 2, 1e-4f);
}

}  // namespace

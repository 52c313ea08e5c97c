// Transform tweens, stepped by the frame loop, and links that follow scene objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/transform_tweens.h"

namespace {

using namespace Engine;

testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.z - b.z) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                     << ", " << b.y << ", " << b.z << ")";
}

class TransformTweens : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::ResetAll();
    TweenManager::Current().Reset();
    TweenManager::Current().Defaults().ease = Ease::Linear;
    Tweens::AttachToFrameLoop();
    object = &SceneObject::Create("mover");
    t = &object->GetTransform();
  }
  void TearDown() override {
    Tweens::DetachFromFrameLoop();
    TweenManager::Current().Reset();
    Scenes::ResetAll();
  }
  static void Frames(int count, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
  }

  SceneObject* object = nullptr;
  Transform* t = nullptr;
};

TEST_F(TransformTweens, MovesAndScalesInWorldLocalAndSingleAxes) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  t->SetParent(&parent.GetTransform(), false);
  t->SetLocalPosition({0, 1, 2});
  Tweens::LocalMove(*t, {0, 3, 2}, 1);
  Tweens::MoveX(*t, 14, 1);
  Tweens::Scale(*t, 3, 1);
  // Made later, it moves after the uniform scale and so starts from that one's first step (1.5)
  // and has the last word on y.
  Tweens::ScaleY(*t, 5, 1);
  Frames(2);
  EXPECT_TRUE(Near(t->position(), {12, 2, 2}));
  EXPECT_TRUE(Near(t->localScale(), {2, 3.25f, 2}));
  Frames(2);
  EXPECT_TRUE(Near(t->localPosition(), {4, 3, 2}));
  EXPECT_TRUE(Near(t->localScale(), {3, 5, 3}));
  EXPECT_EQ(TweenManager::Current().Count(), 0u);

  Tweens::Move(*t, {0, 0, 0}, 1).SetRelative().From({0, -4, 0}, true);
  EXPECT_TRUE(Near(t->position(), {14, -1, 2}));
  Frames(4);
  EXPECT_TRUE(Near(t->position(), {14, 3, 2}));
}

TEST_F(TransformTweens, RotationsTakeTheShortArcOrTheWholeTurn) {
  auto shortest = Tweens::Rotate(*t, {0, 0, 270}, 1);
  Frames(2);
  EXPECT_NEAR(t->eulerAngles().z, 315, 1e-2f);  // the short way round, through -45
  shortest.Complete();
  EXPECT_NEAR(t->eulerAngles().z, 270, 1e-2f);

  t->SetLocalRotation(Quaternion::identity);
  Tweens::LocalRotate(*t, {0, 0, 540}, 1, Tweens::RotateMode::Euler);
  Frames(1);
  EXPECT_NEAR(t->localEulerAngles().z, 135, 1e-2f);
  Frames(2);
  EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-2f);  // 405 degrees so far

  t->SetRotation(Quaternion::identity);
  Tweens::LookAt(*t, t->position() + Vector3{1, 0, 0}, 0.5f);
  Frames(2);
  EXPECT_TRUE(Near(t->forward(), {1, 0, 0}));
}

TEST_F(TransformTweens, PunchesComeBackExactly) {
  t->SetLocalScale({1, 1, 1});
  Tweens::PunchScale(*t, {1, 1, 1}, 1, 8);
  Frames(1, 0.0625f);
  EXPECT_GT(t->localScale().x, 1.2f);
  Frames(15, 0.0625f);
  EXPECT_TRUE(Near(t->localScale(), {1, 1, 1}, 0));
}

TEST_F(TransformTweens, TweensFollowTheirObjectsLife) {
  auto held = Tweens::MoveX(*t, 4, 1).SetLink(*object, LinkBehaviour::PauseWhileInactive);
  Frames(1);
  object->SetActive(false);
  Frames(2);
  EXPECT_FLOAT_EQ(t->position().x, 1);
  object->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(t->position().x, 2);

  auto moving = Tweens::MoveY(*t, 4, 1);
  EXPECT_EQ(TweenManager::Current().TweensWith(*t).size(), 2u);
  Destroy(object);
  Frames(1);  // destroyed at this frame's end; the next step finds the link dead
  Frames(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(moving);
  EXPECT_EQ(TweenManager::Current().Count(), 0u);
}

// An object may end itself from its own tween's callbacks, deferred or at once; the tween dies
// with it and nothing touches the freed object afterwards (the sanitizer run checks the latter).
TEST_F(TransformTweens, AnObjectDestroyedFromItsOwnTweenEndsCleanly) {
  Tweens::MoveX(*t, 4, 1).OnUpdate([this] { Destroy(object); });
  Frames(3);
  EXPECT_EQ(TweenManager::Current().Count(), 0u);

  SceneObject& other = SceneObject::Create("Other");
  Transform& ot = other.GetTransform();
  bool completed = false;
  Tweens::MoveY(ot, 1, 0.05f).OnComplete([&] {
    completed = true;
    DestroyImmediate(&other);
  });
  Tweens::ScaleX(ot, 2, 1);  // a second tween on the same object must not outlive it
  Frames(6);
  EXPECT_TRUE(completed);
  EXPECT_EQ(TweenManager::Current().Count(), 0u);
}

TEST_F(TransformTweens, TheFrameLoopStepsEachClock) {
  float normal = 0, late = 0, fixed = 0, real = 0;
  auto& tweens = TweenManager::Current();
  auto make = [&](float* v) {
    return tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 1);
  };
  make(&normal);
  make(&late).SetUpdate(UpdateStep::Late);
  make(&fixed).SetUpdate(UpdateStep::Fixed);
  make(&real).SetUpdate(true);
  Time::SetFixedDeltaTime(0.125f);
  Time::SetTimeScale(0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(normal, 0.125f);
  EXPECT_FLOAT_EQ(late, 0.125f);
  EXPECT_FLOAT_EQ(fixed, 0.125f);  // two fixed steps of 0.0625 game seconds
  EXPECT_FLOAT_EQ(real, 0.25f);
  Time::SetTimeScale(0);
  Frames(1);
  EXPECT_FLOAT_EQ(normal, 0.125f);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

}  // namespace

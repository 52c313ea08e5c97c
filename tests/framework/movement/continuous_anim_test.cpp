/*
 * Steps continuous motions, tweens and quick timers through simulated frames and checks the
 * transform, alpha or event count they leave behind. Bell is the receiver for the events: it is
 * wired by method name, and its counters show how often an event fired. Components added to an
 * active object begin at once, so a test that must set fields first creates the object inactive
 * and activates it afterwards. Time moves by the Frame calls of the fixture, so the expected
 * values follow from the number and length of those frames.
 */
#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_types.h"
#include "framework/movement/mono_anim/continuous_motions.h"
#include "framework/movement/mono_anim/continuous_tweens.h"
#include "framework/movement/mono_anim/quick_timer.h"
#include "framework/util/register_types.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::MonoAnim;

// The names given in Describe are the ones the events are wired with, so renaming one means
// changing the strings in the tests as well.
struct Bell : Engine::Component {
  int starts = 0, completes = 0;
  void Start() { ++starts; }
  void Complete() { ++completes; }
  static void Describe(Engine::TypeBuilder<Bell>& type) {
    type.Base<Engine::Component>()
        .Constructor<>()
        .Method("Start", &Bell::Start)
        .Method("Complete", &Bell::Complete);
  }
};

class ContinuousAnimTest : public MovementTesting::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    Engine::Ui::RegisterTypes();
    Lumora::Util::RegisterTypes();
    Engine::Register<Bell>();
  }
  template <class T>
  static T& Make() {
    return SceneObject::Create("thing").AddComponent<T>();
  }
  // Brings the engine's 0 to 360 reading into a signed one, so that a small turn backwards
  // compares near zero: 350 becomes -10, while 180 stays 180.
  static float ZAngle(const Engine::Component& c) {
    float z = c.GetTransform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(ContinuousAnimTest, PerFrameMotionsAndTheirUndo) {
  auto& pulse = Make<Pulser>();
  Frame(0.1f, 5);  // the frame's step comes after the scale is set: 0.4 s counted
  EXPECT_NEAR(pulse.GetTransform().localScale().x, 1.15f, 1e-4f);
  // Four more steps bring the counted time to 0.8 s, where one pulse has closed.
  Frame(0.1f, 4);
  EXPECT_NEAR(pulse.GetTransform().localScale().x, 1.0f, 1e-4f);
  // Leaves the pulse part way, so that disabling has a scale to undo.
  Frame(0.1f, 2);
  pulse.SetEnabled(false);
  EXPECT_EQ(pulse.GetTransform().localScale(), Vector3::one);

  auto& tilt = Make<Tilter>();
  Frame(0.1f, 31);
  EXPECT_NEAR(ZAngle(tilt), 10, 1e-3f);

  auto& spin = Make<Spinner>();
  spin.SetSpeed(2);
  // Scaled time now stands still, so a turn can come only from real time.
  Engine::Time::SetTimeScale(0);
  spin.realtime = true;
  Frame(0.1f, 5);
  EXPECT_NEAR(ZAngle(spin), 90, 1e-2f);  // twice as fast, and on real time
  // The mover below runs on scaled time and would not move at zero.
  Engine::Time::SetTimeScale(1);
  spin.TurnOff(false);
  EXPECT_NEAR(ZAngle(spin), 0, 1e-3f);  // disabling reverts anyway

  auto& move = Make<Mover>();
  Frame(0.1f, 2);
  Frame(0.05f);  // 0.25 s of 4 units a second: the top
  EXPECT_NEAR(move.GetTransform().localPosition().y, 1.0f, 1e-4f);
  // Another 0.25 s at the same speed leads back down to the start.
  Frame(0.25f);
  EXPECT_NEAR(move.GetTransform().localPosition().y, 0.0f, 1e-4f);
  // The world target is stored as an offset from where the object is now, not as a position.
  move.SetTargetWorldPos({0, 3, 0});
  EXPECT_NEAR(move.targetOffset.y, 3 - move.GetTransform().localPosition().y, 1e-5f);
}

TEST_F(ContinuousAnimTest, TweenKindsKeepTheirSpeedAndBeginOnce) {
  SceneObject& panel = SceneObject::Create("panel");
  panel.AddComponent<Engine::CanvasGroup>();
  auto& fade = panel.AddComponent<CanvasGroupFader>();
  Bell& bell = SceneObject::Create("bell").AddComponent<Bell>();
  fade.onComplete.Add({&bell, "Complete", {}});
  // The fade has already begun here, so this also shows that a new speed reaches a running tween.
  fade.SetSpeed(2);
  Frame(0.1f, 5);  // one second at twice the speed
  EXPECT_EQ(panel.GetComponent<Engine::CanvasGroup>()->alpha, 0);
  EXPECT_EQ(bell.completes, 1);
  fade.TurnOff(false);
  EXPECT_EQ(panel.GetComponent<Engine::CanvasGroup>()->alpha, 1);
  fade.TurnOn();  // a later begin keeps the speed
  Frame(0.1f, 5);
  EXPECT_EQ(bell.completes, 2);

  auto& zoom = Make<Zoomer>();
  // The zero scale is set on adding, before any frame has run.
  EXPECT_EQ(zoom.GetTransform().localScale(), Vector3::zero);
  Frame(0.1f, 4);
  EXPECT_EQ(zoom.GetTransform().localScale(), Vector3::one);
  zoom.SetEnabled(false);
  zoom.TurnOn();  // one begin: the scale it remembers is the one it had, not the zero it set
  Frame(0.1f, 4);
  EXPECT_EQ(zoom.GetTransform().localScale(), Vector3::one);

  SceneObject& card = SceneObject::Create("card");
  // Kept inactive until offset and from are set, since activation begins the tween with whatever
  // they hold.
  card.SetActive(false);
  auto& glide = card.AddComponent<Glider>();
  glide.offset = {0, 2, 0};
  glide.from = true;
  card.SetActive(true);
  // With from set, the offset is where the glide starts, and the object's own position is where it
  // ends.
  EXPECT_EQ(card.GetTransform().localPosition(), Vector3(0, 2, 0));
  Frame(0.1f, 4);
  EXPECT_EQ(card.GetTransform().localPosition(), Vector3::zero);

  auto& roll = Make<Roller>();
  roll.ease = Engine::Ease::Linear;
  // The roll began when it was added, so it is turned off and on to begin again with the linear
  // ease.
  roll.TurnOff(false);
  roll.TurnOn();
  Frame(0.1f, 5);
  // Half a turn may read as 180 or, with a rounding error, as just above -180; the absolute value
  // accepts both.
  EXPECT_NEAR(std::abs(ZAngle(roll)), 180, 1e-2f);
  roll.SetEnabled(false);
  EXPECT_NEAR(ZAngle(roll), 0, 1e-3f);
}

TEST_F(ContinuousAnimTest, QuickTimersWaitInTheirUnitsAndWireByName) {
  SceneObject& sign = Load("sign");
  auto& spinner = Find<Spinner>(sign, "Wheel");
  EXPECT_FALSE(spinner.Enabled());
  Frame(0.1f, 10);
  EXPECT_FALSE(spinner.Enabled());
  Frame(0.1f, 5);
  EXPECT_TRUE(spinner.Enabled());  // the timer's end, a second on, turned it on

  SceneObject& o = SceneObject::Create("timer");
  o.SetActive(false);
  auto& timer = o.AddComponent<QuickTimer>();
  Bell& bell = o.AddComponent<Bell>();
  timer.onStart.Add({&bell, "Start", {}});
  timer.onComplete.Add({&bell, "Complete", {}});
  timer.timerType = QuickTimer::WaitType::NextFrames;
  // Equal ends leave one possible wait, 2.5, which in frames comes to three.
  timer.time = {2.5f, 2.5f};
  timer.delayType = QuickTimer::WaitType::NextFrames;
  timer.delay = {0, 0};
  timer.playOnce = true;
  o.SetActive(true);
  EXPECT_EQ(bell.starts, 1);  // no frames to wait
  // Three frames to wait; a routine started between frames first wakes in the second frame.
  Frame(0.1f, 3);
  EXPECT_EQ(bell.completes, 0);
  Frame(0.1f);
  EXPECT_EQ(bell.completes, 1);
  // A second activation would start the timer again if playOnce did not hold it back.
  o.SetActive(false);
  o.SetActive(true);
  Frame(0.1f, 5);
  EXPECT_EQ(bell.starts, 1);  // played once

  auto& fast = SceneObject::Create("fast").AddComponent<QuickTimer>();
  Bell& done = fast.Owner().AddComponent<Bell>();
  fast.onComplete.Add({&done, "Complete", {}});
  fast.timeScale = 2;
  Frame(0.1f, 6);
  EXPECT_EQ(done.completes, 0);
  Frame(0.1f, 2);
  EXPECT_EQ(done.completes, 1);  // one second at twice the pace
}

}  // namespace

/*
 * Tests waits that are polled: a call to keepWaiting() is one check, which moves the wait on and
 * returns true while it should go on. Most tests make the checks by hand after a single Frame, so
 * the frame time stays the same from check to check and the results can be worked out. DelayAction
 * and the layer change are tested on scene objects, the former over whole frames.
 */
#include "framework/core/runtime/scaled_waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/component_extension.h"
#include "framework/core/runtime/dummy_mono.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

class ScaledWaitsTest : public CoreTesting::RuntimeTest {};

// Takes the wait by reference because a check changes it; a second call continues where the first
// stopped.
template <class W>
std::vector<bool> Checks(W& wait, int n) {
  std::vector<bool> out;
  for (int i = 0; i < n; ++i) out.push_back(wait.keepWaiting());
  return out;
}

TEST_F(ScaledWaitsTest, FrameCountdownEndsAtTheCheckThatReachesZero) {
  // The count drops before it is compared: 3 goes to 2, 1, 0, giving true, true, false. A count of
  // 1 is therefore over at its first check.
  WaitForCountdown three(3), one(1);
  EXPECT_EQ(Checks(three, 3), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(one.keepWaiting());
  float value = 1;
  // Getter, setter and step come from outside: 1 goes to 0.6, 0.2, then -0.2, so passing below
  // zero ends the wait just as reaching it does.
  WaitForCountdown custom([&] { return value; }, [&](float v) { value = v; }, [] { return 0.4f; });
  EXPECT_EQ(Checks(custom, 3), (std::vector<bool>{true, true, false}));
  WaitForCountdown getterOnly([] { return 1.0f; }, nullptr, nullptr);
  EXPECT_TRUE(getterOnly.keepWaiting());  // nothing counts it down
}

TEST_F(ScaledWaitsTest, FrameCountdownOutlivesTheObjectItWasMadeIn) {
  auto made = std::make_unique<WaitForCountdown>(3);
  // The wait moves before its first check, so the whole count of 3 must arrive with it.
  WaitForCountdown moved = std::move(*made);
  made.reset();  // under the sanitizers, a counter left behind in it would be read after free
  EXPECT_EQ(Checks(moved, 3), (std::vector<bool>{true, true, false}));
}

TEST_F(ScaledWaitsTest, SecondsWaitsCompareTheTimeGatheredBeforeEachCheck) {
  Frame(0.25f);
  // The time is compared before the frame's share is added: the checks see 0, 0.25, 0.5, 0.75 and
  // 1, and the fifth is the first not below 1. Quarters are exact in a float, so the equality is
  // reliable.
  WaitForSecondsScaled plain(1);
  EXPECT_EQ(Checks(plain, 5), (std::vector<bool>{true, true, true, true, false}));
  float scale = 0;
  WaitForSecondsScaled held(0.5f, [&] { return scale; });
  EXPECT_EQ(Checks(held, 3), (std::vector<bool>{true, true, true}));
  // At scale 2 a check adds 0.25 * 2 = 0.5, but the first one still compares the 0 gathered so far
  // and goes on waiting.
  scale = 2;
  EXPECT_EQ(Checks(held, 2), (std::vector<bool>{true, false}));
  WaitForSecondsScaled none(0);
  EXPECT_FALSE(none.keepWaiting());
}

TEST_F(ScaledWaitsTest, RealtimeWaitRunsWhileTheGameIsHeld) {
  // The scale is set before the frame, so that frame has no game time but 0.5 s of real time.
  Engine::Time::SetTimeScale(0);
  Frame(0.5f);
  WaitForSecondsRealtimeScaled real(0.5f);
  WaitForSecondsScaled game(0.5f);
  EXPECT_EQ(Checks(real, 2), (std::vector<bool>{true, false}));
  EXPECT_EQ(Checks(game, 3), (std::vector<bool>{true, true, true}));
}

TEST_F(ScaledWaitsTest, DelayActionWaitsInItsTimeBaseAndDiesWithItsOwner) {
  Engine::SceneObject& go = Engine::SceneObject::Create("host");
  DummyMono& mono = go.AddComponent<DummyMono>();
  int game = 0, real = 0, dropped = 0;
  Engine::Time::SetTimeScale(0);
  // The last argument picks the time base: false follows the scaled game time, true the real time.
  Lumora::ComponentExtension::DelayAction(
      mono, [&] { ++game; }, 0.3f, false);
  Lumora::ComponentExtension::DelayAction(
      mono, [&] { ++real; }, 0.3f, true);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  Engine::Time::SetTimeScale(1);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(game, 1);
  Lumora::ComponentExtension::DelayAction(
      mono, [&] { ++dropped; }, 0.1f);
  // Deactivating the owner drops the waiting action. The 0.01 s frame is too short for the 0.1 s
  // delay to end, and the later frames show that reactivating does not resume it.
  go.SetActive(false);
  Frame(0.01f);
  go.SetActive(true);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(dropped, 0);
}

TEST_F(ScaledWaitsTest, LayerChangeReachesEveryDescendant) {
  Engine::SceneObject& root = Engine::SceneObject::Create("root");
  Engine::SceneObject& child = Engine::SceneObject::Create("child");
  Engine::SceneObject& grandchild = Engine::SceneObject::Create("grandchild");
  child.GetTransform().SetParent(&root.GetTransform());
  grandchild.GetTransform().SetParent(&child.GetTransform());
  // An inactive child must not hide the objects below it from the change.
  child.SetActive(false);
  Lumora::ComponentExtension::ChangeLayerRecursively(root, 5);
  EXPECT_EQ(root.Layer(), 5);
  EXPECT_EQ(grandchild.Layer(), 5);
}

}  // namespace
}  // namespace Lumora

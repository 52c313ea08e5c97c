// An object's own tween speed.

#include "framework/components/tweening/tween_speedup.h"
#include "components_fixture.h"
#include "engine/tween/ease.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"

namespace ComponentTesting {
namespace {

using Lumora::TweenSpeedup;

class TweenSpeedupTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Engine::TweenManager::Current().Reset();
    // With linear easing a tween from 0 to 1 over 1 s has a value equal to its scaled running
    // time, so the expected numbers can be read as seconds.
    Engine::TweenManager::Current().Defaults().ease = Engine::Ease::Linear;
    // From here on Frame also advances the tweens. TearDown detaches them again before it clears
    // the manager and takes down the base fixture.
    Engine::Tweens::AttachToFrameLoop();
  }
  void TearDown() override {
    Engine::Tweens::DetachFromFrameLoop();
    Engine::TweenManager::Current().Reset();
    ComponentTest::TearDown();
  }
};

TEST_F(TweenSpeedupTest, AChangeRescalesTheLiveTweensOfItsIdentityOnly) {
  Engine::SceneObject& cup = Engine::SceneObject::Create("cup");
  Engine::SceneObject& other = Engine::SceneObject::Create("other");
  TweenSpeedup& speed = cup.AddComponent<TweenSpeedup>();
  // The speed finds its tweens by identity: the two tagged with the cup match, and the one tagged
  // with the other object must keep its pace.
  speed.tweenID = &cup;
  float a = 0, b = 0, c = 0;
  Engine::Tweens::Float(0, 1, 1, [&](float v) { a = v; }).SetId(Engine::TweenId(cup));
  Engine::Tweens::Float(0, 1, 1, [&](float v) { b = v; }).SetId(Engine::TweenId(cup));
  Engine::Tweens::Float(0, 1, 1, [&](float v) { c = v; }).SetId(Engine::TweenId(other));
  speed.SetTimeScale(2);
  // Setting the same scale twice must not compound. After 0.3 s at speed 2 the value is about 0.6,
  // whereas a factor of 4 would already have finished the tween.
  speed.SetTimeScale(2);
  for (int i = 0; i < 3; ++i) Frame(0.1f);
  EXPECT_NEAR(a, 0.6f, 0.11f);
  EXPECT_NEAR(b, a, 1e-6f);
  EXPECT_NEAR(c, 0.3f, 0.11f);
  EXPECT_GT(a, c + 0.2f);

  // Rescales share one list, which keeps its room and lets go of the tweens.
  const Engine::Tween* room = TweenSpeedup::CachedTweens().data();
  ASSERT_NE(room, nullptr);
  speed.SetTimeScale(3);
  // An unchanged data pointer shows that the list was refilled without allocating again.
  EXPECT_EQ(TweenSpeedup::CachedTweens().data(), room);
  EXPECT_TRUE(TweenSpeedup::CachedTweens().empty());
  speed.SetTimeScale(2);

  // A custom identity that was never given rescales nothing.
  speed.UseCustomTweenID = true;
  speed.SetTimeScale(0.5f);
  Frame(0.1f);
  // The tween stood near 0.6. At the old speed of 2 a frame of 0.1 s brings it to about 0.8, while
  // a rescale to 0.5 would leave it near 0.65, below the limit.
  EXPECT_GT(a, 0.7f);
}

TEST_F(TweenSpeedupTest, TheSpeedBelongsToItsOwnObjectOnly) {
  Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
  Engine::SceneObject& child = Engine::SceneObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  parent.AddComponent<TweenSpeedup>().SetTimeScale(2);
  Engine::Component& onChild = child.AddComponent<Recorder>();
  EXPECT_EQ(TweenSpeedup::GetTweenSpeed(nullptr), 1.0f);
  EXPECT_EQ(TweenSpeedup::GetTweenSpeed(&parent), 2.0f);
  // The lookup goes from a component to its own object and stops there. The child has no speed
  // component, so it gets the default of 1 although its parent runs at 2.
  EXPECT_EQ(TweenSpeedup::GetTweenSpeed(&onChild), 1.0f);
  EXPECT_EQ(TweenSpeedup::GetTweenSpeed(parent.GetComponent<TweenSpeedup>()), 2.0f);
}

}  // namespace
}  // namespace ComponentTesting

// Tweens of the engine's value types and the shortcuts on the current manager.
#include <gtest/gtest.h>

#include "engine/tween/shortcuts.h"
#include "tween_fixture.h"

namespace tween_test {
namespace {

// Shortcuts such as Tweens::Fade run on the current manager rather than on one a test owns. The
// destructor resets it after each test, so no tween or id is left for the next.
class ShortcutTest : public TweenTest {
 protected:
  ~ShortcutTest() override { TweenManager::Current().Reset(); }
  void StepCurrent(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) TweenManager::Current().Step(UpdateStep::Normal, dt, dt);
  }
};

TEST_F(ShortcutTest, VectorsMovePerComponentAndBySpeed) {
  Vector3 position{1, 0, 0};
  auto move = tweens
                  .To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; },
                               Vector3{1, 3, 4}, 2)
                  .SetSpeedBased()
                  .SetEase(Ease::Linear);
  // The move is 0.5 / 2.5 = 0.2 done by then, so y is 0.2 * 3 and z is 0.2 * 4.
  Step(0.5f);  // 5 units at 2 a second: 2.5 s
  EXPECT_FLOAT_EQ(move.Duration(), 2.5f);
  EXPECT_FLOAT_EQ(position.y, 0.6f);
  EXPECT_FLOAT_EQ(position.z, 0.8f);

  // Incremental loops add the whole change once a pass.
  Vector2 offset{};
  tweens.To<Vector2>([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{1, -1}, 1)
      .SetLoops(3, LoopType::Incremental);
  // These steps end exactly where the passes end, so the ease, left at its default, cannot change
  // the result.
  Step(1, 3);
  EXPECT_FLOAT_EQ(offset.x, 3);
  EXPECT_FLOAT_EQ(offset.y, -3);
}

TEST_F(ShortcutTest, RotationsTurnRelativeIncrementalAndBySpeed) {
  Quaternion r = Quaternion::Euler(0, 45, 0);
  auto get = [&] { return r; };
  auto set = [&](Quaternion q) { r = q; };
  // The first pass turns from 45 to 135 and the second from 135 to 225, so 1.5 s in the angle is
  // 180.
  tweens.To<Quaternion>(get, set, Quaternion::Euler(0, 90, 0), 1)
      .SetRelative()
      .SetLoops(2, LoopType::Incremental)
      .SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_NEAR(r.eulerAngles().y, 90, 1e-3f);
  Step(1);
  EXPECT_NEAR(r.eulerAngles().y, 180, 1e-3f);
  Step(0.5f);
  EXPECT_NEAR(r.eulerAngles().y, 225, 1e-3f);

  // The start is now 225, and the short way to identity is 360 - 225 = 135 degrees.
  auto turn = tweens.To<Quaternion>(get, set, Quaternion::identity, 180).SetSpeedBased();
  Step(0.25f);
  EXPECT_NEAR(turn.Duration(), 0.75f, 1e-4f);  // 135 degrees at 180 a second
}

TEST_F(ShortcutTest, ACurveShapesTheEase) {
  AnimationCurve smooth({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});
  float v = 0;
  Move(8, 1, &v).SetEase(smooth);
  Step(0.25f);
  EXPECT_NEAR(v, 1.25f, 1e-5f);  // 8 * (3t^2 - 2t^3)
  Step(0.25f);
  EXPECT_NEAR(v, 4, 1e-5f);
}

TEST_F(ShortcutTest, FadesColoursAndFills) {
  Color tint{0.2f, 0.4f, 0.6f, 1};
  auto get = [&] { return tint; };
  auto set = [&](Color c) { tint = c; };
  Tweens::Fade(get, set, 0, 1).SetEase(Ease::Linear);
  StepCurrent(0.25f);
  EXPECT_FLOAT_EQ(tint.a, 0.75f);
  EXPECT_FLOAT_EQ(tint.r, 0.2f);

  // A colour tween leaves the alpha to the fade that runs beside it.
  Tweens::ColorTo(get, set, Color{1, 1, 1, 1}, 1).SetEase(Ease::Linear);
  // The fade is now 0.75 s in, while red is halfway from 0.2 to 1.
  StepCurrent(0.5f);
  EXPECT_FLOAT_EQ(tint.a, 0.25f);
  EXPECT_FLOAT_EQ(tint.r, 0.6f);

  float fill = 0.5f, highest = 0;
  Tweens::Fill([&] { return fill; }, [&](float f) { fill = f, highest = std::max(highest, f); }, 1,
               1)
      .SetEase(Ease::OutBack);
  // OutBack swings past its end value before settling. Eight small steps sample that swing, so a
  // highest of exactly 1 shows the fill is clamped; one full step would miss it.
  StepCurrent(0.125f, 8);
  EXPECT_FLOAT_EQ(highest, 1);
  EXPECT_FLOAT_EQ(fill, 1);
}

TEST_F(ShortcutTest, FloatsAndCallsRunOnTheCurrentManager) {
  std::vector<float> seen;
  Tweens::Float(10, 20, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetId("n");
  Tweens::DelayedCall(0.5f, Note("call")).SetId("n");
  StepCurrent(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{15}));
  EXPECT_EQ(trace, "call");
  // The delayed call ran out at 0.5 s, so the float tween is the one left under this id.
  EXPECT_EQ(Tweens::Kill("n"), 1);
  StepCurrent(0.5f);
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace tween_test

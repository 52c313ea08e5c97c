// The camera blender between two framings, and the maintainer that fits a camera to the screen's
// shape, set up in content.
#include <gtest/gtest.h>

#include "engine/base/math_near.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/render_system.h"
#include "engine/render/render_device.h"
#include "engine/scene/destroy.h"
#include "framework/components/camera/camera_blender.h"
#include "framework/components/camera/camera_maintainer.h"
#include "motion_fixture.h"

namespace ComponentTesting {
namespace {

using Engine::CameraComponent;
using Engine::Quaternion;
using Engine::Vector3;
using Lumora::CameraMaintainer;

// The rig gives Eye a camera that the blender moves between Near and Far, whose own cameras are
// disabled and serve only as framings to read. Eye and Other also carry a maintainer each, so one
// can copy the other. The rig stays at the origin, which lets the tests compare world positions
// with the local ones written here.
class CameraComponentsTest : public MotionTest {
 protected:
  // The window size is read before a test can change it, so that TearDown can put it back.
  void SetUp() override {
    MotionTest::SetUp();
    screen_ = Engine::RenderSystem::Device().WindowSize();
    Write("templates/rig.json", R"({"name": "Rig", "children": [
      {"name": "Near", "transform": {"localPosition": [0, 1, -2], "localEulerAngles": [10, 0, 0]},
       "components": [{"type": "Camera", "enabled": false, "fieldOfView": 40,
                       "orthographicSize": 2, "nearClipPlane": 0.1, "farClipPlane": 50}]},
      {"name": "Far", "transform": {"localPosition": [4, 5, -10], "localEulerAngles": [40, 30, 0]},
       "components": [{"type": "Camera", "enabled": false, "fieldOfView": 60,
                       "orthographicSize": 6, "nearClipPlane": 0.5, "farClipPlane": 150}]},
      {"name": "Eye", "components": [{"type": "Camera"}, {"type": "Lumora.CameraMaintainer"}]},
      {"name": "Other", "components": [{"type": "Camera", "orthographic": true},
        {"type": "Lumora.CameraMaintainer", "orthoSize": [12, 12], "perspFOV": [90, 30], "isMax": true}]}],
     "components": [{"type": "CameraBlender", "target": {"ref": "Eye"}, "cam1": {"ref": "Near"},
                     "cam2": {"ref": "Far"}}]})");
  }
  void TearDown() override {
    // The size lives in the render device and not in the scene, so without this line a portrait
    // window would carry over into later tests.
    Engine::RenderSystem::Device().SetWindowSize(screen_);
    MotionTest::TearDown();
  }
  static void Screen(int width, int height) {
    Engine::RenderSystem::Device().SetWindowSize(Engine::Vector2Int(width, height));
  }
  // Compares exactly, without a tolerance, so a blend at either end must yield the framing's own
  // values and not a rounded mix. The enabled switch is left out on purpose of these checks: the
  // tests look at it separately.
  static void ExpectPlacedAt(const CameraComponent& camera, const CameraComponent& at) {
    EXPECT_EQ(camera.GetTransform().position(), at.GetTransform().position());
    EXPECT_EQ(camera.GetTransform().rotation(), at.GetTransform().rotation());
    EXPECT_EQ(camera.fieldOfView, at.fieldOfView);
    EXPECT_EQ(camera.orthographicSize, at.orthographicSize);
    EXPECT_EQ(camera.nearClipPlane, at.nearClipPlane);
    EXPECT_EQ(camera.farClipPlane, at.farClipPlane);
  }

 private:
  Engine::Vector2Int screen_;
};

TEST_F(CameraComponentsTest, TheBlendIsClampedAndKeepsTheTargetsSwitch) {
  Engine::SceneObject& rig = Make("rig");
  auto& blender = At<CameraBlender>(rig);
  auto& eye = At<CameraComponent>(rig, "Eye");
  // 1.5 is cut to 1, so Eye must match Far exactly and not shoot past it.
  blender.SetBlend(1.5f);
  ExpectPlacedAt(eye, At<CameraComponent>(rig, "Far"));
  // Far's camera is disabled, so this fails if a blend copies the switch along with the framing.
  EXPECT_TRUE(eye.Enabled());
  // Now the other way round: once Eye is switched off, the next blend must not switch it on again.
  blender.ToggleTarget(false);
  blender.SetBlend(-1);
  ExpectPlacedAt(eye, At<CameraComponent>(rig, "Near"));
  EXPECT_FALSE(eye.Enabled());
  blender.SetBlend(0.5f);
  // Halfway between 40 and 60 degrees is 50, and halfway between (0, 1, -2) and (4, 5, -10) is (2,
  // 3, -6).
  EXPECT_FLOAT_EQ(eye.fieldOfView, 50);
  EXPECT_TRUE(MathTest::Near(eye.GetTransform().position(), Vector3(2, 3, -6)));
  blender.cam2 = nullptr;  // a missing framing leaves the target where it is
  blender.SetBlend(1);
  EXPECT_FLOAT_EQ(eye.fieldOfView, 50);
  // The blend value is still stored as 1, although the camera was not moved.
  EXPECT_FLOAT_EQ(blender.Blend(), 1);
}

TEST_F(CameraComponentsTest, BlendToReusesOneTweenAndReplacesItsCallbacks) {
  Engine::SceneObject& rig = Make("rig");
  auto& blender = At<CameraBlender>(rig);
  int firstSteps = 0, firstDone = 0, secondDone = 0;
  blender.BlendTo(
      1, 0.5f, [&] { ++firstSteps; }, [&] { ++firstDone; });
  // Two steps must leave the half-second blend under way, since the next call has to interrupt it.
  Step(2);
  EXPECT_GT(firstSteps, 0);
  const float halfway = blender.Blend();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  // Passing nullptr must remove the first step callback, not keep it. The first done callback must
  // go too, because its blend never reached 1.
  blender.BlendTo(0, 0.25f, nullptr, [&] { ++secondDone; });
  const int stepsThen = firstSteps;
  Step();
  EXPECT_LT(blender.Blend(), halfway);  // on from where it stood
  Step(2);
  EXPECT_EQ(blender.Blend(), 0);
  EXPECT_EQ(firstSteps, stepsThen);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(Engine::TweenManager::Current().Count(), 1u);  // kept for the next call

  blender.BlendTo(1, 0.25f);
  Step();
  // Clearing stops the blend where it is, with no jump to the end. The four steps after it would
  // be enough to finish a quarter of a second, so a tween still running would show.
  blender.ClearBlendTween();
  const float held = blender.Blend();
  Step(4);
  EXPECT_EQ(blender.Blend(), held);
}

TEST_F(CameraComponentsTest, TheMaintainerFitsTheFramingToTheScreensShape) {
  // The expected sizes follow from an orthoSize of (9, 16). The width 9 is turned into a height by
  // dividing by the aspect: 9 / (9/16) = 16 here and 9 / (3/4) = 12 on the next screen. The second
  // number, 16, is a height already.
  Screen(900, 1600);  // 9:16
  Engine::SceneObject& rig = Make("rig");
  auto& eye = At<CameraComponent>(rig, "Eye");
  auto& fit = At<CameraMaintainer>(rig, "Eye");
  eye.orthographic = true;
  fit.MaintainCamera();
  EXPECT_FLOAT_EQ(eye.orthographicSize, 16);
  Screen(900, 1200);  // 3:4: the candidates are 12 and 16
  fit.MaintainCamera();
  EXPECT_FLOAT_EQ(eye.orthographicSize, 16);
  // Setting isMax picks the smaller of the two candidates, and clearing it picks the larger.
  fit.isMax = true;
  fit.MaintainCamera();
  EXPECT_FLOAT_EQ(eye.orthographicSize, 12);
  // SetScale fits the camera by itself, without a call to MaintainCamera: 12 * 2 = 24.
  fit.SetScale(2);
  EXPECT_FLOAT_EQ(eye.orthographicSize, 24);

  // Perspective: a horizontal 90 degrees at 3:4 is a vertical 2 atan(1 / 0.75).
  eye.orthographic = false;
  fit.SetScale(1);
  fit.isMax = false;
  // The other candidate is the vertical 60, so with isMax cleared the larger 106.26 wins.
  fit.perspFOV = Engine::Vector2(90, 60);
  fit.MaintainCamera();
  EXPECT_NEAR(eye.fieldOfView, 106.26f, 0.01f);
  EXPECT_EQ(fit.Cam(), &eye);
}

TEST_F(CameraComponentsTest, CopyAnotherAtOnceOrAnimated) {
  Screen(900, 1600);
  Engine::SceneObject& rig = Make("rig");
  auto& eye = At<CameraComponent>(rig, "Eye");
  auto& fit = At<CameraMaintainer>(rig, "Eye");
  auto& other = At<CameraMaintainer>(rig, "Other");
  const float fov = eye.fieldOfView;
  // With no duration the settings arrive within the call and the returned tween is empty. The last
  // argument, false, keeps the new settings from reaching the camera.
  EXPECT_FALSE(fit.CopyAnother(&other, 0, false));
  EXPECT_EQ(fit.orthoSize, Engine::Vector2(12, 12));
  EXPECT_TRUE(fit.isMax);
  EXPECT_EQ(eye.fieldOfView, fov);  // not applied

  // Moves the settings away from Other's again, so that the animated copy has something to change.
  fit.orthoSize = Engine::Vector2(9, 16);
  fit.perspFOV = Engine::Vector2(40, 60);
  fit.isMax = false;
  int before = 0, after = 0;
  Engine::Tween copy = fit.CopyAnother(
      &other, 0.25f, true, [&] { ++before; }, [&] { ++after; });
  ASSERT_TRUE(copy);
  Step(3);
  // The handle turns false once its tween has finished, so callers can test it to see whether the
  // copy still runs.
  EXPECT_FALSE(copy);
  EXPECT_EQ(fit.perspFOV, Engine::Vector2(90, 30));
  EXPECT_TRUE(fit.isMax);
  EXPECT_GT(before, 0);
  // The two callbacks run in pairs, one before and one after each update.
  EXPECT_EQ(before, after);
  // 90 degrees wide at 9:16 is 2 atan(16 / 9) tall; the smaller candidate is 30.
  EXPECT_FLOAT_EQ(eye.fieldOfView, 30);
}

TEST_F(CameraComponentsTest, AnAnimatedCopyStopsWithTheMaintainerAlone) {
  Engine::SceneObject& rig = Make("rig");
  auto& fit = At<CameraMaintainer>(rig, "Eye");
  auto& other = At<CameraMaintainer>(rig, "Other");
  int steps = 0;
  // A whole second is long enough for the tween to be running still when the maintainer is
  // destroyed.
  Engine::Tween copy = fit.CopyAnother(&other, 1, true, [&] { ++steps; });
  Step();
  ASSERT_GT(steps, 0);
  const int stepsThen = steps;
  Engine::DestroyImmediate(&fit);  // the object and its camera stay
  Step(3);                         // the component's memory is released at the first frame's end
  // The tween works on the maintainer, so it has to end with it: another step would touch a
  // component that no longer exists.
  EXPECT_EQ(steps, stepsThen);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(At<CameraComponent>(rig, "Eye").Alive());
}

}  // namespace
}  // namespace ComponentTesting

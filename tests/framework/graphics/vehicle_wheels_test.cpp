/*
 * Checks a car whose back wheel trails behind it, and wheels that spin by the distance they
 * travel. Once enabled, VehicleTurning detaches its wheel from the car, holds it at the length
 * measured at that time and, if asked, pulls it toward straight behind. The tests move or turn the
 * car, then run whole frames or call DoUpdate with a fixed time step, so the expected positions
 * can be worked out by hand.
 */
#include "framework/graphics/vehicle_wheels.h"

#include "engine/scene/destroy.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;

class VehicleTest : public GraphicsTesting::SceneTest {
 protected:
  VehicleTurning& Vehicle(float mix) {
    SceneObject& car = SceneObject::Create("Car");
    SceneObject& wheel = SceneObject::Create("Back");
    wheel.GetTransform().SetParent(&car.GetTransform());
    wheel.GetTransform().SetLocalPosition({0, 0, -2});
    auto& turning = car.AddComponent<VehicleTurning>();
    EXPECT_FALSE(turning.Enabled());  // no back wheel yet
    // The wheel has to be set before enabling, because that is when it is detached and its
    // distance of 2 is taken.
    turning.mixWithCurrent = mix;
    turning.backWheel = Ref<SceneObject>(&wheel);
    turning.SetEnabled(true);
    return turning;
  }
};

void Near(Vector3 a, Vector3 b, float e = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, e);
  EXPECT_NEAR(a.y, b.y, e);
  EXPECT_NEAR(a.z, b.z, e);
}

TEST_F(VehicleTest, TheBackWheelTrailsAtItsHitchLength) {
  VehicleTurning& v = Vehicle(3);
  Transform& car = v.Owner().GetTransform();
  EXPECT_TRUE(v.ShouldDestroyBackWheel());
  EXPECT_EQ(v.BackWheel()->parent(), nullptr);
  EXPECT_FLOAT_EQ(v.Distance(), 2);
  for (int i = 0; i < 10; i++) {
    car.SetPosition(car.position() + Vector3(0, 0, 0.5f));
    Frame(0.1f);
  }
  Near(v.BackWheel()->position(), car.position() - Vector3(0, 0, 2));
  Near(car.forward(), {0, 0, 1});

  // Turning on the spot swings the wheel toward straight behind by 3 × dt a frame.
  const Vector3 before = v.BackWheel()->position();
  car.SetRotation(Quaternion::Euler(0, 90, 0));
  // A pull of 3 × 0.1 s covers 0.3 of the way. Seen from the car, the wheel goes from (0, 0, -2)
  // toward (-2, 0, 0) and reaches (-0.6, 0, -1.4), only about 1.52 away.
  v.DoUpdate(0.1f, UpdateType::Late, false);
  Near(v.BackWheel()->position(), before + (car.position() - Vector3(2, 0, 0) - before) * 0.3f);
  // The pull cuts the corner; the next frame puts the wheel back at the hitch length.
  v.mixWithCurrent = 0;
  v.DoUpdate(0.1f, UpdateType::Late, false);
  EXPECT_NEAR(Vector3::Distance(v.BackWheel()->position(), car.position()), 2, 1e-4f);

  SceneObject* wheel = &v.BackWheel()->Owner();
  // The wheel is no longer a child of the car, so its end has to come from the component. The Ref
  // can be tested after the destruction, while the raw pointer can't be used any more.
  Ref<SceneObject> wheelRef(wheel);
  DestroyImmediate(&v.Owner());
  EXPECT_FALSE(wheelRef);
}

TEST_F(VehicleTest, WithoutPullTheWheelOnlyTrails) {
  VehicleTurning& v = Vehicle(0);
  Transform& car = v.Owner().GetTransform();
  car.SetPosition({1, 0, 0});
  v.DoUpdate(0.1f, UpdateType::Late, false);
  // The wheel stays on the line from the car to its old place (0, 0, -2) and is drawn in from √5
  // to 2.
  Near(v.BackWheel()->position(), Vector3(1, 0, 0) + Vector3(-1, 0, -2).normalized() * 2);
  car.SetRotation(Quaternion::Euler(0, 45, 0));
  v.ResetWheel();
  Near(v.BackWheel()->position(), car.position() - car.forward() * 2);
}

TEST_F(VehicleTest, WheelsSpinByTheDistanceAlongTheForwardAxis) {
  SceneObject& body = SceneObject::Create("Body");
  SceneObject& o = SceneObject::Create("Wheel");
  o.GetTransform().SetParent(&body.GetTransform());
  auto& wheel = o.AddComponent<VehicleWheel>();
  // Runs a frame before any move, so that the first spin is measured from a settled position.
  Frame();
  auto spinAfter = [&](Vector3 move) {
    body.GetTransform().SetPosition(body.GetTransform().position() + move);
    Frame();
    return wheel.lastSpin;
  };
  // At the wheel's starting radius of 1, a path of 2π is one full turn. Only the parent moves, so
  // the distance has to be measured in world space.
  EXPECT_NEAR(spinAfter({6.2831855f, 0, 0}), 360, 1e-3f);
  EXPECT_NEAR(spinAfter({-1, 0, 0}), -360 / 6.2831855f, 1e-3f);
  EXPECT_NEAR(spinAfter({0, 0, 1}), 360 / 6.2831855f, 1e-3f);  // sideways: forward, full distance
  wheel.Spinning = false;
  Quaternion held = o.GetTransform().localRotation();
  spinAfter({3, 0, 0});
  EXPECT_EQ(o.GetTransform().localRotation(), held);
  wheel.Spinning = true;
  // No frame runs between switching the spin back on and this line, so the held rotation is still
  // the one to compare with. A zero radius has no angle for a distance, and the wheel must stay
  // still.
  wheel.radius = 0;
  spinAfter({3, 0, 0});
  EXPECT_EQ(o.GetTransform().localRotation(), held);
}

}  // namespace

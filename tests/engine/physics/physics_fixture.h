#pragma once
// A clean scene and physics world for each test, and short ways to put colliders and bodies in it.

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace PhysicsTesting {

using namespace Engine;

class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }

  static void Clean() {
    Scenes::ResetAll();
    Physics::Reset();
    Physics2D::Reset();
  }

  template <class C>
  static C& Place(const std::string& name, Vector3 position) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetPosition(position);
    return o.AddComponent<C>();
  }

  // Runs whole frames until `seconds` of fixed steps have passed.
  static void RunSeconds(float seconds) {
    const int steps = static_cast<int>(seconds / Time::FixedDeltaTime() + 0.5f);
    for (int i = 0; i < steps; ++i) FrameLoop::RunFrame(Time::FixedDeltaTime());
  }
};

}  // namespace PhysicsTesting

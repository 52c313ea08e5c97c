/*
 * Base for the movement tests that need a scene. SetUp clears the engine's shared state, registers
 * types, hooks tweens and routines into the frame loop and sets the content root; a test then
 * loads templates, finds components in them and steps time with Frame. The state is static, so it
 * is cleared before and after each test to keep one from affecting the next. A derived SetUp calls
 * this one first and then registers its own types.
 */
#pragma once
// A clean scene with tweens, routines and the frame loop wired as in the game, the movement
// types registered, and content read from this folder's test content.

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/register_types.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/register_types.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/runtime/register_types.h"
#include "framework/movement/register_types.h"

namespace MovementTesting {

class MovementTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Engine::SceneTypes::RegisterTypes();
    Engine::Tweens::RegisterTypes();
    Engine::PhysicsTypes::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Lumora::MovementTypes::RegisterTypes();
    Engine::Schedulers::InstallFrameHooks();
    Engine::Tweens::AttachToFrameLoop();
    // A relative path, so the tests have to be run from the directory that contains it.
    Engine::Resources::SetContentRoot("tests/framework/movement/content");
  }
  void TearDown() override {
    // The schedulers are reset while the scene still exists, ahead of the rest.
    Engine::Schedulers::Reset();
    Reset();
  }
  static void Reset() {
    Engine::TweenManager::Current().Reset();
    Engine::Scenes::ResetAll();
    Engine::Resources::Reset();
    Engine::Physics::Reset();
    // A test may leave the scale at zero, which would freeze scaled time in the next one.
    Engine::Time::SetTimeScale(1);
  }

 public:
  static void Frame(float dt = 0.1f, int count = 1) {
    // Each step is a whole frame: 0.1 with a count of 3 runs three updates, not one of 0.3 s.
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(dt);
  }
  // An instance of a template of the test content.
  static Engine::SceneObject& Load(const std::string& name) {
    auto* t = Engine::Resources::Load<Engine::Template>("templates/" + name);
    // Throws because a reference must be returned; the test framework reports the exception as a
    // failure of that test.
    if (!t) throw std::runtime_error("no test template " + name);
    return Engine::Instantiate(*t);
  }
  template <class T>
  static T& Find(Engine::SceneObject& root, const std::string& path) {
    // An empty path means the root itself.
    Engine::Transform* t = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no object " + path);
    T* c = t->Owner().GetComponent<T>();
    if (!c) throw std::runtime_error("no component at " + path);
    return *c;
  }
};

}  // namespace MovementTesting

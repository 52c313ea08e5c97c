#pragma once
// A clean scene world and render system for each test, on the headless device (a 1080 x 1920
// screen that draws nothing) unless a test gives it another.

#include <gtest/gtest.h>

#include "engine/graphics/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace GraphicsTesting {

class GraphicsTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::ResetAll();
    Engine::RenderSystem::Reset();
  }
  void TearDown() override {
    Engine::Scenes::ResetAll();
    Engine::RenderSystem::Reset();
  }

  static Engine::SceneObject& Make(const std::string& name,
                                   Engine::Vector3 position = Engine::Vector3(),
                                   Engine::Vector3 euler = Engine::Vector3()) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalEulerAngles(euler);
    return o;
  }
};

}  // namespace GraphicsTesting

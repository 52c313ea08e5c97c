#pragma once
// The framework's clean scene world and frame clock, with the plugin library's types described.

#include "engine/scene/scene_types.h"
#include "framework/core/runtime/register_types.h"
#include "framework/core/runtime_fixture.h"
#include "plugins/register_types.h"

namespace PluginTesting {

class PluginTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Engine::SceneTypes::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Tarnel::PluginTypes::RegisterTypes();
  }

 public:
  static void Frame(float dt = 0.1f, int count = 1) {
    for (int i = 0; i < count; ++i) RuntimeTest::Frame(dt);
  }
};

}  // namespace PluginTesting

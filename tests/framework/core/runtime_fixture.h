#pragma once
// A clean scene world and a fresh frame clock for each test of the framework's run-time hosts.

#include <gtest/gtest.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"

namespace CoreTesting {

class RuntimeTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Engine::Schedulers::InstallFrameHooks();
  }
  void TearDown() override {
    Engine::Schedulers::Reset();
    Reset();
  }

  static void Reset() {
    Engine::Scenes::ResetAll();
    Engine::Time::SetTimeScale(1);
  }
  static void Frame(float dt = 0.1f) { Engine::FrameLoop::RunFrame(dt); }
};

}  // namespace CoreTesting

#pragma once
// A clean scene whose frame loop steps the routine and task schedulers, on a virtual clock of
// a quarter second a frame. At the end every routine and task must be gone.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scheduler_hooks.h"
#include "scene_fixture.h"

namespace SceneTesting {

class SchedulerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Engine::Schedulers::InstallFrameHooks();
    Engine::FrameLoop::SetClock(std::make_unique<Engine::VirtualClock>(0.25f));
  }
  void TearDown() override {
    Engine::Schedulers::Reset();
    SceneTest::TearDown();
    Engine::Schedulers::Counts left = Engine::Schedulers::Count();
    EXPECT_EQ(left.routineFrames, 0u);
    EXPECT_EQ(left.taskFrames, 0u);
  }
};

}  // namespace SceneTesting

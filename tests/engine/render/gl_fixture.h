#pragma once
// Starts the window system offscreen with a real GL ES context for tests that draw, or skips
// them with the reason when the machine cannot give one (under CI, fails them).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/render_device.h"
#include "support/facility.h"

namespace RenderTest {

class GlFixture : public testing::Test {
 protected:
  void SetUp() override {
    try {
      Engine::Platform::Init(Engine::VideoMode::Offscreen);
      window_ = std::make_unique<Engine::Window>(Engine::WindowOptions{"test", 64, 64});
      device_ = Engine::CreateGlesDevice();
    } catch (const std::exception& e) {
      MIROU_SKIP_WITHOUT(std::string("an offscreen GL ES 3.0 context (") + e.what() + ")");
    }
  }
  void TearDown() override {
    device_.reset();
    window_.reset();
  }

  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::RenderDevice> device_;
};

}  // namespace RenderTest

// A still screen is drawn once and then left alone: the session draws only frames that look
// different and tells the loop how long it may sleep, while whatever moves draws every frame.
#include <gtest/gtest.h>

#include "app/runtime/session.h"
#include "engine/platform/event_pump.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace Engine;
using Mirou::Runtime::Session;
using Mirou::Runtime::SessionOptions;

// Wakes every `seconds` of game time, as a timed save does, and changes nothing on screen.
class Ticker : public Component {
 public:
  float seconds = 2;
  int ticks = 0;
  void OnStart() override { StartRoutine(*this, Tick()); }
  Routine Tick() {
    while (true) {
      co_await WaitSeconds{seconds};
      ++ticks;
    }
  }
};

class IdleFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionOptions options;
    options.video = VideoMode::Offscreen;
    options.size = {90, 160};
    options.virtualClock = true;
    options.sound = false;
    session_ = std::make_unique<Session>(options);
    SceneManager::AddScene("Still", [](Scene& scene) {
      SceneObject& root = SceneObject::Create("Canvas", &scene);
      root.AddComponent<Canvas>();
      SceneObject& panel = SceneObject::Create("Panel", &scene);
      panel.GetTransform().SetParent(&root.GetTransform(), false);
      panel.AddComponent<RectTransform>().SetSizeDelta({40, 40});
      panel.AddComponent<Image>();
      SceneObject& text = SceneObject::Create("Text", &scene);
      text.GetTransform().SetParent(&root.GetTransform(), false);
      text.AddComponent<RectTransform>().SetSizeDelta({80, 40});
      text.AddComponent<Label>().SetText("1");
      SceneObject::Create("Ticker", &scene).AddComponent<Ticker>();
    });
    session_->LoadFirstScene();
  }
  void TearDown() override { session_.reset(); }

  // Runs a frame with drawing on and answers whether it reached the device.
  bool Drew() {
    const long passes = session_->Renderer().Device().Counters().passes;
    session_->RunFrame(true);
    return session_->Renderer().Device().Counters().passes != passes;
  }
  template <class T>
  T& Find(const char* name) {
    return *SceneObject::Find(name)->GetComponent<T>();
  }

  std::unique_ptr<Session> session_;
};

TEST_F(IdleFramesTest, AStillSceneDrawsOnceThenSleepsUntilItsTimer) {
  EXPECT_TRUE(Drew());
  for (int i = 0; i < 30; ++i) ASSERT_FALSE(Drew()) << "frame " << i;
  // The longest sleep, as the ticker is still more than a quarter of a second away.
  EXPECT_DOUBLE_EQ(session_->IdleSeconds(), 0.25);
  for (int i = 0; i < 80; ++i) session_->RunFrame(true);  // to 1.85 s: the tick is 0.15 s away
  EXPECT_NEAR(session_->IdleSeconds(), 0.15, 0.02);
  for (int i = 0; i < 12; ++i) session_->RunFrame(true);
  EXPECT_EQ(Find<Ticker>("Ticker").ticks, 1);

  // Input keeps the loop awake for the frame it came in, with nothing to draw.
  session_->Pump().Inject(PointerEvent{});
  EXPECT_FALSE(Drew());
  EXPECT_EQ(session_->IdleSeconds(), 0);
  EXPECT_FALSE(Drew());
  EXPECT_GT(session_->IdleSeconds(), 0);
}

TEST_F(IdleFramesTest, WhatMovesOrChangesDrawsEveryFrame) {
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
  Transform& panel = Find<RectTransform>("Panel").GetTransform();
  Tweens::LocalMove(panel, Vector3(20, 0, 0), 0.5f);
  for (int i = 0; i < 29; ++i) {
    ASSERT_TRUE(Drew()) << "frame " << i;
    ASSERT_EQ(session_->IdleSeconds(), 0) << "frame " << i;
  }
  // Over: the last step lands on the end, and then the scene is still again.
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
  EXPECT_GT(session_->IdleSeconds(), 0);

  // A label whose text changes draws once; one set to the text it has does not.
  Label& label = Find<Label>("Text");
  label.SetText("2");
  EXPECT_TRUE(Drew());
  label.SetText("2");
  EXPECT_FALSE(Drew());
  // So does a plain field written directly, with nothing to tell anyone.
  Find<Image>("Panel").color = Color(1, 0, 0, 1);
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Drew());
}

}  // namespace

// The frame loop and the clock: fixed steps, time scale, hooks and their order.

#include <memory>
#include <stdexcept>

#include "engine/scene/frame_clock.h"
#include "engine/scene/time.h"
#include "scene_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

// Copies the clock's values from inside the fixed step, since DeltaTime and InFixedStep answer
// differently once the step is over.
struct Counter : Component {
  int fixed = 0;
  float fixedDelta = 0;
  bool sawFixedFlag = false;
  void OnFixedUpdate() override {
    ++fixed;
    fixedDelta = Time::DeltaTime();
    sawFixedFlag = Time::InFixedStep();
  }
};

using Frames = SceneTest;

TEST_F(Frames, FixedStepsFollowAccumulatedGameTime) {
  auto& counter = Make("c").AddComponent<Counter>();
  std::vector<int> perFrame;
  for (int i = 0; i < 6; ++i) {
    int before = counter.fixed;
    FrameLoop::RunFrame();  // 1/60 s against a 1/50 s step
    perFrame.push_back(counter.fixed - before);
  }
  // Steps run when the accumulated time covers another 0.02 s. After one frame it is 0.0167 s, so
  // none; after two 0.033 s, so one; after six 0.1 s, so five in total. The remainder is carried
  // over between frames.
  EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  EXPECT_TRUE(counter.sawFixedFlag);
  EXPECT_FALSE(Time::InFixedStep());
  EXPECT_NEAR(Time::FixedTime(), 0.1, 1e-6);

  // A long frame is capped: its game time and so its fixed steps.
  int before = counter.fixed;
  FrameLoop::RunFrame(2.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
  // The capped third of a second holds 16 whole steps of 0.02 s (0.32 s), and the rest waits.
  // Uncapped, two seconds would ask for 100.
  EXPECT_EQ(counter.fixed - before, 16);
}

TEST_F(Frames, TimeScaleZeroHoldsGameTimeButNotRealTime) {
  auto& counter = Make("c").AddComponent<Counter>();
  // With 0.1 s of real time per frame, the ten frames held at scale 0 add 1.0 s to the unscaled
  // clock and ten to the frame count, but nothing to game time.
  FrameLoop::SetClock(std::make_unique<VirtualClock>(0.1f));
  FrameLoop::RunFrames(2);
  double game = Time::TimeSinceStart(), real = Time::UnscaledTimeSinceStart();
  int fixed = counter.fixed;
  Time::SetTimeScale(0);
  FrameLoop::RunFrames(10);
  EXPECT_EQ(Time::TimeSinceStart(), game);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_EQ(counter.fixed, fixed);
  EXPECT_NEAR(Time::UnscaledTimeSinceStart(), real + 1.0, 1e-5);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::FrameCount(), 12);

  Time::SetTimeScale(0.5f);
  FrameLoop::RunFrame();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  // At half speed a 0.02 s game step lasts 0.02 / 0.5 = 0.04 s of real time.
  EXPECT_FLOAT_EQ(Time::FixedUnscaledDeltaTime(), 0.04f);
  EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
  EXPECT_THROW(Time::SetFixedDeltaTime(0), std::invalid_argument);
}

TEST_F(Frames, HooksRunAtTheirPointsByOrder) {
  auto& probe = static_cast<Probe&>(Make("c").AddComponent(std::make_unique<Probe>("c")));
  Time::SetFixedDeltaTime(1.0f / 60.0f);  // exactly one fixed step a frame
  // Uses up OnStart, so the frame being compared holds just its regular calls.
  FrameLoop::RunFrame();
  auto note = [](const char* text) { return [text] { Trace().push_back(text); }; };
  // Registered roughly in reverse, so the expected trace can come only from the frame points and
  // not from the order of adding.
  FrameLoop::AddHook(FramePoint::EndOfFrame, note("EndOfFrame"));
  FrameLoop::AddHook(FramePoint::AfterLateUpdate, note("AfterLateUpdate"));
  FrameLoop::AddHook(FramePoint::AfterUpdate, note("AfterUpdate"));
  FrameLoop::AddHook(FramePoint::BeforeUpdate, note("BeforeUpdate"));
  FrameLoop::AddHook(FramePoint::Fixed, note("Fixed"));
  // Added after the other BeforeUpdate hook but with order -1, which puts it ahead of the default.
  FrameLoop::AddHook(FramePoint::BeforeUpdate, note("BeforeUpdate, first"), -1);
  TakeTrace();
  FrameLoop::RunFrame();
  (void)probe;
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"c:OnFixedUpdate", "Fixed", "BeforeUpdate, first",
                                      "BeforeUpdate", "c:OnUpdate", "AfterUpdate", "c:OnLateUpdate",
                                      "AfterLateUpdate", "EndOfFrame"}));
}

TEST_F(Frames, HooksMayRemoveThemselvesAndMayThrow) {
  // Declared ahead of the hooks because the first lambda reads both ids by reference, and
  // `removed` gets its value after that lambda is made.
  FrameLoop::HookId once = 0, removed = 0;
  int onceCalls = 0, removedCalls = 0, afterCalls = 0;
  once = FrameLoop::AddHook(FramePoint::AfterUpdate, [&] {
    ++onceCalls;
    FrameLoop::RemoveHook(once);
    FrameLoop::RemoveHook(removed);  // later in the same point: not called any more
  });
  removed = FrameLoop::AddHook(FramePoint::AfterUpdate, [&] { ++removedCalls; });
  FrameLoop::AddHook(FramePoint::AfterUpdate, [] { throw std::runtime_error("hook failed"); });
  // Two errors in two frames: a hook that throws is logged and stays registered, and the hook
  // after it still runs each time.
  TestSupport::ExpectLogError("a frame hook threw: hook failed", 2);
  FrameLoop::AddHook(FramePoint::AfterUpdate, [&] { ++afterCalls; });
  FrameLoop::RunFrames(2);
  EXPECT_EQ(onceCalls, 1);
  EXPECT_EQ(removedCalls, 0);
  EXPECT_EQ(afterCalls, 2);
  FrameLoop::RemoveHook(once);  // gone already: nothing happens
}

TEST_F(Frames, AFrameCannotRunInsideAFrame) {
  auto& probe = static_cast<Probe&>(Make("c").AddComponent(std::make_unique<Probe>("c")));
  probe.quiet = true;
  // The inner call throws before it starts a frame. The outer frame catches that like any
  // exception from a callback, logs it and finishes, so the count below is 1 and InFrame is false
  // again.
  probe.actions["OnUpdate"] = [](Probe&) { FrameLoop::RunFrame(); };
  TestSupport::ExpectLogError("OnUpdate threw: a frame cannot run inside another frame");
  FrameLoop::RunFrame();
  EXPECT_FALSE(FrameLoop::InFrame());
  EXPECT_EQ(Time::FrameCount(), 1);
}

}  // namespace

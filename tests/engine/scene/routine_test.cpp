#include "engine/scene/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scheduler_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

// An owner that a test can deactivate and destroy without a scene.
struct FakeOwner : Object {
  explicit FakeOwner(std::string name = "owner") { SetName(std::move(name)); }
  bool active = true;
  void Destroy() { MarkDestroyed(); }
  RoutineOwner AsOwner() const {
    return {this, [](const Object& o) { return static_cast<const FakeOwner&>(o).active; }};
  }
};

// Collects error lines with their context.
struct ErrorLog {
  ErrorLog() {
    id = Log::AddSink([this](const LogEntry& e) {
      if (e.level >= LogLevel::Error) lines.push_back(e.message + " @" + e.context);
    });
  }
  ~ErrorLog() { Log::RemoveSink(id); }
  Log::SinkId id;
  std::vector<std::string> lines;
};

// One frame of a host that steps the scheduler itself.
void Frame(RoutineScheduler& s, float dt, float unscaled) {
  s.Step(dt, unscaled);
  s.EndFrame();
}

Routine Trace(std::string* out, std::string tag, int steps) {
  for (int i = 0; i < steps; ++i) {
    *out += tag + std::to_string(i);
    co_await WaitSeconds{100};
  }
  *out += tag + "!";
}

Routine Outer(std::string* out) {
  *out += "a";
  co_await Trace(out, "n", 2);
  *out += "b";
}

Routine Fails(std::string* out) {
  *out += "x";
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST(Routine, StepRunsToTheNextAwaitWhateverItWaitsFor) {
  std::string out;
  Routine r = Outer(&out);
  EXPECT_EQ(out, "");  // nothing runs before the first step
  EXPECT_TRUE(r.Step());
  EXPECT_EQ(out, "an0");
  ASSERT_NE(r.CurrentWait(), nullptr);  // the nested routine's wait
  EXPECT_EQ(r.CurrentWait()->kind, WaitState::Kind::GameSeconds);
  EXPECT_TRUE(r.Step());
  EXPECT_EQ(out, "an0n1");
  EXPECT_FALSE(r.Step());
  EXPECT_EQ(out, "an0n1n!b");
  EXPECT_TRUE(r.Done());
  EXPECT_FALSE(r.Step());

  // A routine without an await finishes in its first step.
  Routine quick = Trace(&out, "q", 0);
  EXPECT_FALSE(quick.Step());

  // An exception ends the routine and reaches the stepping host once.
  out.clear();
  Routine bad = Fails(&out);
  EXPECT_TRUE(bad.Step());
  EXPECT_THROW(bad.Step(), std::runtime_error);
  EXPECT_TRUE(bad.Done());
  EXPECT_FALSE(bad.Step());
}

template <class W>
Routine AwaitOnce(W wait, int* resumed) {
  co_await wait;
  *resumed = 1;
}

// Counts its checks and ends at the third.
struct ThreeChecks : WaitCondition {
  int* checks;
  explicit ThreeChecks(int* c) : checks(c) {}
  bool KeepWaiting() override { return ++*checks < 3; }
};

Routine AwaitCustom(int* checks, int* resumed) {
  co_await ThreeChecks(checks);
  *resumed = 1;
}

TEST(RoutineScheduler, WaitsEndInTheRightFrame) {
  struct Case {
    const char* name;
    std::function<Routine(int*)> make;
    float dt, unscaled;
    int frame;  // whose update pass resumes it, the first being the one it starts in; 0: never
  };
  bool flag = false;
  int checks = 0;
  const std::vector<Case> cases = {
      {"next frame", [](int* r) { return AwaitOnce(NextFrame{}, r); }, 0.25f, 0.25f, 2},
      {"game seconds", [](int* r) { return AwaitOnce(WaitSeconds{0.5f}, r); }, 0.25f, 0.25f, 3},
      {"zero seconds", [](int* r) { return AwaitOnce(WaitSeconds{0}, r); }, 0.25f, 0.25f, 2},
      {"game seconds held", [](int* r) { return AwaitOnce(WaitSeconds{0.5f}, r); }, 0, 0.25f, 0},
      {"real seconds", [](int* r) { return AwaitOnce(WaitRealSeconds{0.5f}, r); }, 0, 0.25f, 3},
      {"delay ignoring scale", [](int* r) { return AwaitOnce(Delay(0.75f, {}, true), r); }, 0,
       0.25f, 4},
      {"frames", [](int* r) { return AwaitOnce(DelayFrames(3), r); }, 0, 0, 4},
      {"no frames", [](int* r) { return AwaitOnce(DelayFrames(0), r); }, 0, 0, -1},
      {"until", [&](int* r) { return AwaitOnce(WaitUntil{[&] { return flag; }}, r); }, 0, 0, 4},
      {"while", [&](int* r) { return AwaitOnce(WaitWhile{[&] { return !flag; }}, r); }, 0, 0, 4},
      {"condition", [&](int* r) { return AwaitCustom(&checks, r); }, 0, 0, 4},
  };
  FakeOwner owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutineScheduler scheduler;
    flag = false;
    checks = 0;
    int resumed = 0;
    scheduler.Start(owner.AsOwner(), c.make(&resumed));
    int at = resumed ? -1 : 0;  // -1: no wait at all
    for (int frame = 1; frame <= 10 && !resumed; ++frame) {
      if (frame == 4) flag = true;
      Frame(scheduler, c.dt, c.unscaled);
      if (resumed) at = frame;
    }
    EXPECT_EQ(at, c.frame);
    EXPECT_EQ(scheduler.Count(), resumed ? 0u : 1u);
  }
}

Routine Phases(std::string* out) {
  co_await WaitEndOfFrame{};
  *out += "e";
  co_await NextFrame{};
  *out += "n";
  co_await WaitFixedStep{};
  *out += "f";
}

TEST(RoutineScheduler, FixedStepAndEndOfFrameHaveTheirOwnPasses) {
  FakeOwner owner;
  RoutineScheduler s;
  std::string out;
  // The passes of one frame as the frame loop runs them, up to the given one.
  auto frame = [&](FramePhase last) {
    s.StepFixed(0.02f);
    if (last == FramePhase::FixedStep) return;
    s.Step(0.1f, 0.1f);
    if (last == FramePhase::Update) return;
    s.StepEndOfFrame();
    s.EndFrame();
  };
  s.Start(owner.AsOwner(), Phases(&out));
  frame(FramePhase::Update);
  EXPECT_EQ(out, "");
  s.StepEndOfFrame();  // the end of the frame it started in
  s.EndFrame();
  EXPECT_EQ(out, "e");
  frame(FramePhase::Update);  // the next frame's update
  EXPECT_EQ(out, "en");
  s.StepEndOfFrame();
  s.EndFrame();
  EXPECT_EQ(out, "en");
  frame(FramePhase::FixedStep);
  EXPECT_EQ(out, "enf");
  EXPECT_EQ(s.Count(), 0u);
}

// Records when its frame is released.
struct Guard {
  int* released;
  ~Guard() { ++*released; }
};

Routine Guarded(int* released, int* steps) {
  Guard g{released};
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

TEST(RoutineScheduler, RoutineEndsWithItsOwner) {
  const std::size_t before = Routine::LiveCount();
  RoutineScheduler s;
  FakeOwner a("a"), b("b"), c("c");
  int released = 0, stepsA = 0, stepsB = 0, stepsC = 0;
  RoutineHandle ha = s.Start(a.AsOwner(), Guarded(&released, &stepsA));
  s.Start(b.AsOwner(), Guarded(&released, &stepsB));
  RoutineHandle hc = s.Start(c.AsOwner(), Guarded(&released, &stepsC));
  Frame(s, 0.1f, 0.1f);  // the frame they start in
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(s.Count(), 3u);

  a.active = false;  // deactivated: ended, not paused
  b.Destroy();
  EXPECT_FALSE(ha.Running());
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(released, 2);
  EXPECT_FALSE(ha.Running());
  a.active = true;
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(stepsA, 2);
  EXPECT_EQ(stepsB, 2);
  EXPECT_EQ(stepsC, 4);

  EXPECT_TRUE(hc.Running());
  hc.Stop();
  hc.Stop();
  EXPECT_EQ(released, 3);
  EXPECT_FALSE(hc.Running());
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_EQ(Routine::LiveCount(), before);

  // Starting on an owner that cannot run it is an error that names the owner.
  TestSupport::ExpectLogError("cannot start a routine");
  ErrorLog log;
  a.active = false;
  EXPECT_FALSE(s.Start(a.AsOwner(), Guarded(&released, &stepsA)).Running());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("@a"), std::string::npos);
  EXPECT_EQ(stepsA, 2);
}

Routine StopsItself(RoutineScheduler* s, const FakeOwner* owner, int* released, int* steps) {
  Guard g{released};
  ++*steps;
  co_await NextFrame{};
  ++*steps;
  s->StopAll(*owner);  // its own frame is released only after this step
  co_await NextFrame{};
  ++*steps;
}

TEST(RoutineScheduler, RoutineMayStopItselfAndItsOwnerMayDieInside) {
  RoutineScheduler s;
  FakeOwner owner;
  int released = 0, steps = 0;
  s.Start(owner.AsOwner(), StopsItself(&s, &owner, &released, &steps));
  Frame(s, 0.1f, 0.1f);
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(released, 1);
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(s.Count(), 0u);
}

TEST(RoutineScheduler, ExceptionIsLoggedWithItsOwnerAndEndsOnlyThatRoutine) {
  TestSupport::ExpectLogError("boom");
  ErrorLog log;
  RoutineScheduler s;
  FakeOwner bad("bad"), good("good");
  std::string out, other;
  s.Start(bad.AsOwner(), Fails(&out));
  s.Start(good.AsOwner(), Trace(&other, "g", 1));
  Frame(s, 0.1f, 0.1f);
  EXPECT_NO_THROW(Frame(s, 0.1f, 0.1f));
  EXPECT_EQ(log.lines, std::vector<std::string>{"boom @bad"});
  EXPECT_EQ(s.Count(), 1u);
}

Routine CatchesNested(std::string* out) {
  try {
    co_await Fails(out);
  } catch (const std::runtime_error& e) {
    *out += std::string("caught ") + e.what();
  }
}

TEST(RoutineScheduler, NestedRoutineRunsInPlaceOfItsParent) {
  RoutineScheduler s;
  FakeOwner owner;
  std::string out;
  s.Start(owner.AsOwner(), Outer(&out));
  EXPECT_EQ(out, "an0");
  Frame(s, 50, 50);  // the frame it starts in does not count
  Frame(s, 50, 50);
  EXPECT_EQ(out, "an0");
  Frame(s, 50, 50);  // the nested wait of 100 s ends
  EXPECT_EQ(out, "an0n1");
  Frame(s, 100, 100);
  EXPECT_EQ(out, "an0n1n!b");  // the parent goes on in the pass that ends the child
  EXPECT_EQ(s.Count(), 0u);

  // A nested failure reaches the parent at its await.
  out.clear();
  s.Start(owner.AsOwner(), CatchesNested(&out));
  Frame(s, 0.1f, 0.1f);
  Frame(s, 0.1f, 0.1f);
  EXPECT_EQ(out, "xcaught boom");
}

}  // namespace

namespace {

using namespace Engine;

// Routines on real components, stepped by the frame loop through its hooks.
using ComponentRoutines = SceneTesting::SchedulerTest;

struct Holder : Component {};

template <class Wait>
Routine Later(Wait wait, std::string* out, std::string tag) {
  co_await wait;
  *out += tag;
}

Routine DestroysItsObject(Component* self, std::string* out) {
  *out += "a";
  Destroy(&self->Owner());
  co_await NextFrame{};
  *out += "never";
}

TEST_F(ComponentRoutines, GameTimeWaitsHoldAtTimeScaleZero) {
  auto& holder = SceneObject::Create("holder").AddComponent<Holder>();
  std::string out;
  StartRoutine(holder, Later(WaitSeconds{0.5f}, &out, "g"));
  StartRoutine(holder, Later(WaitRealSeconds{0.5f}, &out, "r"));
  Time::SetTimeScale(0);
  FrameLoop::RunFrames(5);
  EXPECT_EQ(out, "r");
  Time::SetTimeScale(1);
  FrameLoop::RunFrames(2);
  EXPECT_EQ(out, "rg");
  EXPECT_EQ(Schedulers::Count().routines, 0u);
}

TEST_F(ComponentRoutines, DeactivationAndDestructionEndTheRoutine) {
  SceneObject& parent = SceneObject::Create("parent");
  auto& a = SceneObject::Create("a").AddComponent<Holder>();
  a.GetTransform().SetParent(&parent.GetTransform());
  auto& b = SceneObject::Create("b").AddComponent<Holder>();
  std::string out;
  RoutineHandle ha = StartRoutine(a, Later(WaitSeconds{1}, &out, "a"));
  StartRoutine(b, Later(WaitSeconds{1}, &out, "b"));
  StartRoutine(b, DestroysItsObject(&b, &out));
  FrameLoop::RunFrame();
  parent.SetActive(false);  // a's object is now inactive in the hierarchy
  FrameLoop::RunFrame();
  parent.SetActive(true);  // an ended routine stays ended
  FrameLoop::RunFrames(6);
  EXPECT_EQ(out, "a");
  EXPECT_FALSE(ha.Running());
  EXPECT_EQ(Schedulers::Count().routines, 0u);

  // A component disabled on an active object keeps its routines.
  a.SetEnabled(false);
  StartRoutine(a, Later(NextFrame{}, &out, "n"));
  FrameLoop::RunFrames(2);
  EXPECT_EQ(out, "an");
}

}  // namespace

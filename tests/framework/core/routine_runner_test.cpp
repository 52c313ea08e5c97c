#include "framework/core/runtime/routine_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "framework/core/runtime/dummy_mono.h"
#include "runtime_fixture.h"
#include "support/log_capture.h"

namespace Lumora {
namespace {

using RoutinePtr = RoutineRunner::RoutinePtr;

// Counts its steps into *steps and ends after `length` of them.
Engine::Routine Counting(int* steps, int length) {
  for (int i = 0; i < length; ++i) {
    ++*steps;
    co_await Engine::NextFrame{};
  }
}

RoutinePtr Share(Engine::Routine r) { return std::make_shared<Engine::Routine>(std::move(r)); }

class RoutineRunnerTest : public CoreTesting::RuntimeTest {
 protected:
  // Made after the fixture's reset, which would take it away.
  void SetUp() override {
    RuntimeTest::SetUp();
    owner_ = &Engine::SceneObject::Create("owner").AddComponent<DummyMono>();
  }
  DummyMono* owner_ = nullptr;
};

TEST_F(RoutineRunnerTest, GlobalIsAPersistentMarkedHostRegisteredWithTheHub) {
  RoutineRunner& runner = RoutineRunner::Global();
  EXPECT_EQ(&RoutineRunner::Global(), &runner);
  EXPECT_EQ(runner.Owner().Name(), "KX_RoutineRunner");
  EXPECT_TRUE(runner.Owner().GetComponent<DummyMono>()->IsLabel("KX_RoutineRunner"));
  EXPECT_TRUE(runner.Owner().HasFlag(Engine::ObjectFlags::DontDestroyOnLoad));
  EXPECT_TRUE(Updater::IsRegistered(&runner));
  runner.SetEnabled(false);
  EXPECT_FALSE(Updater::IsRegistered(&runner));
}

TEST_F(RoutineRunnerTest, StepsOncePerFrameAndDropsFinishedRoutines) {
  int steps = 0, instant = 0;
  RoutineRunner& runner = RoutineRunner::Global();
  auto r = Share(Counting(&steps, 3));
  runner.AddRoutine(r, owner_);
  EXPECT_EQ(steps, 1);  // the first step runs at once
  runner.AddRoutine(Share(Counting(&instant, 0)), owner_);
  EXPECT_EQ(runner.Routines.size(), 1u);  // finished in its first step: not stored
  Frame();
  Frame();
  EXPECT_EQ(steps, 3);
  Frame();  // the step that ends it
  EXPECT_FALSE(runner.HasRoutine(r));
}

TEST_F(RoutineRunnerTest, InactiveOwnersPauseAndDestroyedOwnersEndTheirRoutines) {
  int steps = 0, other = 0;
  RoutineRunner& runner = RoutineRunner::Global();
  runner.AddRoutine(Share(Counting(&steps, 10)), owner_);
  Engine::Component& second = Engine::SceneObject::Create("second").AddComponent<DummyMono>();
  auto r2 = Share(Counting(&other, 10));
  runner.AddRoutine(r2, &second);
  owner_->Owner().SetActive(false);
  Frame();
  Frame();
  EXPECT_EQ(steps, 1);
  owner_->Owner().SetActive(true);
  Frame();
  EXPECT_EQ(steps, 2);
  Engine::DestroyImmediate(&second.Owner());
  Frame();
  EXPECT_FALSE(runner.HasRoutine(r2));
  runner.RemoveRoutine(owner_);
  EXPECT_TRUE(runner.Routines.empty());
}

// A host routine that edits the runner while it is being stepped.
struct Host {
  RoutinePtr self, added;
  int addedSteps = 0;
  bool removeSelf = false, addThenRemove = false;
};

Engine::Routine Editing(Host* host) {
  for (;;) {
    co_await Engine::NextFrame{};
    RoutineRunner& runner = RoutineRunner::Global();
    if (host->removeSelf) runner.RemoveRoutine(host->self);
    if (host->addThenRemove) {
      host->added = Share(Counting(&host->addedSteps, 10));
      runner.AddRoutine(host->added, &runner);
      runner.RemoveRoutine(host->added);
      host->addThenRemove = false;
    }
  }
}

TEST_F(RoutineRunnerTest, ChangesInsideAPassApplyAfterItAndAnAddWithdrawnInItNeverRuns) {
  Host host;
  RoutineRunner& runner = RoutineRunner::Global();
  host.self = Share(Editing(&host));
  runner.AddRoutine(host.self, owner_);
  host.addThenRemove = true;
  Frame();
  EXPECT_EQ(host.addedSteps, 1);  // AddRoutine's own first step
  EXPECT_FALSE(runner.HasRoutine(host.added));
  Frame();
  EXPECT_EQ(host.addedSteps, 1);
  host.removeSelf = true;
  Frame();
  EXPECT_FALSE(runner.HasRoutine(host.self));
}

Engine::Routine Failing(bool* fail, int* steps) {
  for (;;) {
    co_await Engine::NextFrame{};
    ++*steps;
    if (*fail) throw std::runtime_error("routine failed");
  }
}

TEST_F(RoutineRunnerTest, AnErrorEndsThePassAndItsRoutineEnds) {
  bool fail = true;
  int steps = 0, later = 0;
  RoutineRunner& runner = RoutineRunner::Global();
  runner.AddRoutine(Share(Failing(&fail, &steps)), owner_);
  TestSupport::ExpectLogError("routine failed");
  Frame();
  EXPECT_TRUE(runner.IsUpdating);
  runner.AddRoutine(Share(Counting(&later, 5)), owner_);  // queued while the pass state holds
  EXPECT_EQ(runner.Routines.size(), 1u);
  Frame();  // the failed routine has finished: it is dropped and the queue applied
  EXPECT_FALSE(runner.IsUpdating);
  EXPECT_EQ(runner.Routines.size(), 1u);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace Lumora

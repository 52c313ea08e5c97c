/*
 * Drives the updater hub through simulated frames and checks who is called, in which frame and
 * with which delta. Calls and Ticks record what reaches them and can run a hook inside the call,
 * which is how the tests register and unregister in the middle of a pass. The hub is shared static
 * state in Updater::_universal, made by the first registration and read directly by several tests.
 */
#include "framework/core/runtime/updater.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "framework/core/runtime/dummy_mono.h"
#include "runtime_fixture.h"
#include "support/log_capture.h"

namespace Lumora {
namespace {

// Logs the number of the update kind, then r for real time or g for game time, then the delta: a
// Late call with 0.1 gives "2g0.100000". The entry is written before the hook runs, so a call
// whose hook throws is still logged.
struct Calls : IUpdatee {
  std::vector<std::string> log;
  std::function<void()> during;
  void DoUpdate(float dt, UpdateType type, bool realtime) override {
    log.push_back(std::to_string(int(type)) + (realtime ? "r" : "g") + std::to_string(dt));
    if (during) during();
  }
};

// The hook receives its own entry, so it can mark itself for removal from inside the call.
struct Ticks : IIntervalUpdatee {
  int calls = 0;
  std::function<void(Updater::IntervalUpdate&)> during;
  void DoUpdateInterval(Updater::IntervalUpdate& entry) override {
    ++calls;
    if (during) during(entry);
  }
};

class UpdaterTest : public CoreTesting::RuntimeTest {};

TEST_F(UpdaterTest, MakesOnePersistentMarkedHubOnFirstRegistration) {
  Calls a;
  Ticks t;
  EXPECT_FALSE(Updater::IsRegistered(&a));
  // Unregistering with no hub is harmless and does not create one. UpdateType(-1) has every bit
  // set, so it covers all kinds at once.
  Updater::Unregister(&a, UpdateType(-1), false);
  Updater::UnregisterInterval(&t);
  EXPECT_FALSE(Updater::_universal);
  Updater::Register(&a, UpdateType::Normal, false);
  Updater::Register(&a, UpdateType::Normal, false);
  ASSERT_TRUE(Updater::_universal);
  Engine::SceneObject& go = Updater::_universal->Owner();
  EXPECT_EQ(go.Name(), "KX_Updater");
  EXPECT_TRUE(go.HasFlag(Engine::ObjectFlags::DontDestroyOnLoad));
  ASSERT_NE(go.GetComponent<DummyMono>(), nullptr);
  EXPECT_TRUE(go.GetComponent<DummyMono>()->IsLabel("KX_Updater"));
  Frame();
  EXPECT_EQ(a.log.size(), 1u);  // registered twice, called once
}

TEST_F(UpdaterTest, CallsEachKindWithItsDeltaAndTimeBase) {
  Calls a, r;
  Updater::Register(&a, UpdateType::Normal | UpdateType::Late, false);
  Updater::Register(&r, UpdateType::Normal, true);
  Engine::Time::SetTimeScale(0.5f);
  // With a scale of 0.5 the 0.2 s frame gives 0.1 to the game-time entry and the full 0.2 to the
  // real-time one. Normal is logged before Late.
  Frame(0.2f);
  EXPECT_EQ(a.log,
            (std::vector<std::string>{"1g" + std::to_string(0.1f), "2g" + std::to_string(0.1f)}));
  EXPECT_EQ(r.log, (std::vector<std::string>{"1r" + std::to_string(0.2f)}));
  // Only the Late part goes, so the object still counts as registered through Normal.
  Updater::Unregister(&a, UpdateType::Late, false);
  EXPECT_TRUE(Updater::IsRegistered(&a));
  Updater::UnregisterAll(&a);
  EXPECT_FALSE(Updater::IsRegistered(&a));
}

TEST_F(UpdaterTest, FixedSetsRunInPhysicsSteps) {
  Calls a;
  Updater::Register(&a, UpdateType::Fixed, false);
  // Two and a half steps of time hold two whole physics steps, and the half left over makes no
  // call. The delta passed is the step, not the frame time.
  Frame(Engine::Time::FixedDeltaTime() * 2.5f);
  EXPECT_EQ(a.log.size(), 2u);
  EXPECT_EQ(a.log[0], "4g" + std::to_string(Engine::Time::FixedDeltaTime()));
}

TEST_F(UpdaterTest, ChangesDuringAPassWaitButRemovalsStopCallsAtOnce) {
  Calls a, b, late;
  Updater::Register(&a, UpdateType::Normal, false);
  Updater::Register(&b, UpdateType::Normal, false);
  // Whichever runs first takes the other out, and itself: neither is called again.
  a.during = [&] {
    Updater::UnregisterAll(&b);
    Updater::UnregisterAll(&a);
    Updater::Register(&late, UpdateType::Normal, false);
  };
  b.during = a.during;
  Frame();
  // The logs are added up so that the test does not depend on which of the two runs first.
  EXPECT_EQ(a.log.size() + b.log.size(), 1u);
  EXPECT_TRUE(late.log.empty());  // added in the pass: first called in the next
  Frame();
  EXPECT_EQ(a.log.size() + b.log.size(), 1u);
  EXPECT_EQ(late.log.size(), 1u);
}

TEST_F(UpdaterTest, AddedAndRemovedWithinOnePassIsNeverCalled) {
  Calls a, b;
  Updater::Register(&a, UpdateType::Normal, false);
  // IsRegistered takes waiting changes into account: it turns true right after Register and false
  // right after Unregister, while the pass is still running.
  a.during = [&] {
    Updater::Register(&b, UpdateType::Normal, false);
    EXPECT_TRUE(Updater::IsRegistered(&b));
    Updater::Unregister(&b, UpdateType::Normal, false);
    EXPECT_FALSE(Updater::IsRegistered(&b));
  };
  Frame();
  // A second frame would show a call if the withdrawn addition had been applied after the first
  // pass.
  Frame();
  EXPECT_TRUE(b.log.empty());
}

TEST_F(UpdaterTest, IntervalEntriesCountDownInTheirTimeBase) {
  Ticks game, real;
  Updater::RegisterInterval(&game, 1, 3, false);
  auto entry = Updater::RegisterInterval(&real, 1, 3, true);
  Engine::Time::SetTimeScale(0);
  Frame(0.5f);
  EXPECT_EQ(game.calls, 1);  // the first call comes at once, whatever the delta
  EXPECT_EQ(real.calls, 1);
  for (int i = 0; i < 8; ++i) Frame(0.5f);
  // At scale 0 no game time passes, so the wait of 1 s after the first call does not run out.
  EXPECT_EQ(game.calls, 1);
  EXPECT_EQ(real.calls, 3);  // at 0, 1 and 2 s; count 3 reached
  // Elapsed ends equal to the number of calls, and the handle can still be read after its entry
  // has left the list.
  EXPECT_EQ(entry->Elapsed, 3);
  EXPECT_EQ(Updater::_universal->IntervalUpdates.size(), 1u);  // the held game-time entry
}

TEST_F(UpdaterTest, IntervalCountZeroGivesNoCallAndRemovalByHandleWorks) {
  Ticks none, stopped;
  // A count of 0 gives no call even with an interval of 0. The entry with count -1 is called in
  // the first frame and, once removed by its handle, not in the second.
  Updater::RegisterInterval(&none, 0, 0, false);
  auto entry = Updater::RegisterInterval(&stopped, 0, -1, false);
  Frame();
  Updater::UnregisterInterval(entry);
  Frame();
  EXPECT_EQ(none.calls, 0);
  EXPECT_EQ(stopped.calls, 1);
}

TEST_F(UpdaterTest, IntervalRegisteredDuringThePassWaitsAndCanBeWithdrawn) {
  Ticks host, kept, withdrawn;
  // Both entries are added inside the interval pass: one waits for the next frame, the other is
  // withdrawn before it starts. MarkRemove ends the host after this call, since a second run of
  // the hook would register the kept entry again.
  host.during = [&](Updater::IntervalUpdate& self) {
    Updater::RegisterInterval(&kept, 0, 1, false);
    Updater::RegisterInterval(&withdrawn, 0, 1, false);
    Updater::UnregisterInterval(&withdrawn);
    self.MarkRemove();
  };
  Updater::RegisterInterval(&host, 0, -1, false);
  Frame();
  EXPECT_EQ(kept.calls, 0);
  Frame();
  Frame();
  EXPECT_EQ(host.calls, 1);
  EXPECT_EQ(kept.calls, 1);
  EXPECT_EQ(withdrawn.calls, 0);
}

TEST_F(UpdaterTest, AnUpdateeErrorEndsThePassAndLaterChangesQueueUntilOneCompletes) {
  Calls thrower, added;
  bool fail = true;
  thrower.during = [&] {
    if (fail) throw std::runtime_error("boom");
  };
  Updater::Register(&thrower, UpdateType::Normal, false);
  // The expected error is announced before the frame that logs it. Frame itself does not throw.
  TestSupport::ExpectLogError("boom");
  Frame();
  // The throw cut the pass short and left the set marked as updating, so a registration made
  // between frames is queued as if it came from inside a pass.
  EXPECT_TRUE(Updater::_universal->NormalSet.IsUpdating());
  Updater::Register(&added, UpdateType::Normal, false);  // queued
  fail = false;
  // This pass completes and only then takes in the queued entry, which is first called one frame
  // later.
  Frame();
  EXPECT_TRUE(added.log.empty());
  Frame();
  EXPECT_EQ(added.log.size(), 1u);
}

TEST_F(UpdaterTest, DestroyingTheHubClearsItAndTheNextRegistrationMakesANewOne) {
  Calls a;
  Updater::Register(&a, UpdateType::Normal, false);
  // The registrations go with the hub, so the object has to register again to be called.
  Engine::DestroyImmediate(&Updater::_universal->Owner());
  EXPECT_FALSE(Updater::IsRegistered(&a));
  Updater::Register(&a, UpdateType::Late, false);
  EXPECT_TRUE(Updater::_universal);
  Frame();
  // The single call comes from the Late registration; the Normal one went with the old hub.
  EXPECT_EQ(a.log.size(), 1u);
}

}  // namespace
}  // namespace Lumora

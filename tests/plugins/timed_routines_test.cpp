// Delayed and repeated calls started on a component, and their handles.

#include "plugins/timed_routines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "plugin_fixture.h"

namespace Tarnel {
namespace {

using namespace MonoExtensions;

// Delayed and repeated calls are started on an empty component, and frames of known length are
// then run, so that each expected count follows from the summed time. Both starting functions
// return null when they leave no routine running, and otherwise a lease that tells whether the
// routine still runs and can stop it.
class Host : public Engine::Component {};

class TimedRoutinesTest : public PluginTesting::PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host = &Engine::SceneObject::Create("host").AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(TimedRoutinesTest, DelayRunsOnceAfterItsTimeOrAtOnceOrNever) {
  int runs = 0;
  auto count = [&] { ++runs; };
  EXPECT_EQ(Delay(*host, 0, count), nullptr);
  EXPECT_EQ(runs, 1);
  // A negative delay never calls: runs is still 1 after the next four frames.
  EXPECT_EQ(Delay(*host, -1, count), nullptr);
  RoutineLease lease = Delay(*host, 0.5f, count);
  ASSERT_NE(lease, nullptr);
  // 0.4 s is short of the 0.5 s delay; three more frames make 0.7 s and pass it.
  Frame(0.1f, 4);
  EXPECT_EQ(runs, 1);
  Frame(0.1f, 3);
  EXPECT_EQ(runs, 2);
  Frame(0.1f, 10);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(lease->Running());

  // Game time is held at scale 0; real time is not.
  Engine::Time::SetTimeScale(0);
  Delay(*host, 0.3f, count);
  // Only this call, on real time, comes due in the 0.6 s. Its lease is dropped at once, which does
  // not cancel it.
  Delay(*host, 0.3f, count, true);
  Frame(0.1f, 6);
  EXPECT_EQ(runs, 3);

  host->Owner().SetActive(false);
  // An inactive object starts no routine.
  EXPECT_EQ(Delay(*host, 1, count), nullptr);
}

TEST_F(TimedRoutinesTest, RepeatsRunTheirCountThenTheCompletion) {
  std::vector<std::string> calls;
  auto action = [&] { calls.push_back("a"); };
  auto done = [&] { calls.push_back("done"); };

  // Without an interval all calls and the completion happen before the function returns.
  EXPECT_EQ(DoActionEveryTime(*host, 0, 3, action, done), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "a", "done"}));

  calls.clear();
  // The call made at the start counts towards the two, so one is left, due after 1 s: not yet at
  // 0.8 s, done at 1.2 s.
  RoutineLease lease = DoActionEveryTime(*host, 1, 2, action, done, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  Frame(0.1f, 8);
  EXPECT_EQ(calls.size(), 1u);
  Frame(0.1f, 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "done"}));
  EXPECT_FALSE(lease->Running());

  // A count of 0 runs nothing, even with doOnStart, and ends with the completion.
  calls.clear();
  DoActionEveryTime(*host, 1, 0, action, done, true);
  Frame(0.25f, 12);
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(TimedRoutinesTest, DisposingStopsAnEndlessRepeatWithoutItsCompletion) {
  int runs = 0, completions = 0;
  RoutineLease lease = DoActionEveryTime(
      *host, 0.5f, [&] { ++runs; }, [&] { ++completions; });
  // 2.25 s hold four whole intervals of 0.5 s. The 2 s after Dispose would have brought four more.
  Frame(0.25f, 9);
  EXPECT_EQ(runs, 4);
  lease->Dispose();
  Frame(0.25f, 8);
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(completions, 0);
  lease->Dispose();  // twice is harmless

  // Run at once, this repeat would never return, so it is refused: no lease and no call.
  EXPECT_EQ(DoActionEveryTime(*host, 0, [&] { ++runs; }), nullptr);  // endless at no interval
  EXPECT_EQ(runs, 4);
}

}  // namespace
}  // namespace Tarnel

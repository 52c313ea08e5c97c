// The repeated-run profiler: nested marks pair innermost first, ends close the latest open
// action, and the summary counts layers, pairs and repetitions.

#include "framework/tools/profiler_utils.h"

#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "log_lines.h"

namespace {

using Lumora::ProfilerUtils::RepeatedProfiling;

// The clock stands still except when Wait moves it, so the durations are exact and the summary can
// be compared as text. A tick is 100 ns, which makes Wait(10'000) one millisecond.
class Profiling : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetFixed(Engine::DateTime(2024, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    Engine::Clock::SetLocalOffset(Engine::TimeSpan::Zero);
  }
  void TearDown() override { Engine::Clock::Reset(); }
  static void Wait(std::int64_t ticks) {
    Engine::Clock::Advance(Engine::TimeSpan::FromTicks(ticks));
  }
};

TEST_F(Profiling, NestedActionsPairLayerByLayer) {
  RepeatedProfiling p;
  p.IncrementRepetition();
  p.BeginAction("A");
  Wait(10'000);
  p.BeginAction("B");
  Wait(20'000);
  p.EndAction();
  Wait(10'000);
  p.EndAction();
  p.EndAction();  // nothing open: no mark
  ASSERT_EQ(p.Actions().size(), 4u);
  EXPECT_TRUE(p.Actions()[1].isBegin);
  EXPECT_EQ(p.Actions()[2].name, "B");
  EXPECT_EQ(p.Actions()[3].name, "A");
  // A is open for 10,000 + 20,000 + 10,000 ticks, or 4 ms, and B for the middle 20,000, or 2 ms. B
  // lies inside A, hence two layers.
  EXPECT_EQ(p.Summary(),
            "Total time: 2.00ms, 2 actions, avg 2 actions/rep. (layers = 2) \n"
            " - A: x1 => 4.0ms => avg 40,000.0 ticks \n"
            " - B: x1 => 2.0ms => avg 20,000.0 ticks \n");
  SaveTesting::LogLines log;
  p.Print();
  EXPECT_EQ(log.lines, std::vector<std::string>{p.Summary()});
}

TEST_F(Profiling, UnfinishedActionsAndEmptyRecords) {
  RepeatedProfiling p;
  // With no repetition counted, 0 / 0 gives NaN. Searching backwards from position 0 matches only
  // at the start, so this tests the prefix.
  EXPECT_EQ(
      p.Summary().rfind("Total time: 0.00ms, 0 actions, avg NaN actions/rep. (layers = 0)", 0), 0u);
  p.BeginAction("Open");
  p.BeginAction("Other");
  const std::string summary = p.Summary();
  EXPECT_NE(summary.find("(layers = 1)"), std::string::npos);  // one fruitless layer
  EXPECT_NE(summary.find(" - Open: x0 => 0.0ms => avg NaN ticks"), std::string::npos);
  // Begun actions over zero repetitions give Infinity, while Open has zero time over zero pairs
  // and so shows NaN.
  EXPECT_NE(summary.find("avg Infinity actions/rep"), std::string::npos);

  // Clearing keeps open actions open.
  p.Clear();
  EXPECT_TRUE(p.Actions().empty());
  // Other was opened last, so it is closed first, and the cleared record now starts with an end
  // mark.
  p.EndAction();
  ASSERT_EQ(p.Actions().size(), 1u);
  EXPECT_EQ(p.Actions()[0].name, "Other");
  EXPECT_FALSE(p.Actions()[0].isBegin);
}

}  // namespace

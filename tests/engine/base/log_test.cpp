#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log_format.h"
#include "support/log_capture.h"

namespace {

namespace Log = Engine::Log;
using Engine::LogEntry;
using Engine::LogLevel;

struct Named : Engine::LogContext {
  std::string LogName() const override { return "Shop/Counter"; }
};

// Collects the lines that reach sinks during one test.
struct Recorder {
  std::vector<LogEntry> lines;
  Log::SinkId id;
  Recorder() : id(Log::AddSink([this](const LogEntry& e) { lines.push_back(e); })) {}
  ~Recorder() { Log::RemoveSink(id); }
};

TEST(Log, LevelsContextsAndFormattedLines) {
  Recorder rec;
  Named counter;
  Log::SetMinimumLevel(LogLevel::Debug);
  Log::Debug("d");
  Log::Info("served", counter);
  Log::WarningFormat("{0} cups at {1:F1}", 3, 2.25);
  Log::InfoFormat(counter, "{0}", 1.5);
  ASSERT_EQ(rec.lines.size(), 4u);
  EXPECT_EQ(rec.lines[0].level, LogLevel::Debug);
  EXPECT_EQ(rec.lines[1].context, "Shop/Counter");
  EXPECT_EQ(Log::FormatEntry(rec.lines[1]), "[Info] served (Shop/Counter)");
  EXPECT_EQ(rec.lines[2].message, "3 cups at 2.3");  // rounded half away from zero
  EXPECT_EQ(Log::FormatEntry(rec.lines[2]), "[Warning] 3 cups at 2.3");
  EXPECT_EQ(rec.lines[3].context, "Shop/Counter");

  // Formatted lines read the same whatever the player's culture.
  Engine::CultureInfo::SetCurrent("vi-VN");
  Log::InfoFormat("{0}", 1.5);
  EXPECT_EQ(rec.lines.back().message, "1.5");
}

TEST(Log, AHugeLineIsCutAtACharacterWithItsLength) {
  Recorder rec;
  // Two-byte characters, so that the cut falls inside one unless it steps back.
  std::string huge = "x";
  while (huge.size() < 100'000) huge += "\xC3\xA9";
  Log::Warning(huge);
  ASSERT_EQ(rec.lines.size(), 1u);
  const std::string& line = rec.lines[0].message;
  EXPECT_LE(line.size(), Log::MaxMessageLength + 40);
  EXPECT_NE(line.find("(100001 bytes in all)"), std::string::npos) << line.substr(line.size() - 40);
  const std::size_t cut = line.find("...");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_EQ(cut % 2, 1u);  // "x", then whole characters
  EXPECT_EQ(Log::Shorten("short", 64), "short");
}

TEST(Log, MinimumLevelFiltersButErrorsAreAlwaysCounted) {
  Recorder rec;
  Log::SetMinimumLevel(LogLevel::Exception);
  TestSupport::ExpectLogError("loud");
  Log::Warning("hidden");
  Log::Error("quiet failure");  // filtered before any sink, the test's watcher included
  Log::Exception(std::runtime_error("loud failure"));
  ASSERT_EQ(rec.lines.size(), 1u);
  EXPECT_EQ(rec.lines[0].message, "loud failure");
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_EQ(Log::WarningCount(), 1);
}

TEST(Log, SinksComeAndGoAndResetClearsThem) {
  int a = 0, b = 0, kept = 0;
  Log::SinkId first = Log::AddSink([&](const LogEntry&) { ++a; });
  Log::AddSink([&](const LogEntry&) { ++b; });
  Log::SinkId lasting = Log::AddSink([&](const LogEntry&) { ++kept; }, true);
  Log::Info("one");
  Log::RemoveSink(first);
  Log::RemoveSink(first);  // twice is harmless
  Log::Info("two");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  Log::Reset();
  Engine::Log::SetStandardErrorEnabled(false);
  Log::Info("three");
  EXPECT_EQ(b, 2);
  EXPECT_EQ(kept, 3);
  Log::RemoveSink(lasting);

  // A sink may log and remove itself while a line is being delivered.
  Log::SinkId self = 0;
  int calls = 0;
  self = Log::AddSink([&](const LogEntry& e) {
    ++calls;
    if (e.message == "outer") {
      Log::RemoveSink(self);
      Log::Info("inner");
    }
  });
  Log::Info("outer");
  EXPECT_EQ(calls, 1);
}

TEST(LogCapture, ExpectedErrorsAreConsumed) {
  TestSupport::ExpectLogError("missing sprite", 2);
  Log::Error("missing sprite: cup");
  Log::ErrorFormat("missing sprite: {0}", "lid");
  // The same substring may be expected again later in the test.
  TestSupport::ExpectLogError("missing sprite");
  Log::Exception("missing sprite: straw");
}

}  // namespace

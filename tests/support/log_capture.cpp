#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/base/base_state.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace TestSupport {

namespace {

struct Expectation {
  std::string substring;
  int remaining;
};

std::mutex mutex;
std::vector<Expectation> expectations;
std::vector<std::string> unexpected;
std::filesystem::path dataRoot;

void OnLine(const Engine::LogEntry& entry) {
  bool error = entry.level >= Engine::LogLevel::Error;
  if (error) {
    std::lock_guard lock(mutex);
    for (Expectation& e : expectations) {
      if (e.remaining > 0 && entry.message.find(e.substring) != std::string::npos) {
        --e.remaining;
        return;  // expected: consumed and not echoed
      }
    }
    unexpected.push_back(Engine::Log::FormatEntry(entry));
  }
  if (entry.level >= Engine::LogLevel::Warning) {
    std::string line = Engine::Log::FormatEntry(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

void CheckLog() {
  std::vector<std::string> lines;
  std::vector<Expectation> left;
  {
    std::lock_guard lock(mutex);
    lines.swap(unexpected);
    for (const Expectation& e : expectations) {
      if (e.remaining > 0) left.push_back(e);
    }
    expectations.clear();
  }
  for (const std::string& line : lines) ADD_FAILURE() << "unexpected error in the log: " << line;
  for (const Expectation& e : left) {
    ADD_FAILURE() << "expected " << e.remaining << " more error line(s) containing \""
                  << e.substring << "\"";
  }
}

class LogCaptureListener : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    Engine::ResetBaseState();
    Engine::Log::SetStandardErrorEnabled(false);
    // Every test gets an empty data folder of its own; nothing reaches the player's files.
    std::filesystem::path folder =
        dataRoot / (std::string(test.test_suite_name()) + "." + test.name());
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Engine::DataPaths::SetDataFolder(folder);
    std::lock_guard lock(mutex);
    expectations.clear();
    unexpected.clear();
  }

  // Listeners see the end of a test in reverse order, so this runs while the test is still the
  // current one and before its result is printed: a failure added here is the test's own.
  void OnTestEnd(const testing::TestInfo&) override { CheckLog(); }

  void OnTestProgramEnd(const testing::UnitTest&) override {
    std::error_code ec;
    std::filesystem::remove_all(dataRoot, ec);
  }
};

}  // namespace

void ExpectLogError(std::string substring, int count) {
  std::lock_guard lock(mutex);
  expectations.push_back(Expectation{std::move(substring), count});
}

void InstallLogCapture() {
  dataRoot = std::filesystem::temp_directory_path() / ("mirou-tests-" + std::to_string(::getpid()));
  Engine::Log::AddSink(OnLine, true);
  testing::UnitTest::GetInstance()->listeners().Append(new LogCaptureListener);
}

}  // namespace TestSupport

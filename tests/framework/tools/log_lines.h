#pragma once
// Collects the messages of the log lines written while it lives.

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace SaveTesting {

class LogLines {
 public:
  LogLines()
      : sink_(Engine::Log::AddSink(
            [this](const Engine::LogEntry& e) { lines.push_back(e.message); })) {}
  ~LogLines() { Engine::Log::RemoveSink(sink_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines;

 private:
  Engine::Log::SinkId sink_;
};

}  // namespace SaveTesting

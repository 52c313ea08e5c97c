#pragma once
// Collects the log lines (level and message) written while it lives.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace DataTesting {

class LogLines {
 public:
  LogLines()
      : sink_(Engine::Log::AddSink(
            [this](const Engine::LogEntry& e) { lines.emplace_back(e.level, e.message); })) {}
  ~LogLines() { Engine::Log::RemoveSink(sink_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::pair<Engine::LogLevel, std::string>> lines;

 private:
  Engine::Log::SinkId sink_;
};

}  // namespace DataTesting

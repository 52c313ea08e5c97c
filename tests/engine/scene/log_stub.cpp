// Stand-in for the log until its implementation is in this branch: sinks and the two calls that
// the schedulers make.
#include <map>

#include "engine/base/log.h"

namespace Engine::Log {
namespace {
std::map<SinkId, LogSink>& Sinks() {
  static std::map<SinkId, LogSink> sinks;
  return sinks;
}
}  // namespace

SinkId AddSink(LogSink sink, bool) {
  static SinkId next = 1;
  Sinks()[next] = std::move(sink);
  return next++;
}
void RemoveSink(SinkId id) { Sinks().erase(id); }
void Write(LogLevel level, std::string_view message, const LogContext* context) {
  LogEntry entry{level, std::string(message), context ? context->LogName() : std::string()};
  for (auto& [id, sink] : Sinks()) sink(entry);
}
void Error(std::string_view message, const LogContext* context) {
  Write(LogLevel::Error, message, context);
}
void Exception(std::string_view message, const LogContext* context) {
  Write(LogLevel::Exception, message, context);
}
void Exception(const std::exception& error, const LogContext* context) {
  Write(LogLevel::Exception, error.what(), context);
}
}  // namespace Engine::Log

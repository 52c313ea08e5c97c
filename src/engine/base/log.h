#pragma once
// The engine's log: lines with a level and an optional context object, delivered to sinks. By
// default lines go to standard error with a level prefix; tests add a sink that turns any error
// they did not expect into a failure.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Implemented by anything that can be named in a log line as its context.
class LogContext {
 public:
  virtual ~LogContext() = default;
  virtual std::string LogName() const = 0;
};

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  // the context's LogName(), empty without one
};

using LogSink = std::function<void(const LogEntry&)>;

namespace Log {
// Lines below the minimum level are dropped before any sink sees them (Info by default). Errors
// and exceptions are always counted, whatever the level.
void Debug(std::string_view message, const LogContext* context = nullptr);
void Info(std::string_view message, const LogContext* context = nullptr);
void Warning(std::string_view message, const LogContext* context = nullptr);
void Error(std::string_view message, const LogContext* context = nullptr);
void Exception(std::string_view message, const LogContext* context = nullptr);
// Logs the exception's what().
void Exception(const std::exception& error, const LogContext* context = nullptr);
void Write(LogLevel level, std::string_view message, const LogContext* context = nullptr);

// A line longer than this is cut, so that a huge value from a file or a server cannot flood the
// log; it ends with the full length.
inline constexpr std::size_t MaxMessageLength = 2048;
// The text cut to at most limit bytes (at a character's start) with a note of its full length,
// or the text as it is when it fits. For quoting outside values inside a line.
std::string Shorten(std::string_view text, std::size_t limit);
inline void Debug(std::string_view message, const LogContext& context) { Debug(message, &context); }
inline void Info(std::string_view message, const LogContext& context) { Info(message, &context); }
inline void Warning(std::string_view message, const LogContext& context) {
  Warning(message, &context);
}
inline void Error(std::string_view message, const LogContext& context) { Error(message, &context); }
inline void Exception(std::string_view message, const LogContext& context) {
  Exception(message, &context);
}

// Sinks are called in the order they were added, on the thread that logs. A sink that survives
// Reset() is one the test harness keeps for the whole process.
using SinkId = int;
SinkId AddSink(LogSink sink, bool keepOnReset = false);
void RemoveSink(SinkId id);
// The standard-error sink; on by default.
void SetStandardErrorEnabled(bool enabled);

void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();

// Lines of level Error or Exception since the start or the last Reset.
int ErrorCount();
int WarningCount();

// "Debug", "Info", "Warning", "Error", "Exception".
const char* LevelName(LogLevel level);
// The line as standard error shows it: "[Error] message (context)".
std::string FormatEntry(const LogEntry& entry);

// Minimum level back to Info, standard error on, counts to zero, and every sink removed except
// those added with keepOnReset.
void Reset();
}  // namespace Log

}  // namespace Engine

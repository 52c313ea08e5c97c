/*
 * Holds one process-wide log state and passes log lines through Write, which counts, filters by
 * level, shortens, prints to standard error and then calls the sinks. The level functions are thin
 * calls to Write. Counts and settings are atomics read without the lock, while the mutex guards
 * the sink list and the next id.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {

namespace {

struct Sink {
  SinkId id;
  // Shared, so that Write can call a sink from its own copy of the list even if RemoveSink drops
  // it meanwhile.
  std::shared_ptr<const LogSink> call;
  bool keepOnReset;
};

struct State {
  std::mutex mutex;
  std::vector<Sink> sinks;
  SinkId nextId = 1;
  std::atomic<bool> standardError{true};
  std::atomic<LogLevel> minimum{LogLevel::Info};
  std::atomic<int> errors{0};
  std::atomic<int> warnings{0};
};

// Built on the first call, which the language makes thread-safe, so code that logs during static
// initialisation finds a ready state.
State& Global() {
  static State state;
  return state;
}

}  // namespace

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Exception:
      return "Exception";
  }
  return "?";
}

std::string FormatEntry(const LogEntry& entry) {
  std::string line = "[";
  line += LevelName(entry.level);
  line += "] ";
  line += entry.message;
  if (!entry.context.empty()) line += " (" + entry.context + ")";
  return line;
}

std::string Shorten(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text[cut] is in range because the text is longer than limit. With limit 4, "abc€" (6 bytes)
  // has a continuation byte at 4, so the cut moves back to 3 and the result is "abc... (6 bytes in
  // all)"; the note comes on top of the limit.
  std::size_t cut = limit;
  // Back to the start of a character, so that the line stays valid UTF-8.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) +
         " bytes in all)";
}

void Write(LogLevel level, std::string_view message, const LogContext* context) {
  State& state = Global();
  // Counted before the level test, so a dropped line still counts. The comparison relies on
  // Exception standing after Error in LogLevel.
  if (level >= LogLevel::Error) {
    state.errors.fetch_add(1, std::memory_order_relaxed);
  } else if (level == LogLevel::Warning) {
    state.warnings.fetch_add(1, std::memory_order_relaxed);
  }
  if (level < state.minimum.load(std::memory_order_relaxed)) return;

  // LogName() runs before the lock is taken, so a context that logs there does not deadlock.
  LogEntry entry{level, Shorten(message, MaxMessageLength),
                 context ? context->LogName() : std::string()};
  // Sinks run outside the lock, so a sink may log or change the sinks itself.
  std::vector<std::shared_ptr<const LogSink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    sinks.reserve(state.sinks.size());
    for (const Sink& sink : state.sinks) sinks.push_back(sink.call);
  }
  if (state.standardError.load(std::memory_order_relaxed)) {
    // The newline goes out in the same fwrite, so lines from two threads do not mix.
    std::string line = FormatEntry(entry) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  for (const auto& sink : sinks) (*sink)(entry);
}

void Debug(std::string_view message, const LogContext* context) {
  Write(LogLevel::Debug, message, context);
}
void Info(std::string_view message, const LogContext* context) {
  Write(LogLevel::Info, message, context);
}
void Warning(std::string_view message, const LogContext* context) {
  Write(LogLevel::Warning, message, context);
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

SinkId AddSink(LogSink sink, bool keepOnReset) {
  State& state = Global();
  std::lock_guard lock(state.mutex);
  // Reset leaves nextId alone, so an id kept from before it cannot remove a newer sink.
  SinkId id = state.nextId++;
  state.sinks.push_back(Sink{id, std::make_shared<const LogSink>(std::move(sink)), keepOnReset});
  return id;
}

void RemoveSink(SinkId id) {
  State& state = Global();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](const Sink& sink) { return sink.id == id; });
}

void SetStandardErrorEnabled(bool enabled) { Global().standardError = enabled; }
void SetMinimumLevel(LogLevel level) { Global().minimum = level; }
LogLevel MinimumLevel() { return Global().minimum; }
int ErrorCount() { return Global().errors; }
int WarningCount() { return Global().warnings; }

void Reset() {
  State& state = Global();
  state.minimum = LogLevel::Info;
  state.standardError = true;
  state.errors = 0;
  state.warnings = 0;
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [](const Sink& sink) { return !sink.keepOnReset; });
}

}  // namespace Engine::Log

/*
 * Passes events to one process-wide sink, or formats them as a log line when none is set.
 */
#include "game/data/game_event_log.h"

#include "engine/base/log.h"

namespace Mirou::GameEventLog {

namespace {
Sink& Current() {
  static Sink sink;
  return sink;
}
}  // namespace

void SetSink(Sink sink) { Current() = std::move(sink); }

void LogEvent(const std::string& eventName, const std::vector<Engine::Value>& keyValues) {
  if (Current()) {
    Current()(eventName, keyValues);
    return;
  }
  std::string line = "Event " + eventName;
  // Stepping by pairs with i + 1 in the bound leaves out a last key that has no value.
  for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2)
    line += " " + keyValues[i].ToString() + "=" + keyValues[i + 1].ToString();
  Engine::Log::Info(line);
}

}  // namespace Mirou::GameEventLog

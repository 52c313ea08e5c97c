#pragma once
// Where the game's analytics events go: a flat list of parameters (key1, value1, key2, value2...)
// handed to the sink that the app installs for the studio's event logging. Without a sink the
// event is written to the engine log, so that it is never silently lost.

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/value.h"

namespace Mirou::GameEventLog {

using Sink = std::function<void(const std::string& eventName, const std::vector<Engine::Value>&)>;

void SetSink(Sink sink);
void LogEvent(const std::string& eventName, const std::vector<Engine::Value>& keyValues);

}  // namespace Mirou::GameEventLog

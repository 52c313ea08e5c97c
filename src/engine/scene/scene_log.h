#pragma once
// Where the scene module writes its error lines. It goes to the engine's log once that is
// linked in; until then, to standard error, with a sink that tests can replace.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace Engine::SceneLog {

void Exception(std::string_view message, const LogContext* context);

// Receives (message, context name) instead of standard error while set; pass null to restore.
using Sink = std::function<void(const std::string& message, const std::string& context)>;
void SetSink(Sink sink);

}  // namespace Engine::SceneLog

/*
 * Writes each exception line to the one shared sink, or to stderr while that is empty.
 */
#include "engine/scene/scene_log.h"

#include <cstdio>

namespace Engine::SceneLog {

namespace {
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

void Exception(std::string_view message, const LogContext* context) {
  std::string name = context ? context->LogName() : std::string();
  if (CurrentSink()) {
    CurrentSink()(std::string(message), name);
    return;
  }
  // The length is passed because a string_view need not end in a null.
  std::fprintf(stderr, "[Exception] %.*s (%s)\n", static_cast<int>(message.size()), message.data(),
               name.c_str());
}

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace Engine::SceneLog

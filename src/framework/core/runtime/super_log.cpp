/*
 * Builds the log line in one place and hands it to the caller's action or the engine's information
 * log; the error variant is the same path with an action that writes to the error log.
 */
#include "framework/core/runtime/super_log.h"

#include "engine/base/log.h"
#include "framework/util/color_utils.h"

namespace Lumora::SuperLog {

std::string Format(const std::string& s, const std::string& prefix,
                   std::optional<Engine::Color> prefixColor) {
  // Without a prefix the message goes out unchanged, and a given colour has no effect.
  if (prefix.empty()) return s;
  std::string head = prefix + ": ";
  // Coloured after the colon is added, so the tag takes in ": " but not the message.
  if (prefixColor) head = ColorUtils::ColoredText(head, *prefixColor);
  return head + s;
}

void Log(const std::string& s, const Engine::Object* context, const std::string& prefix,
         std::optional<Engine::Color> prefixColor, const LogAction& logAction) {
  const std::string text = Format(s, prefix, prefixColor);
  if (logAction)
    logAction(text, context);
  else
    Engine::Log::Info(text, context);
}

void LogError(const std::string& s, const Engine::Object* context, const std::string& prefix,
              std::optional<Engine::Color> prefixColor) {
  Log(s, context, prefix, prefixColor,
      [](const std::string& text, const Engine::Object* c) { Engine::Log::Error(text, c); });
}

}  // namespace Lumora::SuperLog

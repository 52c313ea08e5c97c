#pragma once
// The framework's log line writer: a prefix, ": " and the message, the prefix optionally worn in
// a rich-text colour tag. Log_ and LogError_ switch a call site off without removing it.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/object.h"

namespace Lumora::SuperLog {

using LogAction = std::function<void(const std::string& text, const Engine::Object* context)>;

// The line as Log writes it; the colour applies to a prefix only.
std::string Format(const std::string& s, const std::string& prefix,
                   std::optional<Engine::Color> prefixColor = std::nullopt);

// logAction defaults to the engine's information log.
void Log(const std::string& s, const Engine::Object* context = nullptr,
         const std::string& prefix = "", std::optional<Engine::Color> prefixColor = std::nullopt,
         const LogAction& logAction = nullptr);
void LogError(const std::string& s, const Engine::Object* context = nullptr,
              const std::string& prefix = "",
              std::optional<Engine::Color> prefixColor = std::nullopt);
inline void Log_(const std::string&, const Engine::Object* = nullptr, const std::string& = "",
                 std::optional<Engine::Color> = std::nullopt, const LogAction& = nullptr) {}
inline void LogError_(const std::string&, const Engine::Object* = nullptr, const std::string& = "",
                      std::optional<Engine::Color> = std::nullopt, const LogAction& = nullptr) {}

}  // namespace Lumora::SuperLog

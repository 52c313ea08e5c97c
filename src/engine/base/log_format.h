#pragma once
// Log lines made with the composite formatter, kept apart from the log itself so that the log
// stays light: only code that formats its lines pulls in number text and cultures.

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace Engine::Log {

// Through the composite formatter under the invariant culture, so that a line reads the same on
// every device.
template <class... Args>
void DebugFormat(std::string_view format, const Args&... args) {
  Debug(Format(CultureInfo::Invariant(), format, args...));
}
template <class... Args>
void InfoFormat(std::string_view format, const Args&... args) {
  Info(Format(CultureInfo::Invariant(), format, args...));
}
template <class... Args>
void WarningFormat(std::string_view format, const Args&... args) {
  Warning(Format(CultureInfo::Invariant(), format, args...));
}
template <class... Args>
void ErrorFormat(std::string_view format, const Args&... args) {
  Error(Format(CultureInfo::Invariant(), format, args...));
}
template <class... Args>
void InfoFormat(const LogContext& context, std::string_view format, const Args&... args) {
  Info(Format(CultureInfo::Invariant(), format, args...), &context);
}
template <class... Args>
void WarningFormat(const LogContext& context, std::string_view format, const Args&... args) {
  Warning(Format(CultureInfo::Invariant(), format, args...), &context);
}
template <class... Args>
void ErrorFormat(const LogContext& context, std::string_view format, const Args&... args) {
  Error(Format(CultureInfo::Invariant(), format, args...), &context);
}

}  // namespace Engine::Log

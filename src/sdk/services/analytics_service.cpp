/*
 * Writes analytics events to the engine's log as single lines of text. Both LogEvent forms and
 * LogLogin end in the overload with parameters, which builds the line, logs it and hands it to
 * Services::KeepRecent together with the events list.
 */
#include "sdk/services/analytics_service.h"

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "sdk/services/services.h"

namespace Korvo {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    default:
      return "UnavailableOther";
  }
}

void LogAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (done) done(status);
}

void LogAnalyticsService::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LogAnalyticsService::LogEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) {
  std::string line = name;
  // Without parameters the braces are left out, so the login event is logged as just "login".
  if (!parameters.empty()) {
    line += " {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (i) line += ", ";
      line += parameters[i].name + "=";
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Strings go in unquoted. Numbers use the invariant culture, so the device's language
            // does not change the decimal sign.
            if constexpr (std::is_same_v<V, std::string>)
              line += v;
            else
              line += Engine::ToString(v, "", Engine::CultureInfo::Invariant());
          },
          parameters[i].value);
    }
    line += "}";
  }
  // The log comes first because the next statement gives the line away with a move.
  Engine::Log::Debug("Analytics: " + line);
  Services::KeepRecent(events, std::move(line));
}

void LogAnalyticsService::LogLogin() { LogEvent("login"); }

}  // namespace Korvo

#pragma once
// What the SDK asks of an analytics service: a dependency check, events with or without named
// parameters, and the standard login event. The stand-in writes each event to the log at debug
// level; a real service implements the same interface.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Korvo {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  // Answers with the status once the check has ended, never inside the call.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogLogin() = 0;
};

// The stand-in: every dependency is there (unless a test says otherwise) and events go to the
// engine's log at debug level as "Analytics: name {a=1, b=2.5}".
class LogAnalyticsService final : public IAnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void LogLogin() override;

  // The answer of the next checks (tests).
  DependencyStatus status = DependencyStatus::Available;
  // The latest events sent, as the log line shows them (tests).
  std::vector<std::string> events;
};

}  // namespace Korvo

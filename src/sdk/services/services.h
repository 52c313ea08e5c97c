#pragma once
// The outside services that the SDK calls, each behind a small interface: the stand-ins of this
// folder by default, a real service or a test's double once set.

#include <memory>
#include <string>
#include <vector>

namespace Korvo {

class IAnalyticsService;
class IRemoteConfigService;
class IAttributionService;
class IMediationService;

namespace Services {

IAnalyticsService& Analytics();
IRemoteConfigService& RemoteConfig();
IAttributionService& Attribution();
IMediationService& Mediation();

void SetAnalytics(std::unique_ptr<IAnalyticsService> service);
void SetRemoteConfig(std::unique_ptr<IRemoteConfigService> service);
void SetAttribution(std::unique_ptr<IAttributionService> service);
void SetMediation(std::unique_ptr<IMediationService> service);

// Drops every service, so the next use makes the stand-ins again.
void Reset();

// How many of its latest calls a stand-in keeps for the tests to read.
inline constexpr std::size_t kKeptCalls = 64;
// Appends a line to a stand-in's record of calls, letting the oldest go past kKeptCalls, so that
// a long run keeps no growing list.
void KeepRecent(std::vector<std::string>& lines, std::string line);

}  // namespace Services
}  // namespace Korvo

/*
 * Keeps one slot for each outside service and hands out references to what the slots own. An
 * accessor fills an empty slot with the default implementation, while a setter replaces the
 * content and destroys the previous service. A reference therefore holds only until its slot is
 * next set or reset, and callers do better to ask again than to store it.
 */
#include "sdk/services/services.h"

#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/house_ads.h"
#include "sdk/services/remote_config_service.h"

namespace Korvo::Services {

namespace {
// The slots live to the end of the process without being destroyed: a service's destructor
// reaches into the scene, which may be gone by the time static objects are destroyed.
template <class T>
std::unique_ptr<T>& Slot() {
  static auto* slot = new std::unique_ptr<T>();
  return *slot;
}
std::unique_ptr<IAnalyticsService>& analytics = Slot<IAnalyticsService>();
std::unique_ptr<IRemoteConfigService>& remoteConfig = Slot<IRemoteConfigService>();
std::unique_ptr<IAttributionService>& attribution = Slot<IAttributionService>();
std::unique_ptr<IMediationService>& mediation = Slot<IMediationService>();

// Made must derive from T and have a default constructor. A slot set to null counts as empty, so
// the next use makes the default.
template <class T, class Made>
T& Get(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<Made>();
  return *slot;
}
}  // namespace

IAnalyticsService& Analytics() { return Get<IAnalyticsService, LogAnalyticsService>(analytics); }
IRemoteConfigService& RemoteConfig() {
  return Get<IRemoteConfigService, FileRemoteConfigService>(remoteConfig);
}
IAttributionService& Attribution() {
  return Get<IAttributionService, LogAttributionService>(attribution);
}
IMediationService& Mediation() { return Get<IMediationService, HouseAdsMediation>(mediation); }

void SetAnalytics(std::unique_ptr<IAnalyticsService> s) { analytics = std::move(s); }
void SetRemoteConfig(std::unique_ptr<IRemoteConfigService> s) { remoteConfig = std::move(s); }
void SetAttribution(std::unique_ptr<IAttributionService> s) { attribution = std::move(s); }
void SetMediation(std::unique_ptr<IMediationService> s) { mediation = std::move(s); }

void KeepRecent(std::vector<std::string>& lines, std::string line) {
  // Makes room before the append: with 64 lines kept, the range ends 63 before the end, so one
  // line goes and the new one brings the count back to 64.
  if (lines.size() >= kKeptCalls) lines.erase(lines.begin(), lines.end() - (kKeptCalls - 1));
  lines.push_back(std::move(line));
}

void Reset() {
  analytics.reset();
  remoteConfig.reset();
  attribution.reset();
  mediation.reset();
}

}  // namespace Korvo::Services

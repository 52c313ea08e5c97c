#pragma once
// Starts the analytics service, sends the SDK's analytics events and loads the remote
// configuration that drives the ads pacing and the logging switch; and starts the attribution
// service and sends its purchase event.

#include <any>
#include <map>
#include <string>

namespace Korvo {

namespace AnalyticsManager {

constexpr int kFetchTimeoutMs = 10000;
constexpr int kMinimumFetchIntervalMs = 1000;

extern bool analyticsInitialized;
// Fallbacks of the typed getters; empty, and filled by nothing.
extern std::map<std::string, std::string> defaultConfig;

void Init();
void EventLogin();
// The event with the one parameter "success" = 1, once the service is ready.
void Log(const std::string& key);
void InitRemoteConfig();
void FetchDataAsync();
// A new RemoteConfig.CONFIG from the active remote values; an unconvertible value keeps the old.
void LoadRemoteConfig();

std::string GetStringValueConfig(const std::string& key, const std::string& def);
int GetIntValueConfig(const std::string& key, int def);
bool GetBoolValueConfig(const std::string& key, bool def);
float GetFloatValueConfig(const std::string& key, float def);

void Reset();

}  // namespace AnalyticsManager

namespace AttributionManager {

// Throws std::runtime_error when the configuration has no attribution app token.
void Init();
// Revenue times the remote ratioIAP, in the given currency; skipped without a purchase token.
void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode);
void ShowInterstitial();
void ShowRewarded();
void CompleteRewarded();

}  // namespace AttributionManager

}  // namespace Korvo

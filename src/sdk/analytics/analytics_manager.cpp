/*
 * Brings up analytics, then pulls the remote values into a new RemoteConfig, and reports purchases
 * to the attribution service. Control runs through callbacks: Init checks dependencies, a good
 * status sets analyticsInitialized and starts the chain of settings, defaults and fetch, and
 * LoadRemoteConfig ends it by replacing RemoteConfig::CONFIG and raising eventLoadConfigComplete.
 * Until that status arrives, Log drops its events. The value getters read the service directly and
 * do not touch CONFIG. AttributionManager keeps no state here; its tokens come from KorvoConfig
 * and its purchase ratio from RemoteConfig::CONFIG.
 */
#include "sdk/analytics/analytics_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "sdk/ads/remote_config.h"
#include "sdk/korvo_config.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/remote_config_service.h"
#include "sdk/services/services.h"

using namespace Engine;

namespace Korvo {

namespace AnalyticsManager {

bool analyticsInitialized = false;
std::map<std::string, std::string> defaultConfig;

void Init() {
  Log::Info("AnalyticsManager: starting analytics");
  try {
    Services::Analytics().CheckAndFixDependencies([](DependencyStatus status) {
      Log::Info(std::string("AnalyticsManager: dependency status ") + DependencyStatusName(status));
      if (status != DependencyStatus::Available) {
        analyticsInitialized = false;
        Log::Info(std::string("AnalyticsManager: could not resolve all dependencies: ") +
                  DependencyStatusName(status));
        return;
      }
      // The flag goes up before the remote fetch starts, so events sent while the fetch runs are
      // already accepted.
      analyticsInitialized = true;
      EventLogin();
      InitRemoteConfig();
    });
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void EventLogin() { Services::Analytics().LogLogin(); }

void Log(const std::string& key) {
  // Events sent before the service is ready are dropped, not queued for later.
  if (!analyticsInitialized) return;
  Services::Analytics().LogEvent(key, {{"success", std::int64_t(1)}});
}

void InitRemoteConfig() {
  Engine::Log::Info("InitRemoteConfig");
  FetchDataAsync();
}

void FetchDataAsync() {
  Engine::Log::Info("AnalyticsManager: fetching the remote configuration");
  IRemoteConfigService& remote = Services::RemoteConfig();
  // Each step starts the next whether it went well or not.
  remote.SetConfigSettings(kFetchTimeoutMs, kMinimumFetchIntervalMs, [&remote] {
    remote.SetDefaults({}, [&remote] { remote.FetchAndActivate([] { LoadRemoteConfig(); }); });
  });
}

void LoadRemoteConfig() {
  Engine::Log::Info("LoadRemoteConfig");
  std::shared_ptr<RemoteConfig> config;
  try {
    IRemoteConfigService& remote = Services::RemoteConfig();
    std::vector<std::pair<std::string, std::string>> values;
    // A key without a value is left out, so its field keeps the default in the new configuration.
    for (const std::string& key : remote.Keys())
      if (auto value = remote.GetValue(key)) values.emplace_back(key, value->StringValue());
    config = RemoteConfig::FromStrings(values);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("LoadRemoteConfig failed: ") + e.what());
    return;
  }
  // The new object is swapped in after the values have been read, so an exception above leaves the
  // old one in use. DecodeData must run before the event so that listeners find adsConfig already
  // filled from its text.
  RemoteConfig::CONFIG = config;
  config->DecodeData();
  Engine::Log::Info("LoadRemoteConfig Complete: " + config->ToJson());
  if (RemoteConfig::eventLoadConfigComplete.Count() > 0)
    RemoteConfig::eventLoadConfigComplete.Invoke();
}

std::string GetStringValueConfig(const std::string& key, const std::string& def) {
  try {
    auto value = Services::RemoteConfig().GetValue(key);
    // An empty text counts as no value and gives def. The defaultConfig map is consulted when the
    // service throws, not when it returns no value.
    return value && !value->StringValue().empty() ? value->StringValue() : def;
  } catch (const std::exception&) {
    auto it = defaultConfig.find(key);
    return it != defaultConfig.end() ? it->second : def;
  }
}

template <class T, class Read>
T Typed(const std::string& key, T def, Read read) {
  try {
    auto value = Services::RemoteConfig().GetValue(key);
    // A missing value is thrown so that it shares one way out with a failed conversion: both give
    // def.
    if (!value) throw std::invalid_argument("no value");
    return read(*value);
  } catch (const std::exception&) {
    return def;
  }
}

int GetIntValueConfig(const std::string& key, int def) {
  return Typed(key, def, [](const RemoteValue& v) { return int(v.LongValue()); });
}
bool GetBoolValueConfig(const std::string& key, bool def) {
  return Typed(key, def, [](const RemoteValue& v) { return v.BooleanValue(); });
}
float GetFloatValueConfig(const std::string& key, float def) {
  return Typed(key, def, [](const RemoteValue& v) { return float(v.DoubleValue()); });
}

void Reset() {
  analyticsInitialized = false;
  defaultConfig.clear();
}

}  // namespace AnalyticsManager

namespace AttributionManager {

void Init() {
  Log::Info("AttributionManager: starting attribution");
  KorvoConfig& config = KorvoConfig::CONFIG();
  if (config.attributionAppToken.empty())
    throw std::runtime_error(
        "Attribution app token is empty: set attributionAppToken in the KorvoConfig file");
  Services::Attribution().Start(config.attributionAppToken);
}

void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode) {
  KorvoConfig& config = KorvoConfig::CONFIG();
  if (config.attributionPurchaseToken.empty()) return;
  // With a price of 10 and a ratio of 0.7 the event carries 7; the currency code goes through
  // unchanged.
  Services::Attribution().TrackEvent(config.attributionPurchaseToken,
                                     localizedPrice * RemoteConfig::CONFIG->ratioIAP,
                                     isoCurrencyCode);
}

void ShowInterstitial() {}
void ShowRewarded() {}
void CompleteRewarded() {}

}  // namespace AttributionManager

}  // namespace Korvo

/*
 * Turns key and value strings into a configuration and answers the ad rules' questions from it.
 * FromStrings only stores the ads settings as text; DecodeData has to run afterwards to parse them
 * into adsConfig. While adsConfig is missing, the getters use built-in fallbacks, and once it is
 * there a matching placement entry takes precedence over the general interstitial values. Test
 * mode is shared by all configurations and lifts the waiting times.
 */
#include "sdk/ads/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/culture.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_sdk.h"

using namespace Engine;
using nlohmann::json;

namespace Korvo {

std::shared_ptr<RemoteConfig> RemoteConfig::CONFIG = std::make_shared<RemoteConfig>();
bool RemoteConfig::isTestMode = false;
Event<> RemoteConfig::eventLoadConfigComplete;

namespace {

// A missing or null key leaves the field at its default. A value of the wrong type throws, which
// ends the whole parse, so DecodeData then discards the other fields as well.
template <class T>
void Read(const json& j, const char* key, T& field) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<T>();
}

InterstitialConfig ReadInter(const json& j) {
  InterstitialConfig c;
  // Anything but a string leaves the placement unset, and such an entry never matches a lookup.
  if (auto it = j.find("placement"); it != j.end() && it->is_string())
    c.placement = it->get<std::string>();
  Read(j, "timeStartShow", c.timeStartShow);
  Read(j, "timeBetween", c.timeBetween);
  Read(j, "sessionToShow", c.sessionToShow);
  Read(j, "enable", c.enable);
  Read(j, "adsBreakEnable", c.adsBreakEnable);
  return c;
}

// Throws instead of guessing, so that the catch in FromStrings keeps the default and logs the key.
bool ParseTruth(const std::string& text) {
  if (auto b = TryParseBool(text)) return *b;
  throw FormatError("\"" + text + "\" is not true or false");
}

}  // namespace

// JSON null gives nullopt, meaning no ads configuration at all, while any other value that is not
// an object throws.
std::optional<AdsConfig> AdsConfig::FromJson(const std::string& text) {
  json j = JsonText::ParseOrThrow(text);
  if (j.is_null()) return std::nullopt;
  if (!j.is_object()) throw std::invalid_argument("the ads configuration is no JSON object");
  AdsConfig c;
  Read(j, "adsBreakEnable", c.adsBreakEnable);
  Read(j, "isAdsBreakSmallRect", c.isAdsBreakSmallRect);
  Read(j, "timeStartToShowBanner", c.timeStartToShowBanner);
  Read(j, "timeStartToShowMREC", c.timeStartToShowMREC);
  Read(j, "timeStartToShowAppOpen", c.timeStartToShowAppOpen);
  Read(j, "showAppOpenFirst", c.showAppOpenFirst);
  Read(j, "timeBetweenShowBannerCollapsible", c.timeBetweenShowBannerCollapsible);
  Read(j, "timeStartToShowInter", c.timeStartToShowInter);
  Read(j, "timeBetweenShowInter", c.timeBetweenShowInter);
  if (auto it = j.find("listInterConfig"); it != j.end() && it->is_array()) {
    c.listInterConfig.emplace();
    for (const json& entry : *it) c.listInterConfig->push_back(ReadInter(entry));
  }
  return c;
}

// The first entry with the placement wins if there are duplicates. The pointer refers into
// listInterConfig, so it must not be kept beyond a change to the list or the configuration.
const InterstitialConfig* AdsConfig::GetInterstitialConfig(
    const std::optional<std::string>& placement) const {
  if (!placement || !listInterConfig) return nullptr;
  for (const InterstitialConfig& c : *listInterConfig)
    if (c.placement && *c.placement == *placement) return &c;
  return nullptr;
}

bool AdsConfig::IsAdsBreakEnable(const std::optional<std::string>& placement) const {
  // The general switch wins: an entry can turn the break on for its placement, but cannot turn it
  // off while the general one is on.
  if (adsBreakEnable) return true;
  const InterstitialConfig* entry = GetInterstitialConfig(placement);
  return entry ? entry->adsBreakEnable : adsBreakEnable;
}

bool RemoteConfig::IsUpAppVersion() const {
  // Zero or less turns the check off. With upAppVersion 12, versions 12 and 13 count as up and 11
  // does not.
  return upAppVersion > 0 && AppUtils::GetAppVersion() >= upAppVersion;
}

float RemoteConfig::GetTimeStartToShowInterstitial(const std::optional<std::string>& p) const {
  if (isTestMode) return 0;
  if (!adsConfig) return 60;
  const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(p);
  // A matching entry replaces the general value entirely. If it left out timeStartShow, its own
  // default applies, not timeStartToShowInter.
  return entry ? entry->timeStartShow : adsConfig->timeStartToShowInter;
}

float RemoteConfig::GetTimeBetweenShowInterstitial(const std::optional<std::string>& p) const {
  if (isTestMode) return 0;
  if (!adsConfig) return 40;
  const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(p);
  return entry ? entry->timeBetween : adsConfig->timeBetweenShowInter;
}

bool RemoteConfig::CheckInterstitialAvaiableInThisSession(
    const std::optional<std::string>& p) const {
  if (isTestMode || !adsConfig) return true;
  const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(p);
  // A placement without an entry is open from the first session; with sessionToShow 3, sessions 1
  // and 2 are refused.
  return !entry || KorvoSdk::session >= entry->sessionToShow;
}

bool RemoteConfig::IsAdsBreakEnable(const std::optional<std::string>& p) const {
  if (isTestMode || !adsConfig) return true;
  if (!p) return adsConfig->adsBreakEnable;
  return adsConfig->IsAdsBreakEnable(p);
}

bool RemoteConfig::IsAdsBreakSmallRect() const {
  return !isTestMode && adsConfig && adsConfig->isAdsBreakSmallRect;
}

bool RemoteConfig::IsShowAppOpenFirst() const {
  return !isTestMode && adsConfig && adsConfig->showAppOpenFirst && !IsUpAppVersion();
}

float RemoteConfig::GetTimeStartToShowBanner() const {
  // The conditional binds more loosely than the or, so 0 is returned in test mode and also when
  // there is no configuration.
  return isTestMode || !adsConfig ? 0 : adsConfig->timeStartToShowBanner;
}

float RemoteConfig::GetTimeStartToShowMREC() const {
  return isTestMode || !adsConfig ? 0 : adsConfig->timeStartToShowMREC;
}

float RemoteConfig::GetTimeStartToShowAppOpen() const {
  return isTestMode || !adsConfig ? 0 : adsConfig->timeStartToShowAppOpen;
}

float RemoteConfig::GetTimeBetweenShowBannerCollapsible() const {
  if (isTestMode) return 0;
  return adsConfig ? adsConfig->timeBetweenShowBannerCollapsible : 30;
}

// Test mode is not consulted here, so a placement disabled by its entry stays blocked even then. A
// placement without an entry is never blocked.
bool RemoteConfig::IsBlockInterstitial(const std::optional<std::string>& p) const {
  if (!adsConfig) return false;
  const InterstitialConfig* entry = adsConfig->GetInterstitialConfig(p);
  return entry && !entry->enable;
}

void RemoteConfig::DecodeData() {
  // No text leaves adsConfig as it was, whereas the text null clears it.
  if (!adsConfigStr || adsConfigStr->empty()) return;
  try {
    adsConfig = AdsConfig::FromJson(*adsConfigStr);
  } catch (const std::exception& e) {
    Log::Error(std::string("RemoteConfig: the ads configuration does not parse: ") + e.what());
    // After a failed parse the defaults of AdsConfig apply, not the fallbacks of 60 and 40 that
    // the getters use when there is no configuration.
    adsConfig = AdsConfig();
  }
}

void RemoteConfig::SetTestMode() { isTestMode = true; }

// Starts from the defaults and applies the known keys in order, so the last of two equal keys wins
// and unknown keys are ignored.
std::shared_ptr<RemoteConfig> RemoteConfig::FromStrings(
    const std::vector<std::pair<std::string, std::string>>& values) {
  auto c = std::make_shared<RemoteConfig>();
  // Numbers are read with the invariant culture, so a ratio such as 0.5 does not depend on the
  // device's language.
  const CultureInfo& inv = CultureInfo::Invariant();
  for (const auto& [key, text] : values) {
    // One value that does not convert keeps its default; the others still apply.
    try {
      if (key == "testInt")
        c->testInt = ParseInt(text, inv);
      else if (key == "testStr")
        c->testStr = text;
      else if (key == "upAppVersion")
        c->upAppVersion = ParseInt(text, inv);
      else if (key == "adsConfigStr")
        c->adsConfigStr = text;
      else if (key == "logEnable")
        c->logEnable = ParseTruth(text);
      else if (key == "checkNoInternetEnable")
        c->checkNoInternetEnable = ParseTruth(text);
      else if (key == "ratioIAP")
        c->ratioIAP = ParseFloat(text, inv);
    } catch (const std::exception&) {
      // The value is shortened, so that a long text does not flood the log.
      Log::Warning("RemoteConfig: " + key + " keeps its default, since its value \"" +
                   Log::Shorten(text, 64) + "\" does not convert");
    }
  }
  return c;
}

std::string RemoteConfig::ToJson() const {
  // The ads settings are written as the stored text, a string inside the JSON and not a nested
  // object; null stands for none.
  return json{{"testInt", testInt},
              {"testStr", testStr},
              {"upAppVersion", upAppVersion},
              {"adsConfigStr", adsConfigStr ? json(*adsConfigStr) : json(nullptr)},
              {"logEnable", logEnable},
              {"checkNoInternetEnable", checkNoInternetEnable},
              {"ratioIAP", ratioIAP}}
      .dump();
}

void RemoteConfig::Reset() {
  // Replaces the object instead of changing it, so whoever still holds the old pointer keeps the
  // old values.
  CONFIG = std::make_shared<RemoteConfig>();
  isTestMode = false;
  eventLoadConfigComplete.Clear();
}

}  // namespace Korvo

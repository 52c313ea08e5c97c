#pragma once
// The remote configuration: the logging and no-internet switches, the up-version rule and the
// ads pacing record with its per-placement interstitial rules. CONFIG holds the defaults until
// the remote values arrive, and is then replaced whole.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace Korvo {

struct InterstitialConfig {
  std::optional<std::string> placement;  // exact, case-sensitive match
  float timeStartShow = 60;
  float timeBetween = 30;
  int sessionToShow = 1;
  bool enable = true;
  bool adsBreakEnable = true;  // consulted only when the record's own switch is off
};

struct AdsConfig {
  bool adsBreakEnable = true;
  bool isAdsBreakSmallRect = false;
  float timeStartToShowBanner = 0;
  float timeStartToShowMREC = 0;
  float timeStartToShowAppOpen = 0;
  bool showAppOpenFirst = true;
  float timeBetweenShowBannerCollapsible = 30;
  std::optional<std::vector<InterstitialConfig>> listInterConfig;
  float timeStartToShowInter = 60;
  float timeBetweenShowInter = 30;

  // The first entry whose placement is set and equals this one; null for none.
  const InterstitialConfig* GetInterstitialConfig(
      const std::optional<std::string>& placement) const;
  bool IsAdsBreakEnable(const std::optional<std::string>& placement) const;

  // Members by name, absent ones at their defaults; throws on bad JSON. "null" gives nullopt.
  static std::optional<AdsConfig> FromJson(const std::string& text);
};

class RemoteConfig {
 public:
  int testInt = 12;
  std::string testStr = "hello12";
  int upAppVersion = -1;
  std::optional<std::string> adsConfigStr;
  bool logEnable = true;
  bool checkNoInternetEnable = false;
  float ratioIAP = 0.7f;

  std::optional<AdsConfig> adsConfig = AdsConfig();

  static std::shared_ptr<RemoteConfig> CONFIG;
  static bool isTestMode;
  static Engine::Event<> eventLoadConfigComplete;

  bool IsUpAppVersion() const;
  float GetTimeStartToShowInterstitial(const std::optional<std::string>& placement) const;
  float GetTimeBetweenShowInterstitial(const std::optional<std::string>& placement) const;
  bool CheckInterstitialAvaiableInThisSession(const std::optional<std::string>& placement) const;
  bool IsAdsBreakEnable(const std::optional<std::string>& placement) const;
  bool IsAdsBreakSmallRect() const;
  bool IsShowAppOpenFirst() const;
  float GetTimeStartToShowBanner() const;
  float GetTimeStartToShowMREC() const;
  float GetTimeStartToShowAppOpen() const;
  float GetTimeBetweenShowBannerCollapsible() const;
  bool IsBlockInterstitial(const std::optional<std::string>& placement) const;
  // Reads adsConfigStr into adsConfig; a parse failure is logged and gives the defaults.
  void DecodeData();
  void SetTestMode();
  static void Init() {}

  // A new configuration from text values under the field names: each text converted to its
  // field's type. A text that does not convert is logged and leaves its field at the default;
  // keys of no field are ignored.
  static std::shared_ptr<RemoteConfig> FromStrings(
      const std::vector<std::pair<std::string, std::string>>& values);
  std::string ToJson() const;

  static void Reset();
};

}  // namespace Korvo

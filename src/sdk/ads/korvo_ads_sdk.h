#pragma once
// The static facade through which the game shows ads. It decides by the pacing rules of the
// remote configuration whether a full-screen ad may show now, logs each one's show and end,
// remembers the last full-screen placement for revenue logging and shows the ad through the
// ads manager. Start delays run on the first-open clock, spacings on the game clock.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/ads_manager.h"
#include "sdk/log/log_protocol.h"

namespace Korvo::KorvoAdsSdk {

// Never destroyed at exit: the manager's mediation service may already be gone by then.
extern std::unique_ptr<IAdsManager>& s_adsManager;
extern float s_lastTimeShowInter;
extern float s_lastTimeShowBannerCollapsible;  // read by nothing
extern std::optional<std::string> placementTemp;

void InitAds();
void ShowBanner();
void HideBanner();
void ReloadBanner();
bool ShowInterstitial(const std::string& placement, const KeyValues& parameters = {});
// True when shown (or with free ads); otherwise onClosed runs at once and the answer is false.
bool ShowInterstitial(std::function<void()> onClosed, const std::string& placement,
                      const KeyValues& parameters = {});
void StartShowInterstitial(std::function<void()> onClosed, const std::string& placement,
                           const KeyValues& parameters);
void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement,
                  const KeyValues& parameters = {});
void ShowAppOpen(std::function<void()> actionComplete);
bool ShowMREC(const std::string& placement, AdsViewPosition position);
void HideMREC();

bool IsInterstitialOKToShow(const std::optional<std::string>& placement);
bool CheckShowInterstitialAble(const std::optional<std::string>& placement);
bool IsBlockInterstitial(const std::optional<std::string>& placement);
bool IsBannerOKToShow();
bool IsMRECOKToShow();
bool IsInterstitialReady();
bool IsRewardedReady();

// The game clock: game time since the app started.
float GameClock();

// Drops the manager and the times (tests share one process).
void Reset();

}  // namespace Korvo::KorvoAdsSdk

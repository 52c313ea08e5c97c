/*
 * Passes ad requests through the free-ads, pacing and readiness checks before they reach the ads
 * manager, whose end callbacks return here to log the outcome and restart the spacing.
 * Interstitial, rewarded and app-open ads all stamp s_lastTimeShowInter, so showing one of them
 * also holds back the next interstitial. InitAds creates the manager; while there is none, the
 * ready checks answer false and calls to it are skipped.
 */
#include "sdk/ads/korvo_ads_sdk.h"

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "sdk/ads/app_open_manager.h"
#include "sdk/ads/remote_config.h"
#include "sdk/korvo_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/scenes/ads_loading.h"

using namespace Engine;

namespace Korvo::KorvoAdsSdk {

std::unique_ptr<IAdsManager>& s_adsManager = *new std::unique_ptr<IAdsManager>();
float s_lastTimeShowInter = 0;
float s_lastTimeShowBannerCollapsible = 0;
std::optional<std::string> placementTemp;

namespace {

RemoteConfig& Config() { return *RemoteConfig::CONFIG; }
bool FreeAds() { return KorvoConfig::CONFIG().freeAds; }
// An empty placement becomes nullopt, so no per-placement entry is looked up and the general
// settings apply.
std::optional<std::string> Placement(const std::string& p) {
  return p.empty() ? std::nullopt : std::optional(p);
}
std::string Seconds(float v) { return ToString(v, "", CultureInfo::Invariant()); }

}  // namespace

float GameClock() { return float(Time::TimeSinceStart()); }

void InitAds() {
  s_lastTimeShowInter = 0;
  s_adsManager.reset();  // the old manager lets go of the mediation service first
  s_adsManager = std::make_unique<MediationAds>();
  SceneObject& object = SceneObject::Create("KorvoAppOpen");
  object.AddComponent<KorvoAppOpenManager>();
}

bool IsBannerOKToShow() {
  if (Config().IsUpAppVersion()) return false;
  return KorvoSdk::SecondsSinceFirstOpen() >= Config().GetTimeStartToShowBanner();
}

void ShowBanner() {
  if (!IsBannerOKToShow()) return;
  Log::Info("Show Banner");
  if (s_adsManager) s_adsManager->ShowBanner();
}

void HideBanner() {
  if (s_adsManager) s_adsManager->HideBanner();
}

void ReloadBanner() {
  if (s_adsManager) s_adsManager->ReloadBanner();
}

bool IsBlockInterstitial(const std::optional<std::string>& placement) {
  return Config().IsBlockInterstitial(placement);
}

// Judges by the rules alone; whether an ad is loaded is left to IsInterstitialReady. The
// placement's block flag, the app version, the session number and the start delay come before the
// spacing.
bool IsInterstitialOKToShow(const std::optional<std::string>& placement) {
  RemoteConfig& c = Config();
  if (c.IsBlockInterstitial(placement)) return false;
  if (c.IsUpAppVersion()) return false;
  if (!c.CheckInterstitialAvaiableInThisSession(placement)) return false;
  if (c.GetTimeStartToShowInterstitial(placement) > KorvoSdk::SecondsSinceFirstOpen()) return false;
  // The stamp starts at 0, so the first interstitial has to wait out the spacing too: with a
  // spacing of 40, a request at clock 25 gives a diff of 25 and is refused.
  float diff = GameClock() - s_lastTimeShowInter;
  if (diff < c.GetTimeBetweenShowInterstitial(placement)) {
    Log::Info("Interstitial not show: Time diff to last interstitial show time is not enough " +
              Seconds(diff) + "s");
    return false;
  }
  return true;
}

bool IsInterstitialReady() { return s_adsManager && s_adsManager->IsInterstitialReady(); }
bool IsRewardedReady() { return s_adsManager && s_adsManager->IsRewardedReady(); }

bool CheckShowInterstitialAble(const std::optional<std::string>& placement) {
  return !FreeAds() && IsInterstitialOKToShow(placement) && IsInterstitialReady();
}

bool ShowInterstitial(const std::string& placement, const KeyValues& parameters) {
  return ShowInterstitial(nullptr, placement, parameters);
}

bool ShowInterstitial(std::function<void()> onClosed, const std::string& placement,
                      const KeyValues& parameters) {
  // With free ads the flow continues as if an ad had ended, but nothing is logged and the spacing
  // clock is untouched.
  if (FreeAds()) {
    if (onClosed) onClosed();
    return true;
  }
  if (IsInterstitialOKToShow(Placement(placement)) && IsInterstitialReady()) {
    KorvoSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement,
                     parameters);
    // Kept for the revenue report, which arrives separately from the show and clears the value
    // once it has used it.
    placementTemp = placement;
    Log::Info("KorvoAdsSdk.placementTemp=" + placement);
    // Stamped at the start and again at the end. With a spacing of 40, an ad begun at 100 and
    // ended at 130 holds the next one back until 170, not 140.
    s_lastTimeShowInter = GameClock();
    Log::Info("Show Interstitial");
    AdsLoading* overlay = AdsLoading::INSTANCE();
    if (overlay && Config().IsAdsBreakEnable(Placement(placement))) {
      // Captured by value, because the reference parameters may no longer exist when the overlay
      // runs this.
      overlay->Show([onClosed, placement, parameters] {
        StartShowInterstitial(onClosed, placement, parameters);
      });
    } else {
      StartShowInterstitial(std::move(onClosed), placement, parameters);
    }
    return true;
  }
  if (onClosed) onClosed();
  return false;
}

void StartShowInterstitial(std::function<void()> onClosed, const std::string& placement,
                           const KeyValues& parameters) {
  if (!s_adsManager) return;
  // The manager passes false when the ad could not be displayed, which is logged as FAIL. onClosed
  // runs before the new stamp, so a request made inside it is still measured from the start of
  // this show.
  s_adsManager->ShowInterstitial([onClosed, placement, parameters](bool displayed) {
    if (onClosed) onClosed();
    KorvoSdk::LogAds(GameLoggerAdsType::INTERSTITIAL,
                     displayed ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL, placement,
                     parameters);
    s_lastTimeShowInter = GameClock();
  });
}

// Rewarded ads are not subject to the interstitial pacing, since the player asks for them; only
// readiness can refuse one. onReward gets true with free ads, false when no ad is ready, and
// otherwise the manager's result.
void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement,
                  const KeyValues& parameters) {
  if (FreeAds()) {
    if (onReward) onReward(true);
    return;
  }
  if (!IsRewardedReady()) {
    if (onReward) onReward(false);
    return;
  }
  KorvoSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
  placementTemp = placement;
  // Not a condition for this ad, but it keeps an interstitial from following closely.
  s_lastTimeShowInter = GameClock();
  Log::Info("Show Rewarded");
  s_adsManager->ShowRewarded([onReward, placement, parameters](bool rewarded) {
    KorvoSdk::LogAds(GameLoggerAdsType::REWARDED,
                     rewarded ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL, placement,
                     parameters);
    if (onReward) onReward(rewarded);
    s_lastTimeShowInter = GameClock();
  });
}

void ShowAppOpen(std::function<void()> actionComplete) {
  RemoteConfig& c = Config();
  // The start delay, the app version and free ads each rule the ad out; the caller still continues
  // at once through actionComplete.
  if (KorvoSdk::SecondsSinceFirstOpen() < c.GetTimeStartToShowAppOpen() || c.IsUpAppVersion() ||
      FreeAds()) {
    if (actionComplete) actionComplete();
    return;
  }
  float diff = GameClock() - s_lastTimeShowInter;
  // The 30 second gap counts only when the last stamp is later than 15. With a stamp of 100, a
  // request at 120 gives a diff of 20 and is refused; a stamp of 0 or 10 blocks nothing, so an ad
  // early after the start is possible.
  if (s_lastTimeShowInter > 15 && diff < 30) {
    Log::Info("AppOpen not show: Time diff to last interstitial show time is not enough " +
              Seconds(diff) + "s");
    if (actionComplete) actionComplete();
    return;
  }
  s_lastTimeShowInter = GameClock();
  KorvoSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, "AppOpen");
  placementTemp = "AppOpen";
  if (!s_adsManager) return;
  s_adsManager->ShowAppOpen([actionComplete] {
    KorvoSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::COMPLETE, "AppOpen");
    if (actionComplete) actionComplete();
    s_lastTimeShowInter = GameClock();
  });
}

bool IsMRECOKToShow() {
  return KorvoSdk::SecondsSinceFirstOpen() >= Config().GetTimeStartToShowMREC();
}

// The placement is not used. True means that the rules allowed the view, not that an ad is already
// visible.
bool ShowMREC(const std::string&, AdsViewPosition position) {
  if (FreeAds() || !IsMRECOKToShow()) return false;
  if (s_adsManager) s_adsManager->ShowMREC(position);
  return true;
}

void HideMREC() {
  if (s_adsManager) s_adsManager->HideMREC();
}

void Reset() {
  s_adsManager.reset();
  s_lastTimeShowInter = 0;
  s_lastTimeShowBannerCollapsible = 0;
  placementTemp.reset();
}

}  // namespace Korvo::KorvoAdsSdk

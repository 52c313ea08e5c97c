/*
 * Drives the mediation service for five ad formats and reports the end of each show to the
 * facade's callbacks. The constructor asks the service to initialize, and its ready event then
 * sets up the formats that have a unit id. Interstitial, rewarded and app-open ads are loaded
 * ahead and requested again once hidden, while failed interstitial and rewarded loads are retried
 * after growing delays. Paid impressions go to analytics and attribution at once and to the log
 * server slightly later.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/shortcuts.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/app_open_manager.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/korvo_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/services.h"

using namespace Engine;

namespace Korvo {

namespace {
KorvoConfig& Config() { return KorvoConfig::CONFIG(); }
}  // namespace

MediationAds::MediationAds() : service_(&Services::Mediation()) {
  // Subscribed before Initialize, so that a service which reports ready during that call is still
  // heard.
  _subscriptions += service_->sdkInitialized.Add(this, &MediationAds::OnSdkInitialized);
  service_->Initialize();
}

MediationAds::~MediationAds() {
  // A waiting retry holds a plain pointer to this object and would call into it after its
  // destruction if it were not killed here.
  _tweenInterstitial.Kill();
  _tweenRewardedVideo.Kill();
}

void MediationAds::OnSdkInitialized() {
  // The service may report that it is ready more than once (each start asks it again); the
  // formats are set up once, so that each event is handled once.
  if (_setUp) return;
  _setUp = true;
  InitializeInterstitial();
  InitializeRewarded();
  InitializeBanner();
  InitializeAppOpen();
  InitializeMREC();
  // Revenue is followed for all five formats, including those whose setup stopped at an empty unit
  // id.
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                     AdFormat::AppOpen, AdFormat::MREC})
    _subscriptions += service_->Events(f).revenuePaid.Add(this, &MediationAds::OnAdRevenuePaid);
}

void MediationAds::InitializeInterstitial() {
  // An empty unit id switches the format off: no handlers are attached and nothing is loaded. The
  // other formats follow the same rule.
  if (Config().mediationInterstitial.empty()) return;
  MediationFormatEvents& e = service_->Events(AdFormat::Interstitial);
  _subscriptions += e.loaded.Add(this, &MediationAds::OnInterstitialLoaded);
  _subscriptions += e.loadFailed.Add(this, &MediationAds::OnInterstitialLoadFailed);
  _subscriptions += e.displayFailed.Add(this, &MediationAds::OnInterstitialDisplayFailed);
  _subscriptions += e.hidden.Add(this, &MediationAds::OnInterstitialHidden);
  // Comes after the subscriptions, so that the outcome of this first load reaches the handlers and
  // a failure starts the retries.
  LoadInterstitial();
}

void MediationAds::InitializeRewarded() {
  if (Config().mediationRewarded.empty()) return;
  MediationFormatEvents& e = service_->Events(AdFormat::Rewarded);
  _subscriptions += e.loaded.Add(this, &MediationAds::OnRewardedLoaded);
  _subscriptions += e.loadFailed.Add(this, &MediationAds::OnRewardedLoadFailed);
  _subscriptions += e.displayFailed.Add(this, &MediationAds::OnRewardedDisplayFailed);
  _subscriptions += e.displayed.Add(this, &MediationAds::OnRewardedDisplayed);
  _subscriptions += e.clicked.Add(this, &MediationAds::OnRewardedClicked);
  _subscriptions += e.hidden.Add(this, &MediationAds::OnRewardedHidden);
  // The reward and the closing are separate events; this one only sets a flag that
  // OnRewardedHidden reads.
  _subscriptions += e.rewardReceived.Add(this, &MediationAds::OnRewardedReceived);
  LoadRewarded();
}

void MediationAds::InitializeBanner() {
  const std::string& unit = Config().mediationBanner;
  if (unit.empty()) return;
  MediationFormatEvents& e = service_->Events(AdFormat::Banner);
  _subscriptions += e.loaded.Add(this, &MediationAds::OnBannerLoaded);
  _subscriptions += e.loadFailed.Add(this, &MediationAds::OnBannerLoadFailed);
  _subscriptions += e.clicked.Add(this, &MediationAds::OnBannerClicked);
  // The banner is created during setup but hidden straight away, so it stays off the screen until
  // the facade's rules allow ShowBanner.
  service_->CreateBanner(unit, AdsViewPosition::BottomCenter);
  service_->SetBannerBackgroundColor(unit, 0, 0, 0, 0);
  service_->HideBanner(unit);
}

void MediationAds::InitializeAppOpen() {
  if (Config().mediationAppOpen.empty()) return;
  MediationFormatEvents& e = service_->Events(AdFormat::AppOpen);
  _subscriptions += e.hidden.Add(this, &MediationAds::OnAppOpenHidden);
  _subscriptions += e.displayFailed.Add(this, &MediationAds::OnAppOpenDisplayFailed);
  _subscriptions += e.loaded.Add(this, &MediationAds::OnAppOpenLoaded);
  LoadAppOpen();
}

void MediationAds::InitializeMREC() {
  const std::string& unit = Config().mediationMREC;
  if (unit.empty()) return;
  service_->CreateMREC(unit, AdsViewPosition::TopCenter);
  MediationFormatEvents& e = service_->Events(AdFormat::MREC);
  _subscriptions += e.loaded.Add(this, &MediationAds::OnMRECLoaded);
  _subscriptions += e.loadFailed.Add(this, &MediationAds::OnMRECLoadFailed);
  // Hidden after creation like the banner; ShowMREC brings it up and may move it from the top
  // centre.
  service_->HideMREC(unit);
}

void MediationAds::LoadInterstitial() {
  service_->Load(AdFormat::Interstitial, Config().mediationInterstitial);
}
void MediationAds::LoadRewarded() {
  service_->Load(AdFormat::Rewarded, Config().mediationRewarded);
}
void MediationAds::LoadAppOpen() { service_->Load(AdFormat::AppOpen, Config().mediationAppOpen); }

// Retries a failed load with a doubling delay. The counter is raised first, so the first failure
// waits 2, the second 4 and the third 8; from the sixth on it stays at 64. Each format passes its
// own counter and tween, so their retries do not disturb each other.
void MediationAds::ScheduleReload(int& attempt, Tween& pending, void (MediationAds::*load)()) {
  ++attempt;
  // The cap is applied before the shift, which also keeps the shift within the range of int
  // however long the failures go on.
  float delay = float(1 << std::min(6, attempt));
  // Drops a retry that is still waiting, so at most one is pending for each format.
  pending.Kill();
  pending = Tweens::DelayedCall(
      delay, [this, load] { (this->*load)(); }, true);
}

void MediationAds::OnInterstitialLoaded(const std::string&, const AdInfo&) {
  // A success ends the run of failures, so the next failure starts again at the shortest delay.
  _interstitialRetryAttempt = 0;
}
void MediationAds::OnInterstitialLoadFailed(const std::string&, const std::string&) {
  ScheduleReload(_interstitialRetryAttempt, _tweenInterstitial, &MediationAds::LoadInterstitial);
}
void MediationAds::OnInterstitialDisplayFailed(const std::string&, const AdInfo&) {
  // The show ends here: its callback hears of it once, and a new ad is loaded.
  if (auto closed = std::exchange(_eventInterstitialClosed, nullptr)) closed(false);
  LoadInterstitial();
}
// Hidden means the ad was on screen and is now closed, hence true. The shown ad is used up, so the
// next one is requested right away to be ready for a later show.
void MediationAds::OnInterstitialHidden(const std::string&, const AdInfo&) {
  if (_eventInterstitialClosed) _eventInterstitialClosed(true);
  LoadInterstitial();
}

void MediationAds::OnRewardedLoaded(const std::string&, const AdInfo&) {
  _rewardedRetryAttempt = 0;
}
void MediationAds::OnRewardedLoadFailed(const std::string&, const std::string&) {
  ScheduleReload(_rewardedRetryAttempt, _tweenRewardedVideo, &MediationAds::LoadRewarded);
}
void MediationAds::OnRewardedDisplayFailed(const std::string&, const AdInfo&) {
  // The callback is taken out of the member before it runs, so a new show started inside it can
  // store its own callback without losing it.
  if (auto ended = std::exchange(_eventRewarded, nullptr)) ended(false);
  LoadRewarded();
}
void MediationAds::OnRewardedReceived(const std::string&, const AdInfo&) { _isRewarded = true; }
// Pays out on closing, not when the reward event arrives, so the game continues only once the ad
// is gone. Reward and then hidden gives true; hidden with no reward before it gives false. The
// flag is read once here, so it has to be set by then.
void MediationAds::OnRewardedHidden(const std::string&, const AdInfo&) {
  if (_eventRewarded) _eventRewarded(_isRewarded);
  LoadRewarded();
}

void MediationAds::OnBannerLoaded(const std::string&, const AdInfo&) {
  _isBannerLoaded = true;
  if (_eventBannerLoaded) _eventBannerLoaded();
}

void MediationAds::OnAppOpenLoaded(const std::string&, const AdInfo&) {
  // A loaded ad may be the first one for the splash scene; the manager component decides that.
  // Without a registered component the load is just kept for later.
  if (KorvoAppOpenManager* open = KorvoAppOpenManager::INSTANCE()) open->CheckShowAppOpenFirst();
}
void MediationAds::OnAppOpenHidden(const std::string&, const AdInfo&) {
  if (_eventAppOpenClosed) _eventAppOpenClosed();
  LoadAppOpen();
}

void MediationAds::ShowInterstitial(std::function<void(bool)> onClosed) {
  // Stored before Show, so that a display failure reported during that call already finds the
  // callback.
  _eventInterstitialClosed = std::move(onClosed);
  service_->Show(AdFormat::Interstitial, Config().mediationInterstitial);
}

bool MediationAds::IsInterstitialReady() {
  return service_->IsReady(AdFormat::Interstitial, Config().mediationInterstitial);
}

void MediationAds::ShowRewarded(std::function<void(bool)> onRewarded) {
  _eventRewarded = std::move(onRewarded);
  // Clears the result of the previous show; otherwise an ad closed early would pay out because an
  // earlier one had.
  _isRewarded = false;
  service_->Show(AdFormat::Rewarded, Config().mediationRewarded);
}

bool MediationAds::IsRewardedReady() {
  return service_->IsReady(AdFormat::Rewarded, Config().mediationRewarded);
}

void MediationAds::ShowAppOpen(std::function<void()> onClosed) {
  const std::string& unit = Config().mediationAppOpen;
  // Without a unit id no ad can come, so the caller continues at once.
  if (unit.empty()) {
    if (onClosed) onClosed();
    return;
  }
  if (!service_->IsReady(AdFormat::AppOpen, unit)) return LoadAppOpen();
  _eventAppOpenClosed = std::move(onClosed);
  service_->Show(AdFormat::AppOpen, unit);
}

void MediationAds::ShowBanner() { service_->ShowBanner(Config().mediationBanner); }
void MediationAds::HideBanner() { service_->HideBanner(Config().mediationBanner); }

void MediationAds::ShowMREC(AdsViewPosition position) {
  const std::string& unit = Config().mediationMREC;
  if (unit.empty()) return;
  // Moved before it is shown, so the view does not appear at its former place first.
  service_->UpdateMRECPosition(unit, position);
  service_->ShowMREC(unit);
  service_->StartMRECAutoRefresh(unit);
}

void MediationAds::HideMREC() {
  const std::string& unit = Config().mediationMREC;
  if (unit.empty()) return;
  service_->HideMREC(unit);
  // Refreshing is stopped along with hiding, so that a view nobody sees does not go on fetching
  // ads; ShowMREC starts it again.
  service_->StopMRECAutoRefresh(unit);
}

// Finds the format by comparing the id with the configured ones. The names go to the log server as
// the ad type, and OnAdRevenuePaid also branches on "BANNER", so the two must stay in step.
std::string MediationAds::GetAdsType(const std::string& unitId) {
  KorvoConfig& c = Config();
  if (unitId == c.mediationInterstitial) return "INTERSTITIAL";
  if (unitId == c.mediationRewarded) return "REWARDED";
  if (unitId == c.mediationBanner) return "BANNER";
  if (unitId == c.mediationAppOpen) return "OPEN_ADS";
  if (unitId == c.mediationMREC) return "MREC";
  return "UNKNOWN";
}

void MediationAds::OnAdRevenuePaid(const std::string&, const AdInfo& info) {
  std::string format = info.Placement.value_or("");
  Services::Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                   {"ad_source", info.NetworkName},
                                                   {"ad_unit_name", info.AdUnitIdentifier},
                                                   {"ad_format", format},
                                                   {"value", info.Revenue},
                                                   {"currency", std::string("USD")}});
  Services::Attribution().TrackAdRevenue(
      {kAttributionSource, info.Revenue, "USD", info.NetworkName, info.AdUnitIdentifier, format});
  // The log server hears of it a moment later, from the frame loop.
  Tweens::DelayedCall(
      0.1f,
      [info] {
        std::string type = GetAdsType(info.AdUnitIdentifier);
        // Banners report under a fixed name and leave placementTemp alone. Otherwise a banner
        // impression between a full-screen show and its revenue would use up the placement meant
        // for that show.
        if (type == "BANNER") {
          KorvoSdk::LogAdsRevenue(type, info.Revenue, "USD", info.NetworkName,
                                  info.AdUnitIdentifier, "Banner");
          return;
        }
        // Takes the placement of the latest full-screen show and then clears it, so another report
        // before the next show carries an empty placement instead of an old one.
        KorvoSdk::LogAdsRevenue(type, info.Revenue, "USD", info.NetworkName, info.AdUnitIdentifier,
                                KorvoAdsSdk::placementTemp.value_or(""));
        KorvoAdsSdk::placementTemp.reset();
      },
      true);
}

void MediationAds::Log(const std::string& message) const {
  Engine::Log::Info("[MediationAds] " + message);
}
void MediationAds::LogWarning(const std::string& message) const {
  Engine::Log::Warning("[MediationAds] " + message);
}

}  // namespace Korvo

#pragma once
// The interface between the ads facade and the ad-mediation wrapper, and that wrapper,
// MediationAds: it starts the mediation service, keeps one interstitial, one rewarded and one
// app-open ad loaded (retrying failed loads with a growing wait), makes the banner and the MREC,
// hands each show's outcome back and reports every paid impression.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "sdk/services/mediation_service.h"

namespace Korvo {

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;
  // onClosed learns whether the ad was displayed (false after a display failure).
  virtual void ShowInterstitial(std::function<void(bool displayed)> onClosed) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowRewarded(std::function<void(bool rewarded)> onRewarded) = 0;
  virtual bool IsRewardedReady() = 0;
  virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ReloadBanner() = 0;
  virtual void ShowMREC(AdsViewPosition position) = 0;
  virtual void HideMREC() = 0;
};

class MediationAds final : public IAdsManager, public Engine::Trackable {
 public:
  // The mediation network's name in analytics, and the attribution service's name for it.
  static constexpr const char* kAdPlatform = "HouseAds";
  static constexpr const char* kAttributionSource = "house_ads_mediation";

  // Subscribes to the service's start and asks it to start.
  MediationAds();
  // Removes every subscription, so that a replaced manager hears nothing more.
  ~MediationAds() override;

  void ShowInterstitial(std::function<void(bool displayed)> onClosed) override;
  bool IsInterstitialReady() override;
  void ShowRewarded(std::function<void(bool rewarded)> onRewarded) override;
  bool IsRewardedReady() override;
  void ShowAppOpen(std::function<void()> onClosed) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ReloadBanner() override {}
  void ShowMREC(AdsViewPosition position) override;
  void HideMREC() override;

  // "INTERSTITIAL", "REWARDED", "BANNER", "OPEN_ADS", "MREC" or "UNKNOWN" by the current ids.
  static std::string GetAdsType(const std::string& unitId);
  void OnAdRevenuePaid(const std::string& unit, const AdInfo& info);

  void Log(const std::string& message) const;
  void LogWarning(const std::string& message) const;

  int InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
  int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }
  bool IsBannerLoaded() const { return _isBannerLoaded; }
  std::function<void()> _eventBannerLoaded;

 private:
  void OnSdkInitialized();
  void InitializeInterstitial();
  void InitializeRewarded();
  void InitializeBanner();
  void InitializeAppOpen();
  void InitializeMREC();
  void LoadInterstitial();
  void LoadRewarded();
  void LoadAppOpen();
  // 2, 4, 8, 16, 32 and then 64 seconds of real time.
  void ScheduleReload(int& attempt, Engine::Tween& pending, void (MediationAds::*load)());

  void OnInterstitialLoaded(const std::string&, const AdInfo&);
  void OnInterstitialLoadFailed(const std::string&, const std::string&);
  void OnInterstitialDisplayFailed(const std::string&, const AdInfo&);
  void OnInterstitialHidden(const std::string&, const AdInfo&);
  void OnRewardedLoaded(const std::string&, const AdInfo&);
  void OnRewardedLoadFailed(const std::string&, const std::string&);
  void OnRewardedDisplayFailed(const std::string&, const AdInfo&);
  void OnRewardedDisplayed(const std::string&, const AdInfo&) {}
  void OnRewardedClicked(const std::string&, const AdInfo&) {}
  void OnRewardedReceived(const std::string&, const AdInfo&);
  void OnRewardedHidden(const std::string&, const AdInfo&);
  void OnBannerLoaded(const std::string&, const AdInfo&);
  void OnBannerLoadFailed(const std::string&, const std::string&) {}
  void OnBannerClicked(const std::string&, const AdInfo&) {}
  void OnAppOpenLoaded(const std::string&, const AdInfo&);
  void OnAppOpenHidden(const std::string&, const AdInfo&);
  void OnAppOpenDisplayFailed(const std::string&, const AdInfo&) {}
  void OnMRECLoaded(const std::string&, const AdInfo&) {}
  void OnMRECLoadFailed(const std::string&, const std::string&) {}

  int _interstitialRetryAttempt = 0;
  int _rewardedRetryAttempt = 0;
  bool _isRewarded = false;
  bool _isBannerLoaded = false;
  bool _setUp = false;
  Engine::Tween _tweenInterstitial;
  Engine::Tween _tweenRewardedVideo;
  std::function<void(bool)> _eventInterstitialClosed;
  std::function<void(bool)> _eventRewarded;
  std::function<void()> _eventAppOpenClosed;
  // Ends every subscription to the service, also when the service has gone first.
  Engine::SubscriptionScope _subscriptions;
  IMediationService* service_ = nullptr;
};

}  // namespace Korvo

/*
 * Makes the SDK's types, enums and static facades known to the reflection registry by name, and
 * puts the SDK's process-wide state back to its start. Registration runs its body once per
 * registry content, however often it is called. The small functions at the top adapt static data
 * and the current mediation service to the getter form that the facade properties take.
 */
#include "sdk/register_types.h"

#include "engine/reflect/type_builder.h"
#include "sdk/ads/app_open_manager.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/native_ads_view.h"
#include "sdk/ads/remote_config.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/log/korvo_log.h"
#include "sdk/log/korvo_logger.h"
#include "sdk/log/remote_pref.h"
#include "sdk/log/user_info.h"
#include "sdk/scenes/ads_loading.h"
#include "sdk/scenes/development_only.h"
#include "sdk/scenes/popup_no_internet.h"
#include "sdk/scenes/popup_privacy.h"
#include "sdk/scenes/popup_rating.h"
#include "sdk/scenes/splash_scene.h"
#include "sdk/server_config.h"
#include "sdk/services/device_services.h"
#include "sdk/services/house_ads.h"
#include "sdk/services/services.h"
#include "sdk/socket/register_types.h"
#include "sdk/socket_queries.h"

namespace Korvo {

namespace {

// The texts are written out apart from the enumerators, so renaming an enumerator here leaves its
// reflected name as it was.
void DescribeEnums() {
  using namespace Engine;
  TypeBuilder<GameStudio>().Entry("Vesk", GameStudio::Vesk).Entry("PELLWYN", GameStudio::PELLWYN);
  TypeBuilder<GameLoggerAdsType>()
      .Entry("INTERSTITIAL", GameLoggerAdsType::INTERSTITIAL)
      .Entry("REWARDED", GameLoggerAdsType::REWARDED)
      .Entry("REWARDED_INTER", GameLoggerAdsType::REWARDED_INTER)
      .Entry("OPEN_ADS", GameLoggerAdsType::OPEN_ADS);
  TypeBuilder<GameLoggerAdsState>()
      .Entry("SHOW", GameLoggerAdsState::SHOW)
      .Entry("COMPLETE", GameLoggerAdsState::COMPLETE)
      .Entry("FAIL", GameLoggerAdsState::FAIL);
  TypeBuilder<GameLoggerLevelPlayState>()
      .Entry("PLAY", GameLoggerLevelPlayState::PLAY)
      .Entry("WIN", GameLoggerLevelPlayState::WIN)
      .Entry("LOSE", GameLoggerLevelPlayState::LOSE);
  TypeBuilder<AdsViewPosition>()
      .Entry("TopLeft", AdsViewPosition::TopLeft)
      .Entry("TopCenter", AdsViewPosition::TopCenter)
      .Entry("TopRight", AdsViewPosition::TopRight)
      .Entry("Centered", AdsViewPosition::Centered)
      .Entry("CenterLeft", AdsViewPosition::CenterLeft)
      .Entry("CenterRight", AdsViewPosition::CenterRight)
      .Entry("BottomLeft", AdsViewPosition::BottomLeft)
      .Entry("BottomCenter", AdsViewPosition::BottomCenter)
      .Entry("BottomRight", AdsViewPosition::BottomRight);
}

// A plain function over the static flag, read anew at each call, so the property follows the SDK's
// present state.
bool IsInitialized() { return KorvoSdk::isInitialized; }
int Session() { return KorvoSdk::session; }
bool BannerVisible() {
  // The cast gives null when the current mediation is of another class. The property then reads
  // false, even if that mediation has a banner on screen.
  auto* house = dynamic_cast<HouseAdsMediation*>(&Services::Mediation());
  return house && house->BannerVisible();
}
bool FullScreenAdVisible() {
  // Same rule as for the banner: false means "no full-screen ad of the house mediation", not "no
  // ad at all".
  auto* house = dynamic_cast<HouseAdsMediation*>(&Services::Mediation());
  return house && house->ShowingFullScreen();
}

}  // namespace

void RegisterTypes() {
  using namespace Engine;
  // One name stands for the whole set: it is registered further down by DescribeStaticClass, and
  // finding it means an earlier call has been here. The two strings must stay equal, or a second
  // call would describe everything again.
  if (TypeRegistry::Instance().Find("Korvo.KorvoSdk")) return;
  // A scope object: it stays in force until the function returns, so it covers all the
  // registrations below, the socket types included.
  TypeRegistry::ModuleScope module("Korvo");
  DescribeEnums();
  Register<KorvoConfig>();
  Register<KorvoLog>();
  Register<KorvoLogger>();
  Register<AnalyticsLogger>();
  Register<UserInfo>();
  Register<RemotePref>();
  Register<KorvoAppOpenManager>();
  Register<HouseAdsView>();
  Register<MediationNativeAdsView>();
  Register<PopupBase>();
  Register<PopupNoInternet>();
  Register<PopupPrivacy>();
  Register<PopupRating>();
  Register<FadeView>();
  Register<SplashScene>();
  Register<AdsLoading>();
  Register<PersistentSceneObject>();
  Register<KorvoSdkLog>();
  Register<DevelopmentOnly>();
  Register<SdkStartUp>();
  // The facades are static classes without an instance to describe, so their members are given
  // here as free or static functions instead of through a Describe of their own.
  DescribeStaticClass("Korvo.KorvoSdk")
      .Method("InitOnStartup", &KorvoSdk::InitOnStartup)
      .Method("ShowRating", &KorvoSdk::ShowRating)
      .Property("isInitialized", &IsInitialized)
      .Property("session", &Session);
  DescribeStaticClass("Korvo.KorvoAdsSdk")
      .Method("ShowBanner", &KorvoAdsSdk::ShowBanner)
      .Method("HideBanner", &KorvoAdsSdk::HideBanner)
      .Property("BannerVisible", &BannerVisible)
      .Property("FullScreenAdVisible", &FullScreenAdVisible);
  SocketTypes::RegisterTypes();
}

// Tests share these statics, so new static SDK state needs a line here or it leaks from one test
// into the next. The instance pointers of AdsLoading and KorvoSdkLog have no line: their own
// OnDestroy clears them.
void ResetSdkState() {
  KorvoSdk::ResetQueries();
  KorvoAdsSdk::Reset();
  Services::Reset();
  KorvoSdk::Reset();
  AnalyticsManager::Reset();
  KorvoAppOpenManager::Reset();
  PopupRating::Reset();
  RemoteConfig::Reset();
  ServerConfig::Reset();
  AppUtils::Reset();
  DeviceServices::Reset();
  KorvoLog::SetHttpClient(nullptr);
  KorvoConfig::SetConfig(nullptr);
  RemotePref::ResetForTests();
  EncryptUtils::SetKey({});
  // The start value is true, so this flag is set rather than cleared.
  SplashScene::inSplash = true;
}

}  // namespace Korvo

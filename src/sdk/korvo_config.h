#pragma once
// The SDK's configuration: a data asset shipped in content under data/KorvoSdk, one per build,
// with the studio, the tokens, the ad unit ids and the addresses of the services. The tokens and
// keys here are settings of the build: nothing logs or shows them.

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "sdk/korvo_enums.h"

namespace Engine {
struct Sprite;
}

namespace Korvo {

class KorvoConfig : public Engine::DataAsset {
 public:
  GameStudio studio = GameStudio::PELLWYN;
  std::shared_ptr<Engine::Sprite> iconGame;  // read by nothing
  std::string appToken = "test";             // the log server's token for this app
  bool freeAds = false;                      // no interstitial, rewarded, MREC or app-open ad

  // A second ad network's unit ids and test switch, read by nothing.
  std::string altBannerAndroid, altBannerIos, altCollapsibleBannerAndroid, altCollapsibleBannerIos,
      altInterstitialAndroid, altInterstitialIos, altNativeAndroid, altNativeIos,
      altRewardedAndroid, altRewardedIos, altAppOpenAndroid, altAppOpenIos;
  bool altTestAds = false;

  std::string mediationSdkKey;  // read by nothing: the mediation service starts without it
  // The unit ids that the ads manager uses; an empty one switches its format off.
  std::string mediationBanner, mediationInterstitial, mediationRewarded, mediationMREC,
      mediationAppOpen;
  // iOS ids and the bottom banner's, read by nothing.
  std::string mediationBannerIos, mediationInterstitialIos, mediationRewardedIos, mediationMRECIos,
      mediationAppOpenIos, mediationBottomBanner, mediationBottomBannerIos;
  // A third network's key and rewarded id, read by nothing.
  std::string thirdNetworkKey, thirdNetworkRewarded;

  std::string attributionAppToken;       // empty stops the SDK start-up
  std::string attributionPurchaseToken;  // empty skips purchase events

  // The log server's host name; empty keeps every request on the machine.
  std::string logHost;
  int logPort = 8181;
  // A file of trusted certificate authorities (PEM) for the log server; empty uses the system's.
  std::string logCaFile;
  // The key of the encrypted preference records (20 letters and digits).
  std::string prefCipherKey;

  static constexpr const char* s_rootFolderName = "KorvoSdk";

  // The build's asset, loaded on first use and trimmed. A build without one gets an empty
  // asset in memory, after one error line.
  static KorvoConfig& CONFIG();
  static void Init();
  // Trims leading and trailing white space from every text field; a failure is logged.
  static void TrimAllStringFields(KorvoConfig& cfg);
  // Replaces the held asset (tests); null forgets it, so the next CONFIG loads again.
  static void SetConfig(KorvoConfig* config);

  static void Describe(Engine::TypeBuilder<KorvoConfig>& type);

 private:
  static Engine::Ref<KorvoConfig> s_config;
};

}  // namespace Korvo

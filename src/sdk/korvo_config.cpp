/*
 * Loads the build's settings asset on first use, trims its text fields and hands out the one held
 * instance. CONFIG fills s_config, from content or with an empty asset, and then calls Init, which
 * comes back through CONFIG to trim what is held. The trimming finds its fields through the
 * reflection data that Describe registers, so the two must stay in step. SetConfig swaps the held
 * asset without trimming it.
 */
#include "sdk/korvo_config.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

using namespace Engine;

namespace Korvo {

Ref<KorvoConfig> KorvoConfig::s_config;

KorvoConfig& KorvoConfig::CONFIG() {
  if (!s_config) {
    // The type's full name has a dot of its own, so the file is named with its extension.
    std::string path =
        std::string("data/") + s_rootFolderName + "/" + TypeOf<KorvoConfig>().FullName() + ".json";
    KorvoConfig* loaded = Resources::Load<KorvoConfig>(path);
    if (!loaded) {
      // Once: the empty asset is held from now on, so a missing file is not read again.
      Log::Error("KorvoConfig: no configuration asset at " + path);
      loaded = &Resources::Create<KorvoConfig>();
    }
    // Must be set before Init: Init calls CONFIG again, and with s_config still null that call
    // would load once more and recurse without end.
    s_config = loaded;
    Init();
  }
  return *s_config;
}

// Trimming twice changes nothing, so the start-up can call this whether or not the asset has been
// loaded.
void KorvoConfig::Init() { TrimAllStringFields(CONFIG()); }

void KorvoConfig::SetConfig(KorvoConfig* config) { s_config = config; }

void KorvoConfig::TrimAllStringFields(KorvoConfig& cfg) {
  try {
    Value target = Value::From(&cfg);
    const Type& text = TypeOf<std::string>();
    // Fields of other types, such as logPort or freeAds, are passed over. An exception ends the
    // loop: fields already trimmed stay so, the rest keep their white space.
    for (const Member* m :
         TypeOf<KorvoConfig>().GetMembers(MemberKind::Field, Instance | Public | NonPublic)) {
      if (m->ValueType() != &text || !m->CanWrite()) continue;
      std::string value = m->Get(target).As<std::string>();
      std::size_t first = value.find_first_not_of(" \t\r\n\v\f");
      std::size_t last = value.find_last_not_of(" \t\r\n\v\f");
      // For "  ab " first is 2 and last is 3, so two characters are kept. A text of nothing but
      // white space becomes empty, which makes a blank attribution token count as missing.
      std::string trimmed =
          first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
      if (trimmed != value) m->Set(target, Value::From(trimmed));
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("KorvoConfig: could not trim the configuration: ") + e.what());
  }
}

void KorvoConfig::Describe(TypeBuilder<KorvoConfig>& type) {
  using C = KorvoConfig;
  // A new text field must be listed here as well, or the trimming does not see it.
  type.Base<DataAsset>()
      .Constructor<>()
      .Field("studio", &C::studio)
      .Field("iconGame", &C::iconGame)
      .Field("appToken", &C::appToken)
      .Field("freeAds", &C::freeAds)
      .Field("altBannerAndroid", &C::altBannerAndroid)
      .Field("altBannerIos", &C::altBannerIos)
      .Field("altCollapsibleBannerAndroid", &C::altCollapsibleBannerAndroid)
      .Field("altCollapsibleBannerIos", &C::altCollapsibleBannerIos)
      .Field("altInterstitialAndroid", &C::altInterstitialAndroid)
      .Field("altInterstitialIos", &C::altInterstitialIos)
      .Field("altNativeAndroid", &C::altNativeAndroid)
      .Field("altNativeIos", &C::altNativeIos)
      .Field("altRewardedAndroid", &C::altRewardedAndroid)
      .Field("altRewardedIos", &C::altRewardedIos)
      .Field("altAppOpenAndroid", &C::altAppOpenAndroid)
      .Field("altAppOpenIos", &C::altAppOpenIos)
      .Field("altTestAds", &C::altTestAds)
      .Field("mediationSdkKey", &C::mediationSdkKey)
      .Field("mediationBanner", &C::mediationBanner)
      .Field("mediationInterstitial", &C::mediationInterstitial)
      .Field("mediationRewarded", &C::mediationRewarded)
      .Field("mediationMREC", &C::mediationMREC)
      .Field("mediationAppOpen", &C::mediationAppOpen)
      .Field("mediationBannerIos", &C::mediationBannerIos)
      .Field("mediationInterstitialIos", &C::mediationInterstitialIos)
      .Field("mediationRewardedIos", &C::mediationRewardedIos)
      .Field("mediationMRECIos", &C::mediationMRECIos)
      .Field("mediationAppOpenIos", &C::mediationAppOpenIos)
      .Field("mediationBottomBanner", &C::mediationBottomBanner)
      .Field("mediationBottomBannerIos", &C::mediationBottomBannerIos)
      .Field("thirdNetworkKey", &C::thirdNetworkKey)
      .Field("thirdNetworkRewarded", &C::thirdNetworkRewarded)
      .Field("attributionAppToken", &C::attributionAppToken)
      .Field("attributionPurchaseToken", &C::attributionPurchaseToken)
      .Field("logHost", &C::logHost)
      .Field("logPort", &C::logPort)
      .Field("logCaFile", &C::logCaFile)
      .Field("prefCipherKey", &C::prefCipherKey);
}

}  // namespace Korvo

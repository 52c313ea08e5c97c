/*
 * Requests one rewarded ad and then logs the request, using a single reading of map and day for
 * both calls; the log entry is written whether or not the reward is later earned.
 */
#include "game/popups/rewarded_ad.h"

#include "engine/base/number_text.h"
#include "game/data/level_utils.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/korvo_enums.h"
#include "sdk/korvo_sdk.h"

namespace Mirou::RewardedAd {

using Engine::Value;

void Show(const std::string& placementId, const std::string& logId, std::function<void()> reward) {
  const int map = LevelUtils::LevelMap();
  const int day = LevelUtils::LevelDay();
  Korvo::KorvoAdsSdk::ShowRewarded(
      [reward = std::move(reward)](bool rewarded) {
        // An empty reward is skipped, since calling an empty std::function throws.
        if (rewarded && reward) reward();
      },
      Engine::Format("idMap_{0}", map),
      {Value::From(Engine::Format("day_{0}", day)), Value::From(placementId)});
  Korvo::KorvoSdk::LogEvent(
      "AdsLog",
      {Value::From(std::string("idMap")), Value::From(map), Value::From(std::string("day")),
       Value::From(day), Value::From(Korvo::GameLoggerAdsType::REWARDED), Value::From(logId)});
}

}  // namespace Mirou::RewardedAd

#pragma once
// A popup's rewarded ad: the studio SDK shows it for the current map and day with the button's
// placement id, the ad log records it, and the reward runs only when the ad was watched through.

#include <functional>
#include <string>

namespace Mirou::RewardedAd {

void Show(const std::string& placementId, const std::string& logId, std::function<void()> reward);

}  // namespace Mirou::RewardedAd

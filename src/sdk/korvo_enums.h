#pragma once
// The kinds and states that the SDK's ad and play logs send by name, and the studio a build
// belongs to.

namespace Korvo {

enum class GameLoggerAdsType { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };
enum class GameLoggerAdsState { SHOW = 0, COMPLETE = 1, FAIL = 2 };
enum class GameLoggerLevelPlayState { PLAY = 0, WIN = 1, LOSE = 2 };
// Picks the splash logo and the privacy page.
enum class GameStudio { Vesk = 0, PELLWYN = 1 };

}  // namespace Korvo

// The ads facade's pacing rules on a fake clock, and the mediation wrapper over the house ads.

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/remote_config.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_sdk.h"
#include "sdk/scenes/ads_loading.h"
#include "sdk/scenes/splash_scene.h"
#include "sdk/services/house_ads.h"
#include "sdk/services/services.h"
#include "sdk_fixture.h"
#include "support/log_capture.h"

namespace SdkTesting {
namespace {

// Drives the ads facade on the fixture's fake clocks and reads the outcome from callbacks, the
// house ads' state and the log client's queue. Most tests start the SDK, let simulated time pass
// so that ads load, show one and run further frames until it ends. The session start is left
// unanswered, so ad reports stay in the queue, where QueuedAdLogs can read them in order. The
// pacing rules rest on static fields such as timeFirstOpen and s_lastTimeShowInter, which tests
// set directly to place themselves before or after a limit.
class AdsTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    SplashScene::inSplash = false;  // the game scene has replaced the splash
  }
  // The cast is unchecked, so it holds only while the house ads are the installed mediation
  // service.
  HouseAdsMediation& House() { return static_cast<HouseAdsMediation&>(Services::Mediation()); }
  // The SDK started, with an interstitial, a rewarded and an app-open ad loaded.
  void StartWithAdsLoaded() {
    KorvoSdk::InitOnStartup();
    Run(1);
  }
  // Cuts each queued address down to its report, so ".../log_ads?type=X" gives "log_ads?type=X".
  // Entries without "/log_" are left out.
  std::vector<std::string> QueuedAdLogs() const {
    std::vector<std::string> out;
    for (const UrlEntry& e : KorvoLog::Instance()->pendingRequests) {
      std::size_t at = e.url.find("/log_");
      if (at != std::string::npos) out.push_back(e.url.substr(at + 1));
    }
    return out;
  }
};

TEST_F(AdsTest, InterstitialPacingTable) {
  // With the defaults an interstitial needs 60 s since the first launch and 30 s since the last
  // full-screen ad: 59 fails the first, 61 with 29 fails the second, and 61 with 31 passes. A
  // placement's own entry can replace these delays, ask for a later session or block it. Version
  // "1.5" reads as code 5, which reaches upAppVersion 5 and is refused, while "1.4" reads as 4 and
  // passes. Test mode lifts the delays but neither the block nor the version rule.
  struct Case {
    const char* name;
    const char* adsConfig;  // null: the defaults
    int session;
    float firstOpen;  // seconds since the first launch
    float sinceLast;  // game seconds since the last full-screen ad
    const char* placement;
    bool testMode;
    const char* version;
    int upAppVersion;
    bool allowed;
  } cases[] = {
      {"start delay not yet", nullptr, 1, 59, 100, "Home", false, "1.1", -1, false},
      {"spacing not yet", nullptr, 1, 61, 29, "Home", false, "1.1", -1, false},
      {"both passed", nullptr, 1, 61, 31, "Home", false, "1.1", -1, true},
      {"placement's session not yet",
       R"({"listInterConfig":[{"placement":"ReportPopup_EndDayBtn","sessionToShow":3}]})", 2, 100,
       100, "ReportPopup_EndDayBtn", false, "1.1", -1, false},
      {"placement's session reached",
       R"({"listInterConfig":[{"placement":"ReportPopup_EndDayBtn","sessionToShow":3}]})", 3, 100,
       100, "ReportPopup_EndDayBtn", false, "1.1", -1, true},
      {"other placements keep the global rules",
       R"({"listInterConfig":[{"placement":"ReportPopup_EndDayBtn","sessionToShow":3}]})", 1, 100,
       100, "Home", false, "1.1", -1, true},
      {"placement blocked", R"({"listInterConfig":[{"placement":"Home","enable":false}]})", 5, 1000,
       1000, "Home", false, "1.1", -1, false},
      {"blocked in test mode too", R"({"listInterConfig":[{"placement":"Home","enable":false}]})",
       5, 1000, 1000, "Home", true, "1.1", -1, false},
      {"placement's own delays",
       R"({"listInterConfig":[{"placement":"Home","timeStartShow":5,"timeBetween":3}]})", 1, 6, 4,
       "Home", false, "1.1", -1, true},
      {"no record: spacing 40", "null", 1, 100, 39, "Home", false, "1.1", -1, false},
      {"no record: spacing 40 passed", "null", 1, 100, 41, "Home", false, "1.1", -1, true},
      {"remote spacing 45", R"({"timeBetweenShowInter":45})", 1, 100, 44, "Home", false, "1.1", -1,
       false},
      {"up-version rule", nullptr, 1, 1000, 1000, "Home", false, "1.5", 5, false},
      {"up-version rule in test mode", nullptr, 1, 1000, 1000, "Home", true, "1.5", 5, false},
      {"below the up version", nullptr, 1, 1000, 1000, "Home", false, "1.4", 5, true},
      {"test mode: no delays", nullptr, 1, 0, 0, "Home", true, "1.1", -1, true},
  };
  Run(1);
  for (const Case& c : cases) {
    // Every case needs both resets: the app's version code is cached after the first good answer,
    // so without them "1.5" would still be judged by the code of "1.1".
    RemoteConfig::Reset();
    AppUtils::Reset();
    auto config = std::make_shared<RemoteConfig>();
    if (c.adsConfig) config->adsConfigStr = c.adsConfig;
    config->upAppVersion = c.upAppVersion;
    config->DecodeData();
    RemoteConfig::CONFIG = config;
    if (c.testMode) config->SetTestMode();
    AppUtils::SetVersionName(c.version);
    KorvoSdk::session = c.session;
    // Two clocks are in play: the first launch is kept in wall-clock seconds, the last ad in game
    // seconds. The game clock is only about 1 s here, so a gap of 100 puts the last ad near -99,
    // which is fine because the difference is what counts.
    KorvoSdk::timeFirstOpen = wallSeconds - std::int64_t(c.firstOpen);
    KorvoAdsSdk::s_lastTimeShowInter = KorvoAdsSdk::GameClock() - c.sinceLast;
    EXPECT_EQ(KorvoAdsSdk::IsInterstitialOKToShow(c.placement), c.allowed) << c.name;
  }
  // Bad JSON gives the defaults, with the error logged.
  TestSupport::ExpectLogError("ads configuration");
  // Text that does not parse still yields a default record with a spacing of 30. That differs from
  // the text "null" in the table, which parses to no record and gives a spacing of 40.
  RemoteConfig broken;
  broken.adsConfigStr = "{oops";
  broken.DecodeData();
  ASSERT_TRUE(broken.adsConfig);
  EXPECT_FLOAT_EQ(broken.adsConfig->timeBetweenShowInter, 30);
}

TEST_F(AdsTest, InterstitialWaitsForTheAdBreakThenShowsAndLogs) {
  SceneObject& overlay = SceneObject::Create("AdsLoading");
  AdsLoading& loading = overlay.AddComponent<AdsLoading>();
  SceneObject& full = SceneObject::Create("Full");
  // The loading object is what the player sees during the break, so its active state tells the
  // break apart from the ad itself.
  loading.fullRect = &full;
  StartWithAdsLoaded();
  // 120 s since the first launch is past the 60 s start delay.
  KorvoSdk::timeFirstOpen = wallSeconds - 120;
  Run(30);  // past the first spacing
  int closed = 0;
  EXPECT_TRUE(KorvoAdsSdk::ShowInterstitial([&] { ++closed; }, "Home"));
  EXPECT_TRUE(full.ActiveSelf());
  // True from ShowInterstitial means the show was accepted; the ad itself only appears once the
  // break of about 2 s is over.
  EXPECT_FALSE(House().ShowingFullScreen());
  Run(2.1f);
  EXPECT_FALSE(full.ActiveSelf());
  EXPECT_TRUE(House().ShowingFullScreen());
  Run(2.1f);  // the house ad closes by itself after about 2 s
  EXPECT_FALSE(House().ShowingFullScreen());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(KorvoAdsSdk::placementTemp, std::nullopt);  // used by the revenue report
  auto logs = QueuedAdLogs();
  ASSERT_GE(logs.size(), 3u);
  // The order matters: the revenue report comes between SHOW and COMPLETE and still carries the
  // placement, which is then cleared.
  EXPECT_EQ(logs[0], "log_ads?type=INTERSTITIAL&state=SHOW&placement=Home");
  EXPECT_EQ(logs[1],
            "log_revenue?type=INTERSTITIAL&revenue=_d0&currency=USD&networkName=HouseAds"
            "&adsUnit=inter-unit&placement=Home");
  EXPECT_EQ(logs[2], "log_ads?type=INTERSTITIAL&state=COMPLETE&placement=Home");

  // Within the spacing the next one is refused, and its close runs at once.
  Run(1);
  // A refusal returns false but still runs the callback, so a caller can continue the game from
  // there in both cases.
  EXPECT_FALSE(KorvoAdsSdk::ShowInterstitial([&] { ++closed; }, "Home"));
  EXPECT_EQ(closed, 2);
}

// Three shows give three answers: closed early is false, left to finish is true, and a display
// failure is false. The early close is logged as FAIL just like the display failure, hence two
// fails and one complete.
TEST_F(AdsTest, RewardedRewardsOnlyWhenWatchedToTheEnd) {
  StartWithAdsLoaded();
  std::vector<bool> rewards;
  auto record = [&](bool r) { rewards.push_back(r); };
  int clicks = 0;
  House().Events(AdFormat::Rewarded).clicked.Add([&](const std::string&, const AdInfo&) {
    ++clicks;
  });
  KorvoAdsSdk::ShowRewarded(record, "Booster");
  Run(0.5f);
  // A click reaches the listeners but does not end the ad.
  House().ClickFullScreen();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(House().ShowingFullScreen());
  House().CloseFullScreen();  // closed early
  Run(1);
  KorvoAdsSdk::ShowRewarded(record, "Booster");
  Run(2.5f);
  // A display failure ends the show once, as not rewarded.
  Run(1);
  House().failDisplay = true;
  KorvoAdsSdk::ShowRewarded(record, "Booster");
  Run(1);
  EXPECT_EQ(rewards, (std::vector<bool>{false, true, false}));
  int fails = 0, completes = 0;
  for (const std::string& log : QueuedAdLogs()) {
    fails += log.find("type=REWARDED&state=FAIL") != std::string::npos;
    completes += log.find("type=REWARDED&state=COMPLETE") != std::string::npos;
  }
  EXPECT_EQ(fails, 2);
  EXPECT_EQ(completes, 1);
  // Nothing loaded: no ad, and no reward.
  House().failDisplay = false;
  // Without a manager the answer comes within the call, so no frames are run before the check.
  KorvoAdsSdk::s_adsManager.reset();
  KorvoAdsSdk::ShowRewarded(record, "Booster");
  EXPECT_EQ(rewards.back(), false);
}

TEST_F(AdsTest, AFailedInterstitialDisplayClosesOnceAndLogsFail) {
  StartWithAdsLoaded();
  RemoteConfig::CONFIG->SetTestMode();
  RemoteConfig::CONFIG->adsConfig->adsBreakEnable = true;
  House().failDisplay = true;
  int closed = 0;
  KorvoAdsSdk::StartShowInterstitial([&] { ++closed; }, "Home", {});
  // Three seconds cover the break of about 2 s and the failure after it. A count of 1 shows that
  // the failure does not also run the callback through the normal close.
  Run(3);
  EXPECT_EQ(closed, 1);
  auto logs = QueuedAdLogs();
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back(), "log_ads?type=INTERSTITIAL&state=FAIL&placement=Home");
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinute) {
  // Set before the start-up so that the very first load fails too, and high enough that no load
  // succeeds during the 260 s below.
  House().failNextLoads = 1000;
  KorvoSdk::InitOnStartup();
  std::vector<double> failures;
  House()
      .Events(AdFormat::Interstitial)
      .loadFailed.Add([&](const std::string&, const std::string&) {
        failures.push_back(Time::UnscaledTimeSinceStart());
      });
  Time::SetTimeScale(0);  // the back-off runs on real time
  // The seven waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, which leaves room in 260 s
  // for the load times between them.
  Run(260, 0.25f);
  std::vector<int> waits;
  // The gap between two failures is the wait plus one load time, so the load time is taken off.
  // Adding 0.5 before the cast rounds to the nearest second and absorbs the 0.25 s frame step:
  // 4.25 gives 4.
  for (std::size_t i = 1; i < failures.size(); ++i)
    waits.push_back(int(failures[i] - failures[i - 1] - HouseAdsMediation::kLoadSeconds + 0.5));
  ASSERT_GE(waits.size(), 7u);
  EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 7),
            (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  // A good load sets the count back.
  House().failNextLoads = 0;
  // Longer than the greatest wait of 64 s, so the pending retry must fall within it and succeed.
  Run(70, 0.25f);
  auto* manager = static_cast<MediationAds*>(KorvoAdsSdk::s_adsManager.get());
  EXPECT_EQ(manager->InterstitialRetryAttempt(), 0);
}

// A banner reports the fixed placement "Banner" and leaves the stored one alone; the interstitial
// then uses up "Report". The third unit matches no known format, so both its type and its
// placement read UNKNOWN.
TEST_F(AdsTest, RevenueKeepsOrConsumesThePlacement) {
  StartWithAdsLoaded();
  auto* manager = static_cast<MediationAds*>(KorvoAdsSdk::s_adsManager.get());
  // Drops what the start-up queued, so the three reports below are the only entries.
  KorvoLog::Instance()->pendingRequests.clear();
  KorvoAdsSdk::placementTemp = "Report";
  manager->OnAdRevenuePaid("banner-unit", {0.01, "net", "banner-unit", std::nullopt});
  Run(0.2f);
  EXPECT_EQ(KorvoAdsSdk::placementTemp, std::optional<std::string>("Report"));
  manager->OnAdRevenuePaid("inter-unit", {0.02, "net", "inter-unit", std::nullopt});
  Run(0.2f);
  manager->OnAdRevenuePaid("stray-unit", {0.03, "net", "stray-unit", std::nullopt});
  Run(0.2f);
  auto logs = QueuedAdLogs();
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_NE(logs[0].find("type=BANNER&revenue=_d0.01"), std::string::npos);
  EXPECT_NE(logs[0].find("placement=Banner"), std::string::npos);
  EXPECT_NE(logs[1].find("type=INTERSTITIAL&revenue=_d0.02"), std::string::npos);
  EXPECT_NE(logs[1].find("placement=Report"), std::string::npos);
  EXPECT_NE(logs[2].find("type=UNKNOWN"), std::string::npos);
  EXPECT_NE(logs[2].find("placement=UNKNOWN"), std::string::npos);
}

TEST_F(AdsTest, AppOpenSpacingAndSwitches) {
  config->mediationAppOpen.clear();
  StartWithAdsLoaded();
  int done = 0;
  auto count = [&] { ++done; };
  // Without an app-open unit the completion runs at once.
  KorvoAdsSdk::ShowAppOpen(count);
  EXPECT_EQ(done, 1);
  Run(200, 1);
  struct Case {
    float lastEnd, now;
    bool refused;
  } cases[] = {{100, 120, true}, {100, 131, false}, {8, 12, false}};
  for (const Case& c : cases) {
    float clock = KorvoAdsSdk::GameClock();
    // Turns the row into a gap before the present clock: 120 - 100 = 20 s is refused, 131 - 100 =
    // 31 s is let through.
    KorvoAdsSdk::s_lastTimeShowInter = clock - (c.now - c.lastEnd);
    if (c.lastEnd <= 15) KorvoAdsSdk::s_lastTimeShowInter = c.lastEnd;
    float before = KorvoAdsSdk::s_lastTimeShowInter;
    int was = done;
    KorvoAdsSdk::ShowAppOpen(count);
    // The callback runs either way, so it cannot show a refusal. A show that passes the spacing
    // moves the mark even without a unit; a refused one leaves it as it was.
    bool refused = KorvoAdsSdk::s_lastTimeShowInter == before;
    EXPECT_EQ(refused, c.refused) << c.lastEnd << " " << c.now;
    EXPECT_EQ(done, was + 1);  // refused, or no unit: at once
  }
  // Free ads: interstitial and rewarded answer at once, banners still show.
  config->freeAds = true;
  bool rewarded = false;
  EXPECT_TRUE(KorvoAdsSdk::ShowInterstitial([&] { ++done; }, "Home"));
  KorvoAdsSdk::ShowRewarded([&](bool r) { rewarded = r; }, "Booster");
  // With free ads the reward is granted without an ad being watched.
  EXPECT_TRUE(rewarded);
  KorvoAdsSdk::ShowBanner();
  Run(0.1f);
  EXPECT_TRUE(House().BannerVisible());
  EXPECT_FALSE(KorvoAdsSdk::ShowMREC("x", AdsViewPosition::Centered));
}

// If the first manager kept listening after the second start-up, one banner impression would be
// reported twice.
TEST_F(AdsTest, ASecondStartUpLeavesOneManagerListening) {
  KorvoSdk::InitOnStartup();
  KorvoSdk::InitOnStartup();
  Run(1);
  KorvoLog::Instance()->pendingRequests.clear();
  KorvoAdsSdk::ShowBanner();
  Run(0.3f);
  // One banner impression, reported once.
  ASSERT_EQ(QueuedAdLogs().size(), 1u);
  EXPECT_EQ(QueuedAdLogs()[0].rfind("log_revenue?type=BANNER", 0), 0u);
}

}  // namespace
}  // namespace SdkTesting

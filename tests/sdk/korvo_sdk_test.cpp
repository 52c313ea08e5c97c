// The SDK start-up, its counters and the gates of its logging; remote configuration and
// analytics as the start-up loads them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/scene/time.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/remote_config.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/korvo_sdk.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/remote_config_service.h"
#include "sdk/services/services.h"
#include "sdk_fixture.h"
#include "support/log_capture.h"

namespace SdkTesting {
namespace {

// Starts the SDK with recording analytics and attribution services and follows its counters,
// logging gates, remote values and purchase reports. A report passes the start-up check, the
// remote switch and, for ads, a throttle before it reaches the log client, whose queue holds it
// until a session is answered. Remote values come from a file in the data folder that must be
// written before the start-up or a fetch reads it. The counters live in both preferences and
// static fields, so the tests compare the two.
class KorvoSdkTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The raw pointer is taken before ownership moves to Services, and stays valid only while that
    // service is installed.
    auto a = std::make_unique<LogAnalyticsService>();
    analytics = a.get();
    Services::SetAnalytics(std::move(a));
    auto t = std::make_unique<LogAttributionService>();
    attribution = t.get();
    Services::SetAttribution(std::move(t));
  }
  // The events waiting in the log client's queue, by name and query.
  std::vector<std::string> Queued() const {
    std::vector<std::string> out;
    for (const UrlEntry& e : KorvoLog::Instance()->pendingRequests) {
      std::size_t at = e.url.find('/', e.url.find("/log/v2/log/") + 12);
      at = e.url.find('/', at + 1);
      out.push_back(e.url.substr(at + 1));
    }
    return out;
  }
  void WriteRemote(const std::string& json) {
    std::filesystem::create_directories(DataPaths::DataFolder());
    // Replaces any earlier file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next fetch.
    std::ofstream(DataPaths::DataFolder() / FileRemoteConfigService::kFileName) << json;
  }
  // Real time moves on by frames of 0.35 s, past the logging throttle.
  void PastThrottle() { Frame(0.35f); }

  LogAnalyticsService* analytics = nullptr;
  LogAttributionService* attribution = nullptr;
};

TEST_F(KorvoSdkTest, CountsLaunchesAndSessions) {
  KorvoSdk::LogPlay(GameLoggerLevelPlayState::PLAY);  // counted even before the start-up
  EXPECT_EQ(Preferences::GetInt(KorvoSdk::PREF_COUNT_PLAY), 1);
  KorvoSdk::InitOnStartup();
  EXPECT_TRUE(KorvoSdk::isInitialized);
  EXPECT_EQ(KorvoSdk::session, 1);
  EXPECT_EQ(KorvoSdk::timeFirstOpen, wallSeconds);
  EXPECT_EQ(Preferences::GetString(KorvoSdk::PREF_TIME_FIRST_OPEN), std::to_string(wallSeconds));
  // The play logged before the start-up was stored in preferences, and the start-up loads it from
  // there.
  EXPECT_EQ(KorvoSdk::countPlay, 1);

  // The splash and then the game scene: a second start-up runs every step again.
  wallSeconds += 100;
  KorvoSdk::InitOnStartup();
  EXPECT_EQ(KorvoSdk::session, 2);
  EXPECT_EQ(Preferences::GetInt(KorvoSdk::PREF_SESSION), 2);
  // The session count rises with each start-up, but the time of the first launch is written once
  // and kept, so 100 s later it lies 100 s back.
  EXPECT_EQ(KorvoSdk::timeFirstOpen, wallSeconds - 100);
  EXPECT_FLOAT_EQ(KorvoSdk::SecondsSinceFirstOpen(), 100);
  EXPECT_EQ(attribution->calls.size(), 2u);
  // The attribution token never shows in the clear.
  EXPECT_EQ(attribution->calls[0].find("attribution-token"), std::string::npos);
}

// The start-up makes the log client first, then starts attribution, which throws here, and so
// never reaches the ads manager. The client exists afterwards, yet events are dropped because
// isInitialized stays false.
TEST_F(KorvoSdkTest, AnEmptyAttributionTokenStopsTheStartUp) {
  config->attributionAppToken = "  ";  // blank after trimming
  EXPECT_THROW(KorvoSdk::InitOnStartup(), std::runtime_error);
  EXPECT_FALSE(KorvoSdk::isInitialized);
  EXPECT_FALSE(KorvoAdsSdk::s_adsManager);
  ASSERT_TRUE(KorvoLog::Instance());  // made before the attribution start
  KorvoSdk::LogEvent("DayPerMap");
  EXPECT_TRUE(KorvoLog::Instance()->pendingRequests.empty());
}

TEST_F(KorvoSdkTest, LogsThroughTheGatesInTheirOrder) {
  config->mediationAppOpen.clear();  // no first app-open ad among the logs
  KorvoSdk::LogEvent("early");       // before the start-up: dropped
  config->appToken = "  app-token \n";
  KorvoSdk::InitOnStartup();
  EXPECT_EQ(KorvoLog::Instance()->appToken, "app-token");
  // The caller's pairs come first and the event name last; "_i" marks an integer, and "_d" a
  // floating-point value in the revenue line below. This event and the next go out in the same
  // frame, so the throttle does not apply to them.
  KorvoSdk::LogEvent("DayPerMap", {Value::From("checkpoint"), Value::From(2)});
  KorvoSdk::LogEvent("bare");
  PastThrottle();  // the throttle's clock starts with the app
  KorvoSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "Home");
  Frame(0.2f);
  // Only 0.2 s after the previous ad report, so it is dropped, and analytics gets no event for it
  // either: the interstitial's is still the last one there.
  KorvoSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "Home");  // throttled
  PastThrottle();
  Time::SetTimeScale(0);  // the throttle counts real time
  KorvoSdk::LogPlay(GameLoggerLevelPlayState::WIN, {Value::From("level"), Value::From(3)});
  // An empty type is reported as INTERSTITIAL and an empty placement as UNKNOWN. Revenue passes
  // although LogPlay ran in the same frame.
  KorvoSdk::LogAdsRevenue("", 0.25, "USD", "net", "unit", "");
  EXPECT_EQ(Queued(),
            (std::vector<std::string>{
                "log_evt?checkpoint=_i2&eventName=DayPerMap",
                "log_evt?eventName=bare",
                "log_ads?type=INTERSTITIAL&state=SHOW&placement=Home",
                "log_play?level=_i3&state=WIN",
                "log_revenue?type=INTERSTITIAL&revenue=_d0.25&currency=USD&networkName=net"
                "&adsUnit=unit&placement=UNKNOWN",
            }));
  EXPECT_EQ(analytics->events.back(), "ad_show_interstitial {success=1}");

  // With logging switched off remotely only revenue still goes out.
  RemoteConfig::CONFIG->logEnable = false;
  KorvoLog::Instance()->pendingRequests.clear();
  PastThrottle();
  KorvoSdk::LogEvent("off");
  KorvoSdk::Log("named", {});
  KorvoSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "x");
  KorvoSdk::LogAdsRevenue("BANNER", 1, "USD", "n", "u", "Banner");
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].rfind("log_revenue?type=BANNER", 0), 0u);
}

TEST_F(KorvoSdkTest, RemoteValuesReplaceTheConfigurationWhole) {
  // Values may arrive as text, as "false" does here, and the ads record is JSON inside a string,
  // decoded in a second step. It names only the spacing, so the start delay keeps its default of
  // 60; the unknown key is ignored.
  WriteRemote(R"({"logEnable": "false", "adsConfigStr": "{\"timeBetweenShowInter\": 45}",
                  "unknownKey": "x", "ratioIAP": 0.5})");
  KorvoSdk::InitOnStartup();
  RemoteConfig& c = *RemoteConfig::CONFIG;
  EXPECT_FALSE(c.logEnable);
  EXPECT_FLOAT_EQ(c.ratioIAP, 0.5f);
  ASSERT_TRUE(c.adsConfig);
  EXPECT_FLOAT_EQ(c.adsConfig->timeBetweenShowInter, 45);
  EXPECT_FLOAT_EQ(c.adsConfig->timeStartToShowInter, 60);
  EXPECT_EQ(analytics->events.front(), "login");

  // A value that does not convert keeps its default, logged in short; the others apply.
  const std::string junk(5000, '9');
  WriteRemote(R"({"upAppVersion": "soon", "logEnable": "true", "testInt": ")" + junk +
              R"(", "ratioIAP": "0.25"})");
  std::vector<std::string> warnings;
  const Log::SinkId sink = Log::AddSink([&](const LogEntry& e) {
    if (e.level == LogLevel::Warning) warnings.push_back(e.message);
  });
  AnalyticsManager::FetchDataAsync();
  // The sink refers to the local vector, so it has to go before the vector does.
  Log::RemoveSink(sink);
  EXPECT_TRUE(RemoteConfig::CONFIG->logEnable);
  EXPECT_FLOAT_EQ(RemoteConfig::CONFIG->ratioIAP, 0.25f);
  EXPECT_EQ(RemoteConfig::CONFIG->upAppVersion, RemoteConfig().upAppVersion);
  EXPECT_EQ(RemoteConfig::CONFIG->testInt, RemoteConfig().testInt);
  ASSERT_EQ(warnings.size(), 2u);
  // Joined so that the check does not depend on the order in which the two keys are read.
  const std::string both = warnings[0] + "\n" + warnings[1];
  EXPECT_NE(both.find("upAppVersion keeps its default"), std::string::npos) << both;
  EXPECT_NE(both.find("testInt keeps its default"), std::string::npos) << both;
  for (const std::string& line : warnings) EXPECT_LT(line.size(), 200u);
  // The raw text stays readable by key even though it could not be converted for the
  // configuration.
  EXPECT_EQ(AnalyticsManager::GetStringValueConfig("upAppVersion", "d"), "soon");
}

TEST_F(KorvoSdkTest, ARemoteFileThatCannotBeAConfigurationIsIgnoredAndNeverBlocks) {
  namespace fs = std::filesystem;
  const fs::path file = DataPaths::DataFolder() / FileRemoteConfigService::kFileName;
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string huge =
      "{\"testStr\": \"" + std::string(FileRemoteConfigService::kMaxFileBytes, 'x') + "\"}";
  // Each content threatens the reader differently: 100,000 nested arrays can exhaust the stack of
  // a recursive parser, the long string takes the file past kMaxFileBytes, and opening a pipe that
  // has no writer would block for good.
  for (const std::string& content : {deep, huge, std::string("pipe")}) {
    fs::create_directories(file.parent_path());
    if (content == "pipe") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
      WriteRemote(content);
    }
    AnalyticsManager::FetchDataAsync();
    EXPECT_EQ(RemoteConfig::CONFIG->testStr, RemoteConfig().testStr);
    fs::remove(file);
    // Clears a file left under this name, so the next content starts from an empty place; removing
    // a missing file is no error.
    fs::remove(file.string() + ".unreadable");
  }
}

TEST_F(KorvoSdkTest, WithoutAnalyticsTheAdLogStillGoesToTheServer) {
  // Must be set before the start-up, which decides there whether analytics is initialized.
  analytics->status = DependencyStatus::UnavailableMissing;
  KorvoSdk::InitOnStartup();
  PastThrottle();
  EXPECT_FALSE(AnalyticsManager::analyticsInitialized);
  KorvoSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "Booster");
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(KorvoSdkTest, AValidatedPurchaseIsReportedEverywhere) {
  config->attributionPurchaseToken = "purchase-token";
  KorvoSdk::InitOnStartup();
  // With a session open, the revenue event goes out directly and shows up among the unanswered
  // requests instead of waiting in the queue.
  AnswerAll(R"({"status":0,"sessionId":"s"})");
  KorvoSdk::LogIAPRevenue(1.99, "EUR", "coins_1", "order-1", "{receipt}", "signature");
  ASSERT_EQ(http.Unanswered().size(), 1u);
  std::string url = UnansweredUrls()[0];
  EXPECT_NE(url.find("/log/api/4/iap/app-token/"), std::string::npos);
  EXPECT_NE(url.find("revenue=_d1.99&currency=EUR&transaction_data=%7Breceipt%7D"),
            std::string::npos);
  AnswerAll(R"({"status":0})");
  ASSERT_EQ(attribution->calls.size(), 2u);
  // Call 0 is the start of attribution and call 1 the purchase. Attribution receives a reduced
  // 1.39, while the log server gets the full 1.99.
  EXPECT_NE(attribution->calls[1].find("revenue=1.39"), std::string::npos);
  ASSERT_EQ(http.Unanswered().size(), 1u);
  EXPECT_NE(UnansweredUrls()[0].find("log_revenue?type=IAP&revenue=_d1.99&currency=EUR"
                                     "&productId=coins_1&orderId=order-1"),
            std::string::npos);

  // A refused purchase is reported nowhere.
  AnswerAll(R"({"status":0})");
  KorvoSdk::LogIAPRevenue(1.99, "EUR", "coins_1", "order-2", "r", "s");
  // Any report would follow this answer at once, as it did for the first order, so no open request
  // and an unchanged call count show that none was made.
  AnswerAll(R"({"status":5,"message":"bad receipt"})");
  EXPECT_TRUE(http.Unanswered().empty());
  EXPECT_EQ(attribution->calls.size(), 2u);
}

}  // namespace
}  // namespace SdkTesting

/*
 * Runs the launch sequence and turns the game's calls into flat key and value lists for KorvoLog.
 * InitOnStartup restores the counters from the preferences, starts the services in order and sets
 * isInitialized last; until then the log calls send nothing. Event, play and ad logs also obey the
 * remote logEnable switch, and play and ad logs each have a time window of their own. Revenue
 * calls skip both the switch and the windows. Some ad logs are mirrored to analytics, and a
 * purchase is reported after the log server has accepted it.
 */
#include "sdk/korvo_sdk.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/preferences.h"
#include "engine/scene/time.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/remote_config.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_config.h"
#include "sdk/log/korvo_log.h"
#include "sdk/scenes/popup_rating.h"

using namespace Engine;

namespace Korvo::KorvoSdk {

std::int64_t timeFirstOpen = 0;
bool isInitialized = false;
int abTestId = -1;
int session = 1;
int countPlay = 0;
float lastTimeLogAds = 0;
float lastTimeLogPlay = 0;

namespace {

// The enumeration's reflected name ("INTERSTITIAL", "SHOW").
template <class E>
std::string Name(E value) {
  return Value::From(value).ToString();
}

bool LoggingOn() { return !RemoteConfig::CONFIG || RemoteConfig::CONFIG->logEnable; }

// The 0.3-second throttle on real time; a call that passes moves the last-sent time.
bool Throttle(float& lastSent) {
  float now = float(Time::UnscaledTimeSinceStart());
  // A refused call leaves the last-sent time alone, so a steady stream still gets through: of
  // calls at 1.0, 1.2 and 1.35 seconds the first and third pass.
  if (now - lastSent < 0.3f) return false;
  lastSent = now;
  return true;
}

// Keys and values alternate in one list, so the caller's part must have an even length or the
// pairs added after it shift.
KeyValues With(const KeyValues& caller, std::initializer_list<Value> own) {
  KeyValues all = caller;
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

}  // namespace

std::string EnumText(std::string name) {
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// The subtraction is done in 64-bit integers first; a float cannot hold today's Unix time to the
// second.
float SecondsSinceFirstOpen() { return float(AppUtils::CurrentTimeSeconds() - timeFirstOpen); }

void InitOnStartup() {
  Log::Info("Korvo SDK RuntimeInit");
  timeFirstOpen = TryParseLong(Preferences::GetString(PREF_TIME_FIRST_OPEN, "0")).value_or(0);
  // Zero covers both a first launch and an entry that is not a number; either way the current time
  // is stored as the first opening.
  if (timeFirstOpen == 0) {
    timeFirstOpen = AppUtils::CurrentTimeSeconds();
    Preferences::SetString(PREF_TIME_FIRST_OPEN, std::to_string(timeFirstOpen));
  }
  countPlay = Preferences::GetInt(PREF_COUNT_PLAY);
  session = Preferences::GetInt(PREF_SESSION) + 1;
  Preferences::SetInt(PREF_SESSION, session);
  Log::Info("Game Start Session " + std::to_string(session));
  // The trimmed configuration must be in place before attribution reads its token. If that token
  // is empty, the exception leaves here with the session count already stored, and analytics and
  // ads are not started.
  KorvoConfig::Init();
  KorvoLog::Init();
  AttributionManager::Init();
  AnalyticsManager::Init();
  KorvoAdsSdk::InitAds();
  isInitialized = true;
}

void LogEvent(const std::string& eventName, const KeyValues& keyValues) {
  if (!isInitialized || !LoggingOn()) return;
  KorvoLog::Log("log_evt", With(keyValues, {Value::From("eventName"), Value::From(eventName)}));
}

void Log(const std::string& logName, const KeyValues& keyValues) {
  if (!isInitialized || !LoggingOn()) return;
  KorvoLog::Log(logName, keyValues);
}

void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues) {
  // The play is counted and stored even when the log below is held back.
  if (state == GameLoggerLevelPlayState::PLAY) {
    ++countPlay;
    Preferences::SetInt(PREF_COUNT_PLAY, countPlay);
  }
  // Throttle comes last in the test, so a call stopped by the other two does not use up the
  // window.
  if (!isInitialized || !LoggingOn() || !Throttle(lastTimeLogPlay)) return;
  KorvoLog::Log("log_play",
                With(keyValues, {Value::From("state"), Value::From(EnumText(Name(state)))}));
}

void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, const std::string& placement,
            const KeyValues& keyValues) {
  if (!isInitialized || !LoggingOn() || !Throttle(lastTimeLogAds)) return;
  KorvoLog::Log("log_ads",
                With(keyValues, {Value::From("type"), Value::From(EnumText(Name(adsType))),
                                 Value::From("state"), Value::From(EnumText(Name(state))),
                                 Value::From("placement"), Value::From(placement)}));
  if (adsType == GameLoggerAdsType::INTERSTITIAL && state == GameLoggerAdsState::SHOW)
    AnalyticsManager::Log("ad_show_interstitial");
  else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::SHOW)
    AnalyticsManager::Log("ad_show_rewarded");
  else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::COMPLETE)
    AnalyticsManager::Log("ad_complete_rewarded");
}

void LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                   const std::string& networkName, const std::string& adsUnit,
                   const std::string& placement) {
  if (!isInitialized) return;
  KorvoLog::Log("log_revenue",
                {Value::From("type"), Value::From(type.empty() ? "INTERSTITIAL" : type),
                 Value::From("revenue"), Value::From(revenue), Value::From("currency"),
                 Value::From(currency), Value::From("networkName"), Value::From(networkName),
                 Value::From("adsUnit"), Value::From(adsUnit), Value::From("placement"),
                 Value::From(placement.empty() ? "UNKNOWN" : placement)});
}

void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode,
                   const std::string& productId, const std::string& transactionID,
                   const std::string& transactionData, const std::string& transactionSign) {
  if (!isInitialized) return;
  // The lambda copies its arguments, so it does not depend on the caller's strings if the answer
  // arrives after this call has returned.
  KorvoLog::ValidateIAP(
      [=](const Response* answer) {
        if (answer->status != 0) {
          Engine::Log::Info("Validate IAP Failed: " + answer->message);
          return;
        }
        Engine::Log::Info("Validate IAP Success");
        AttributionManager::LogIAPRevenue(localizedPrice, isoCurrencyCode);
        KorvoLog::Log("log_revenue",
                      {Value::From("type"), Value::From("IAP"), Value::From("revenue"),
                       Value::From(localizedPrice), Value::From("currency"),
                       Value::From(isoCurrencyCode), Value::From("productId"),
                       Value::From(productId), Value::From("orderId"), Value::From(transactionID)});
      },
      {Value::From("revenue"), Value::From(localizedPrice), Value::From("currency"),
       Value::From(isoCurrencyCode), Value::From("transaction_data"), Value::From(transactionData),
       Value::From("transaction_signature"), Value::From(transactionSign)});
}

// Call it before the first GetAppVersion, which caches a code built with the id held at that time.
void SetAbTestId(int id) { abTestId = id; }

void ShowRating() { PopupRating::ShowRate(); }

// The stored preferences are untouched, so a later InitOnStartup goes on counting sessions from
// them.
void Reset() {
  timeFirstOpen = 0;
  isInitialized = false;
  abTestId = -1;
  session = 1;
  countPlay = 0;
  lastTimeLogAds = 0;
  lastTimeLogPlay = 0;
}

}  // namespace Korvo::KorvoSdk

#pragma once
// The static facade through which the game reaches the studio SDK for everything but ads: one
// start-up call, and logging that forwards the game's and the SDK's events to the log server and
// some of them to analytics. It keeps the SDK's launch counters in the preferences store.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/korvo_enums.h"
#include "sdk/log/korvo_log.h"
#include "sdk/log/log_protocol.h"

namespace Korvo {

namespace KorvoSdk {

constexpr const char* PREF_TIME_FIRST_OPEN = "pref_time_first_open";
constexpr const char* PREF_COUNT_PLAY = "pref_count_play";
constexpr const char* PREF_SESSION = "pref_session";

extern std::int64_t timeFirstOpen;
extern bool isInitialized;
extern int abTestId;
extern int session;
extern int countPlay;
extern float lastTimeLogAds;
extern float lastTimeLogPlay;

// The start-up: counters, configuration, log client, attribution, analytics, ads. It has no
// guard against a second call, which runs every step again. An empty attribution token throws
// out of it, before the SDK counts as initialised.
void InitOnStartup();

void LogEvent(const std::string& eventName, const KeyValues& keyValues = {});
void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, const std::string& placement,
            const KeyValues& keyValues = {});
void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues = {});
void Log(const std::string& logName, const KeyValues& keyValues);
// Empty type and placement travel as "INTERSTITIAL" and "UNKNOWN".
void LogAdsRevenue(const std::string& type, double revenue, const std::string& currency,
                   const std::string& networkName, const std::string& adsUnit,
                   const std::string& placement);
// Asks the log server to validate the purchase; on success reports the revenue.
void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode,
                   const std::string& productId, const std::string& transactionID,
                   const std::string& transactionData, const std::string& transactionSign);

void SetAbTestId(int id);
void ShowRating();
// The log server's data text read as T; defaultValue when empty or unreadable.
template <class T>
T GetData(T defaultValue) {
  return KorvoLog::GetData<T>(std::move(defaultValue));
}

// Seconds since the first launch ever, on the wall clock.
float SecondsSinceFirstOpen();
// "INTERSTITIAL", "SHOW": an enumeration's name with its first letter upper-cased.
std::string EnumText(std::string name);

// Back to the state at process start (tests share one process).
void Reset();

}  // namespace KorvoSdk

}  // namespace Korvo

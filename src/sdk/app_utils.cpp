/*
 * Derives the version code from a settable version name and reads Unix time from the engine clock.
 * GetAppVersion passes the name and KorvoSdk::abTestId to VersionCode and keeps a good result in
 * appVersion. The setters leave that cache alone, so a name or test id set after the first good
 * answer has no effect on the code until Reset.
 */
#include "sdk/app_utils.h"

#include <stdexcept>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "sdk/korvo_sdk.h"

using namespace Engine;

namespace Korvo::AppUtils {

namespace {
// The names the shipped build carries.
constexpr const char* kVersionName = "1.1";
constexpr const char* kIdentifier = "town.mirou.bubbletea";
std::string versionName = kVersionName;
std::string identifier = kIdentifier;

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The loop runs one past the last character to close the final part; empty parts are kept, so
  // "1." gives two.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}
}  // namespace

int appVersion = -1;

std::int64_t CurrentTimeMiliseconds() {
  return (Clock::UtcNow().Ticks() - DateTime::UnixEpoch.Ticks()) / TimeSpan::TicksPerMillisecond;
}

std::int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }

int VersionCode(std::string_view name, int abTestId) {
  std::vector<std::string_view> parts = Split(name, '.');
  if (parts.size() != 2 && (parts.empty() || TryParseInt(parts[0]) != 1))
    throw std::invalid_argument(
        "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
  // A lone "1" passes the test above and is stopped here.
  if (parts.size() < 2) throw std::invalid_argument("the version name has no second part");
  int b = ParseInt(parts[1]);
  // "1.12" gives 12 without a test id and 12003 with test id 3.
  return abTestId >= 0 ? b * 1000 + abTestId : b;
}

int GetAppVersion() {
  if (appVersion >= 0) return appVersion;
  try {
    appVersion = VersionCode(versionName, KorvoSdk::abTestId);
    return appVersion;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return 1;
  }
}

const std::string& VersionName() { return versionName; }
void SetVersionName(std::string name) { versionName = std::move(name); }
const std::string& Identifier() { return identifier; }
void SetIdentifier(std::string id) { identifier = std::move(id); }

void Reset() {
  appVersion = -1;
  versionName = kVersionName;
  identifier = kIdentifier;
}

}  // namespace Korvo::AppUtils

#pragma once
// The SDK's clock and version helpers: Unix time from the engine's wall clock, and the version
// code that the log server and the pacing rules compare, made from a version name of the form 1.N.

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvo::AppUtils {

std::int64_t CurrentTimeMiliseconds();
std::int64_t CurrentTimeSeconds();

// The version code, cached after the first good answer; 1 (not cached) with the error logged
// when the version name does not fit.
int GetAppVersion();

// The code of a version name: with two parts the second one ("2.7" gives 7), else the first part
// must be 1 ("1.12.3" gives 12); b * 1000 + abTestId when abTestId is 0 or more. Throws
// std::invalid_argument for a name that does not fit.
int VersionCode(std::string_view versionName, int abTestId);

// The app's version name and identifier, as the store knows them.
const std::string& VersionName();
void SetVersionName(std::string name);
const std::string& Identifier();
void SetIdentifier(std::string identifier);

// The cached code, -1 until computed.
extern int appVersion;

// Forgets the cache and the names set (tests share one process).
void Reset();

}  // namespace Korvo::AppUtils

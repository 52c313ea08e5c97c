/*
 * Turns each attribution call into one line of text, which Write sends to the log and then hands
 * to Services::KeepRecent with the calls list. Nothing is sent over a network here.
 */
#include "sdk/services/attribution_service.h"

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/platform/device.h"
#include "sdk/log/log_protocol.h"
#include "sdk/services/services.h"

using namespace Engine;

namespace Korvo {

namespace {
// The invariant culture keeps the decimal sign the same whatever the device's language.
std::string Number(double v) { return ToString(v, "", CultureInfo::Invariant()); }
}  // namespace

void LogAttributionService::Write(std::string line) {
  Log::Debug("Attribution: " + line);
  Services::KeepRecent(calls, std::move(line));
}

void LogAttributionService::Start(const std::string& appToken) {
  Write("start token=" + LogProtocol::Mask(appToken) + " environment=production");
}

// Only the token is masked; the amount and currency are written in full.
void LogAttributionService::TrackEvent(const std::string& eventToken, double revenue,
                                       const std::string& currency) {
  Write("event token=" + LogProtocol::Mask(eventToken) + " revenue=" + Number(revenue) + " " +
        currency);
}

void LogAttributionService::TrackAdRevenue(const AttributionAdRevenue& r) {
  Write("ad revenue source=" + r.source + " revenue=" + Number(r.revenue) + " " + r.currency +
        " network=" + r.network + " unit=" + r.adUnit + " placement=" + r.placement);
}

// The callback gets the engine's device identifier and runs before this call returns.
void LogAttributionService::GetAdvertisingId(std::function<void(const std::string&)> done) {
  if (done) done(Device::Identifier());
}

}  // namespace Korvo

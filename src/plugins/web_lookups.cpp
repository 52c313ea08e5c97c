// The two look-ups of the plugin library's helpers that ask a web service.
#include <httplib.h>

#include <cctype>
#include <chrono>
#include <future>

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/scene/wait.h"
#include "plugins/json_wrapper.h"
#include "plugins/utils.h"

namespace Tarnel::Utils {
namespace {

constexpr int kTimeoutSeconds = 15;
constexpr const char* kDatePattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
// The status field must stay in this list, because GetIpAndLocation accepts an answer only when it
// reads "success".
constexpr const char* kLocationQuery =
    "/json?fields=query,status,countryCode,regionName,city,timezone,offset,currency&lang=en";

// The host as an HTTPS address; anything that would go over another scheme throws.
std::string SecureHost(const std::string& host) {
  // FetchDate calls this inside its try block, so a missing or refused host ends as a logged error
  // and the earliest date.
  if (host.empty()) throw std::runtime_error("no internet-time host is set");
  const std::size_t scheme = host.find("://");
  if (scheme == std::string::npos) return "https://" + host;
  std::string name = host.substr(0, scheme);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (name != "https") {
    throw std::runtime_error("internet time: the host must use HTTPS, not " + host);
  }
  return host;
}

// Runs on a worker thread: everything it needs comes by value.
Engine::DateTime FetchDate(std::string host, std::string caFile) {
  try {
    httplib::Client client(SecureHost(host));
    client.enable_server_certificate_verification(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.c_str());
    client.set_connection_timeout(kTimeoutSeconds);
    client.set_read_timeout(kTimeoutSeconds);
    // A HEAD request suffices, as only the response's headers are read.
    httplib::Result result = client.Head("/");
    if (!result) throw std::runtime_error("internet time: " + httplib::to_string(result.error()));
    if (!result->has_header("date")) throw std::runtime_error("internet time: no date header");
    // The pattern matches GMT as quoted literal text, which carries no offset, so AssumeUniversal
    // is what marks the time as UTC before the conversion to local time.
    const Engine::DateTime utc = Engine::DateTime::ParseExact(
        result->get_header_value("date"), kDatePattern, Engine::CultureInfo::Invariant(),
        Engine::DateTimeStyles::AssumeUniversal);
    return utc.ToLocalTime();
  } catch (const std::exception& e) {
    Engine::Log::Exception(e);
    return Engine::DateTime::MinValue;
  }
}

}  // namespace

Engine::Routine GetTimeFromInternet() {
  internetTimeResult = Engine::DateTime::MinValue;
  // std::async copies both settings for the worker, so changing them later does not affect a
  // running request. The future must be kept: destroying one from std::async blocks until its task
  // ends.
  std::future<Engine::DateTime> task =
      std::async(std::launch::async, FetchDate, internetTimeHost, internetTimeCaFile);
  // A zero wait only polls, so frames go on, and get() below is reached once the value is ready
  // and does not block.
  while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    co_await Engine::NextFrame{};
  internetTimeResult = task.get();
}

Engine::Routine GetIpAndLocation() {
  if (ipLocationHost.empty()) {
    Engine::Log::Error("GetLocation error: no geolocation host is set");
    co_return;
  }
  // The callback shares ownership of this slot, so it can still write there if the routine is gone
  // before the answer arrives.
  auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
  Engine::HttpClient::Global().Get(ipLocationHost + kLocationQuery, {}, kTimeoutSeconds,
                                   [answer](const Engine::HttpResponse& r) { *answer = r; });
  while (!answer->has_value()) co_await Engine::NextFrame{};
  const Engine::HttpResponse& response = **answer;
  // Only a transport error or a status of 0 stops here; any other HTTP status goes on to be parsed
  // and judged by the body.
  if (!response.error.empty() || response.status == 0) {
    Engine::Log::Error(response.error.empty() ? "GetLocation: no answer" : response.error);
    co_return;
  }
  Engine::Log::Info(response.body);
  try {
    auto data = JsonWrapper::FromJsonOverwrite<IpAndLocationData>(response.body);
    // A body that reports anything else, like one that fails to parse, falls through to the last
    // error line and leaves the earlier ipAndLocationResult in place. The time look-up differs: it
    // resets its result at the start.
    if (data->status == "success") {
      data->ip = data->query;
      ipAndLocationResult = std::move(data);
      co_return;
    }
  } catch (const std::exception& e) {
    Engine::Log::Exception(e);
  }
  Engine::Log::Error("GetLocation error" + response.body);
}

}  // namespace Tarnel::Utils

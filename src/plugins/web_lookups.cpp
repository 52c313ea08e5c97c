// The two look-ups of the plugin library's helpers that ask a web service.
#include <httplib.h>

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
constexpr const char* kLocationQuery =
    "/json?fields=query,status,countryCode,regionName,city,timezone,offset,currency&lang=en";

// Runs on a worker thread: everything it needs comes by value.
Engine::DateTime FetchDate(std::string host) {
  try {
    if (host.empty()) throw std::runtime_error("no internet-time host is set");
    httplib::Client client(host);
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(kTimeoutSeconds);
    client.set_read_timeout(kTimeoutSeconds);
    httplib::Result result = client.Head("/");
    if (!result) throw std::runtime_error("internet time: " + httplib::to_string(result.error()));
    if (!result->has_header("date")) throw std::runtime_error("internet time: no date header");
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
  std::future<Engine::DateTime> task = std::async(std::launch::async, FetchDate, internetTimeHost);
  while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    co_await Engine::NextFrame{};
  internetTimeResult = task.get();
}

Engine::Routine GetIpAndLocation() {
  if (ipLocationHost.empty()) {
    Engine::Log::Error("GetLocation error: no geolocation host is set");
    co_return;
  }
  auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
  Engine::HttpClient::Global().Get(ipLocationHost + kLocationQuery, {}, kTimeoutSeconds,
                                   [answer](const Engine::HttpResponse& r) { *answer = r; });
  while (!answer->has_value()) co_await Engine::NextFrame{};
  const Engine::HttpResponse& response = **answer;
  if (!response.error.empty() || response.status == 0) {
    Engine::Log::Error(response.error.empty() ? "GetLocation: no answer" : response.error);
    co_return;
  }
  Engine::Log::Info(response.body);
  try {
    auto data = JsonWrapper::FromJsonOverwrite<IpAndLocationData>(response.body);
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

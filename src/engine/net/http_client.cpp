/*
 * Builds GET and POST requests for whichever client implements Send, and holds the process-wide
 * client, created on first use unless one was installed before.
 */
#include "engine/net/http_client.h"

#include "engine/net/curl_http_client.h"

namespace Engine {

namespace {
std::unique_ptr<HttpClient>& GlobalSlot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}
}  // namespace

HttpRequestId HttpClient::Get(std::string url, HttpHeaders headers, double timeout,
                              HttpCallback callback) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.timeout = timeout;
  return Send(std::move(request), std::move(callback));
}

HttpRequestId HttpClient::Post(std::string url, HttpHeaders headers, std::string body,
                               double timeout, HttpCallback callback) {
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.body = std::move(body);
  request.timeout = timeout;
  return Send(std::move(request), std::move(callback));
}

HttpClient& HttpClient::Global() {
  auto& slot = GlobalSlot();
  // Installing a client before the first call means no network client is made.
  if (!slot) slot = std::make_unique<CurlHttpClient>();
  return *slot;
}

// Destroys the previous client, so references obtained from Global earlier must no longer be used.
// After null, the next Global makes a new network client.
void HttpClient::SetGlobal(std::unique_ptr<HttpClient> client) { GlobalSlot() = std::move(client); }

}  // namespace Engine

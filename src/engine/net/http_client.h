#pragma once
// The engine's HTTP client: requests go out without blocking the frame, and their results come back
// on the main thread when the main loop calls Poll(). Code that talks to a server takes an
// HttpClient& so that tests can hand it a loopback server's client or a FakeHttpClient.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Names a request so that it can be cancelled; 0 names none.
using HttpRequestId = std::uint64_t;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;
  std::string body;    // sent with a POST
  double timeout = 0;  // seconds for the whole exchange; 0 waits for ever
};

struct HttpResponse {
  long status = 0;     // the HTTP status; 0 when no answer arrived
  std::string body;    // the answer's body as text, also for an error status
  std::string error;   // why the exchange failed (no connection, time-out, bad certificate...)
  double seconds = 0;  // from sending to the last byte of the answer

  // True when an answer arrived and its status is not an HTTP error.
  bool Ok() const { return error.empty() && status >= 200 && status < 400; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a request. The callback runs later from Poll(), never from inside Send, and exactly
  // once unless the request is cancelled first.
  virtual HttpRequestId Send(HttpRequest request, HttpCallback callback) = 0;

  // Drops a pending request: its callback will not run. Returns false when the request is no
  // longer pending (finished, delivered or unknown).
  virtual bool Cancel(HttpRequestId id) = 0;

  // Moves every request along and runs the callbacks of the finished ones, on the calling thread.
  // A callback may send or cancel requests; a new request is first delivered by a later Poll.
  virtual void Poll() = 0;

  // The number of requests whose callback has yet to run.
  virtual std::size_t Pending() const = 0;

  HttpRequestId Get(std::string url, HttpHeaders headers, double timeout, HttpCallback callback);
  HttpRequestId Post(std::string url, HttpHeaders headers, std::string body, double timeout,
                     HttpCallback callback);

  // The client the main loop polls. It is made on first use (a CurlHttpClient) unless one was set.
  static HttpClient& Global();
  // Replaces the global client; null drops it, so that the next Global() makes a fresh one.
  // Requests pending on the old client are dropped with it.
  static void SetGlobal(std::unique_ptr<HttpClient> client);
};

}  // namespace Engine

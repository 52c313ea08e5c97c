#pragma once
// An HTTP client that never touches the network, for tests of code that talks to a server: the test
// sees each request and decides its answer, or lets a responder answer every request as it comes.

#include <deque>
#include <map>
#include <vector>

#include "engine/net/http_client.h"

namespace Engine {

class FakeHttpClient final : public HttpClient {
 public:
  struct Sent {
    HttpRequestId id = 0;
    HttpRequest request;
  };
  using Responder = std::function<HttpResponse(const HttpRequest&)>;

  HttpRequestId Send(HttpRequest request, HttpCallback callback) override;
  bool Cancel(HttpRequestId id) override;
  // Delivers the answers given so far, in the order they were given.
  void Poll() override;
  std::size_t Pending() const override { return pending_.size(); }

  // Requests still waiting for an answer, oldest first.
  std::vector<Sent> Unanswered() const;
  // Every request sent, including answered and cancelled ones, oldest first.
  const std::vector<Sent>& History() const { return history_; }

  // Answers a request; its callback runs at the next Poll. Throws std::invalid_argument when the
  // request is not waiting for an answer.
  void Respond(HttpRequestId id, HttpResponse response);
  // Answers as a transport failure would: no status, an error text.
  void Fail(HttpRequestId id, std::string error = "connection refused");

  // Answers each request from now on as soon as it is sent; null turns this off.
  void SetResponder(Responder responder) { responder_ = std::move(responder); }

 private:
  struct Entry {
    HttpCallback callback;
    bool answered = false;
    HttpResponse response;
  };

  HttpRequestId lastId_ = 0;
  std::map<HttpRequestId, Entry> pending_;
  std::deque<HttpRequestId> answered_;
  std::vector<Sent> history_;
  Responder responder_;
};

}  // namespace Engine

/*
 * Keeps requests in memory and follows a send, answer, Poll sequence: Respond only stores the
 * answer and queues the id, and Poll later runs the callback. Ids in the answered queue index the
 * pending map, while the history is kept apart and never shrinks.
 */
#include "engine/net/fake_http_client.h"

#include <stdexcept>

namespace Engine {

HttpRequestId FakeHttpClient::Send(HttpRequest request, HttpCallback callback) {
  HttpRequestId id = ++lastId_;
  pending_.emplace(id, Entry{std::move(callback), false, {}});
  history_.push_back(Sent{id, std::move(request)});
  // The entry must already be pending, or Respond would throw. Even an immediate answer waits for
  // Poll to reach the callback.
  if (responder_) Respond(id, responder_(history_.back().request));
  return id;
}

bool FakeHttpClient::Cancel(HttpRequestId id) {
  if (pending_.erase(id) == 0) return false;
  std::erase(answered_, id);
  return true;
}

void FakeHttpClient::Poll() {
  std::deque<HttpRequestId> batch;
  // Answers given by a callback land in the emptied queue and wait for the next Poll.
  batch.swap(answered_);
  while (!batch.empty()) {
    auto it = pending_.find(batch.front());
    batch.pop_front();
    if (it == pending_.end()) continue;
    Entry entry = std::move(it->second);
    pending_.erase(it);
    if (!entry.callback) continue;
    try {
      entry.callback(entry.response);
    } catch (...) {
      // If ids 1, 2 and 3 are due and 1 throws, 2 and 3 return to the front and 1 is not retried.
      answered_.insert(answered_.begin(), batch.begin(), batch.end());
      throw;
    }
  }
}

std::vector<FakeHttpClient::Sent> FakeHttpClient::Unanswered() const {
  std::vector<Sent> out;
  for (const Sent& sent : history_) {
    auto it = pending_.find(sent.id);
    if (it != pending_.end() && !it->second.answered) out.push_back(sent);
  }
  return out;
}

void FakeHttpClient::Respond(HttpRequestId id, HttpResponse response) {
  auto it = pending_.find(id);
  if (it == pending_.end() || it->second.answered) {
    throw std::invalid_argument("no request waits for an answer under this id");
  }
  it->second.answered = true;
  it->second.response = std::move(response);
  answered_.push_back(id);
}

void FakeHttpClient::Fail(HttpRequestId id, std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  Respond(id, std::move(response));
}

}  // namespace Engine

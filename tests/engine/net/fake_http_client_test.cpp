/*
 * Checks the fake HTTP client that other tests can use in place of a network, and the replacing of
 * the global client. Requests are answered by hand or by a responder, but callbacks wait for Poll,
 * just as with a real client. The traces therefore show both the order of delivery and what was
 * left out.
 */
#include "engine/net/fake_http_client.h"

#include <gtest/gtest.h>

namespace {

using Engine::FakeHttpClient;
using Engine::HttpResponse;

HttpResponse Answer(long status, std::string body) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

TEST(FakeHttpClient, AnswersArriveAtPollInTheOrderGiven) {
  FakeHttpClient client;
  std::string trace;
  auto a = client.Get("u/a", {}, 0, [&](const HttpResponse& r) { trace += "a" + r.body; });
  auto b = client.Get("u/b", {}, 0, [&](const HttpResponse& r) { trace += "b" + r.error; });
  auto c = client.Get("u/c", {}, 0, [&](const HttpResponse&) { trace += "c"; });
  ASSERT_EQ(client.Unanswered().size(), 3u);
  // Unanswered requests are listed in the order they were sent.
  EXPECT_EQ(client.Unanswered()[1].request.url, "u/b");

  client.Fail(b, "down");
  client.Respond(a, Answer(200, "1"));
  // A request takes one answer only; the second is refused even though the first has not been
  // delivered yet.
  EXPECT_THROW(client.Respond(a, Answer(200, "2")), std::invalid_argument);
  EXPECT_EQ(trace, "");  // nothing runs before Poll
  EXPECT_TRUE(client.Cancel(c));
  client.Poll();
  // b was answered before a, so "b" + "down" precedes "a" + "1". The cancelled c adds nothing.
  EXPECT_EQ(trace, "bdowna1");
  EXPECT_EQ(client.Pending(), 0u);
  // The history keeps the cancelled request too.
  EXPECT_EQ(client.History().size(), 3u);
}

TEST(FakeHttpClient, CallbackCanCancelAnotherAnsweredRequest) {
  FakeHttpClient client;
  std::string trace;
  // Filled in only after the first Get, but captured by reference, so the callback sees the id of
  // "y" when Poll runs it.
  Engine::HttpRequestId second = 0;
  // Each request is answered with its own URL as the body, which makes the trace name the requests
  // delivered.
  client.SetResponder([](const Engine::HttpRequest& r) { return Answer(200, r.url); });
  client.Get("x", {}, 0, [&](const HttpResponse& r) {
    trace += r.body;
    client.Cancel(second);
    client.Get("z", {}, 0, [&](const HttpResponse& r2) { trace += r2.body; });
  });
  second = client.Get("y", {}, 0, [&](const HttpResponse& r) { trace += r.body; });
  client.Poll();
  EXPECT_EQ(trace, "x");  // "y" was cancelled; "z" waits for the next Poll
  client.Poll();
  EXPECT_EQ(trace, "xz");
}

TEST(HttpClient, GlobalCanBeReplacedAndReset) {
  auto fake = std::make_unique<FakeHttpClient>();
  // Kept only to compare addresses, since ownership moves into SetGlobal on the next line.
  FakeHttpClient* raw = fake.get();
  Engine::HttpClient::SetGlobal(std::move(fake));
  EXPECT_EQ(&Engine::HttpClient::Global(), raw);
  Engine::HttpClient::SetGlobal(nullptr);
  EXPECT_EQ(dynamic_cast<FakeHttpClient*>(&Engine::HttpClient::Global()), nullptr);
  Engine::HttpClient::SetGlobal(nullptr);
}

}  // namespace

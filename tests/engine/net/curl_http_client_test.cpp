/*
 * Runs the curl-based HTTP client against real servers on the loopback interface and checks what
 * its callbacks receive. Requests are started without blocking, and their results come from Poll,
 * so the tests pump the client through PollUntil until the callbacks have filled local variables.
 * Those locals are captured by reference and therefore must live as long as the client can still
 * call back. The cases cover answers, transport errors, cancelling, certificate checks, redirects
 * and a refused method.
 */
#include "engine/net/curl_http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/loopback_server.h"

namespace {

using Engine::CurlHttpClient;
using Engine::HttpResponse;

// Polls as a frame loop would until done() holds; false after the deadline.
bool PollUntil(Engine::HttpClient& client, const std::function<bool()>& done, double seconds = 5) {
  // The steady clock keeps the deadline unaffected by changes to the system time.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before each Poll, so one that already holds returns true without
  // polling at all.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(CurlHttpClient, DeliversStatusBodyAndTimingFromPoll) {
  TestSupport::LoopbackServer server;
  CurlHttpClient client;
  std::optional<HttpResponse> hello, missing, echo;
  client.Get(server.Base() + "/hello", {}, 5, [&](const HttpResponse& r) { hello = r; });
  client.Get(server.Base() + "/missing", {}, 5, [&](const HttpResponse& r) { missing = r; });
  client.Post(server.Base() + "/echo", {{"X-Token", "t1"}}, "a=1&b=2", 5,
              [&](const HttpResponse& r) { echo = r; });
  // Nothing is delivered by Get or Post themselves: all three stay pending until Poll runs.
  EXPECT_EQ(client.Pending(), 3u);
  // An assertion that stops the test, because the lines below dereference the optionals.
  ASSERT_TRUE(PollUntil(client, [&] { return hello && missing && echo; }));

  EXPECT_TRUE(hello->Ok());
  EXPECT_EQ(hello->status, 200);
  EXPECT_EQ(hello->body, "hi");
  EXPECT_GT(hello->seconds, 0.0);

  // An error status is an answer, not a transport failure.
  EXPECT_FALSE(missing->Ok());
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->error, "");

  EXPECT_EQ(echo->status, 201);
  // The route joins the X-Token header and the body with a colon, so this one string shows that
  // both were sent unchanged.
  EXPECT_EQ(echo->body, "t1:a=1&b=2");
  EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlHttpClient, CallbackMaySendTheNextRequest) {
  TestSupport::LoopbackServer server;
  CurlHttpClient client;
  std::string trace;
  client.Get(server.Base() + "/hello", {}, 5, [&](const HttpResponse& first) {
    trace += first.body;
    // Sent from inside a callback, that is, while Poll is still running. The trace reads "hi"
    // after the first answer and "hi+hi" after the second.
    client.Get(server.Base() + "/hello", {}, 5,
               [&](const HttpResponse& second) { trace += "+" + second.body; });
  });
  ASSERT_TRUE(PollUntil(client, [&] { return trace == "hi+hi"; }));
}

TEST(CurlHttpClient, TransportFailuresCarryAnErrorAndNoStatus) {
  TestSupport::LoopbackServer server;
  std::string closedBase;
  {
    // Started and stopped at once, which leaves an address whose port has just been closed, so
    // that connecting to it is refused.
    TestSupport::LoopbackServer gone;
    closedBase = gone.Base();
  }
  struct Case {
    const char* what;
    std::string url;
    double timeout;
  };
  // The /slow route holds its answer for up to 10 s, far beyond the 0.2 s allowed here; the other
  // two fail without any server answering.
  for (const Case& c :
       {Case{"time-out", server.Base() + "/slow", 0.2}, Case{"refused", closedBase + "/hello", 5},
        Case{"bad scheme", "ftp://127.0.0.1/x", 5}}) {
    SCOPED_TRACE(c.what);
    CurlHttpClient client;
    std::optional<HttpResponse> result;
    auto start = std::chrono::steady_clock::now();
    client.Get(c.url, {}, c.timeout, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return result.has_value(); }));
    // Below the 5 s limit of the last two cases, so those must fail by themselves and not by
    // running out of time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(result->Ok());
    // Status 0 with an error text marks a failed transport, unlike a 404, which has a status and
    // an empty error.
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error, "");
  }
}

TEST(CurlHttpClient, CancelledRequestIsNeverCalledBack) {
  TestSupport::LoopbackServer server;
  CurlHttpClient client;
  int calls = 0;
  auto slow = client.Get(server.Base() + "/slow", {}, 0, [&](const HttpResponse&) { ++calls; });
  bool helloDone = false;
  client.Get(server.Base() + "/hello", {}, 5, [&](const HttpResponse&) { helloDone = true; });
  // Waiting for the second request makes sure that the client has been polled while the slow one
  // was under way.
  ASSERT_TRUE(PollUntil(client, [&] { return helloDone; }));
  EXPECT_TRUE(client.Cancel(slow));
  // The id is no longer pending after the first Cancel, so a second one reports false.
  EXPECT_FALSE(client.Cancel(slow));
  EXPECT_EQ(client.Pending(), 0u);
  // Gives a callback that was wrongly kept several chances to run before the count is checked.
  for (int i = 0; i < 20; ++i) client.Poll();
  EXPECT_EQ(calls, 0);
}

TEST(CurlHttpClient, ChecksCertificatesAgainstTheCaFile) {
  TestSupport::LoopbackServer server(/*tls=*/true);
  CurlHttpClient client;
  std::optional<HttpResponse> untrusted, trusted;
  client.Get(server.Base() + "/hello", {}, 5, [&](const HttpResponse& r) { untrusted = r; });
  ASSERT_TRUE(PollUntil(client, [&] { return untrusted.has_value(); }));
  // The self-signed certificate is not known yet, so the request ends as a transport failure
  // without a status.
  EXPECT_EQ(untrusted->status, 0);
  EXPECT_NE(untrusted->error, "");

  // The server's certificate is its own issuer, so the same file serves as the CA file. Setting it
  // affects the next request of an existing client.
  client.SetCaFile(server.CertificateFile());
  client.Get(server.Base() + "/hello", {}, 5, [&](const HttpResponse& r) { trusted = r; });
  ASSERT_TRUE(PollUntil(client, [&] { return trusted.has_value(); }));
  EXPECT_TRUE(trusted->Ok()) << trusted->error;
  EXPECT_EQ(trusted->body, "hi");
}

TEST(CurlHttpClient, ARedirectNeverTakesASecureRequestOntoAPlainLine) {
  TestSupport::LoopbackServer plain;
  const std::string target = plain.Base() + "/hello";
  auto redirect = [&](const char* path) {
    // The path is copied, since it is a parameter that ends with the outer call, while the target
    // is only referred to and outlives both redirecting servers.
    return [&, path](httplib::Server& s) {
      s.Get(path, [&](const httplib::Request&, httplib::Response& r) { r.set_redirect(target); });
    };
  };
  TestSupport::LoopbackServer secure(true, redirect("/down"));
  TestSupport::LoopbackServer hop(false, redirect("/on"));
  // Made last, the client closes its kept-alive connections before the servers stop.
  CurlHttpClient client;
  client.SetCaFile(secure.CertificateFile());
  std::optional<HttpResponse> down, on;
  client.Get(secure.Base() + "/down", {}, 5, [&](const HttpResponse& r) { down = r; });
  ASSERT_TRUE(PollUntil(client, [&] { return down.has_value(); }));
  EXPECT_FALSE(down->Ok());
  // Also rules out that the plain server's page was fetched and merely reported as not Ok.
  EXPECT_NE(down->body, "hi");

  // A plain request may still be sent on.
  client.Get(hop.Base() + "/on", {}, 5, [&](const HttpResponse& r) { on = r; });
  ASSERT_TRUE(PollUntil(client, [&] { return on.has_value(); }));
  EXPECT_TRUE(on->Ok()) << on->error;
  EXPECT_EQ(on->body, "hi");
}

TEST(CurlHttpClient, RejectsUnknownMethod) {
  CurlHttpClient client;
  Engine::HttpRequest request;
  request.method = "DELETE";
  request.url = "http://127.0.0.1:1/";
  // The method is refused in Send itself, before anything is queued, so the empty callback is
  // never needed and no connection to the URL is tried.
  EXPECT_THROW(client.Send(request, {}), std::invalid_argument);
  EXPECT_EQ(client.Pending(), 0u);
}

}  // namespace

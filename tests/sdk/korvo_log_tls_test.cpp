// The log client against a TLS server on loopback: session with a redirect, the queue, a retry
// after a server error, and a certificate that nothing vouches for.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/loopback_server.h"
#include "sdk_fixture.h"

namespace SdkTesting {
namespace {

// The studio's log server as far as the client uses it, on a random loopback port.
class FakeLogServer {
 public:
  FakeLogServer()
      : server_(true, [this](httplib::Server& s) {
          s.Get(R"(/log/(v2|v3)/(.*))",
                [this](const httplib::Request& req, httplib::Response& res) {
                  std::lock_guard lock(mutex_);
                  seen_.push_back(req.target);
                  std::string path = req.matches[2];
                  if (path.rfind("session_start/", 0) == 0) {
                    if (req.matches[1] == "v2")
                      res.set_content(R"({"status":1,"baseUrl":")" + base_ + R"(/log/v3"})",
                                      "application/json");
                    else
                      res.set_content(R"({"status":0,"sessionId":"s-9","configId":"c"})",
                                      "application/json");
                  } else if (failNext_ > 0) {
                    --failNext_;
                    res.status = 500;
                  } else {
                    res.set_content(R"({"status":0})", "application/json");
                  }
                });
        }) {
    base_ = server_.Base();
  }

  int Port() const { return std::stoi(base_.substr(base_.rfind(':') + 1)); }
  const std::string& CertificateFile() const { return server_.CertificateFile(); }
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  void FailNext(int n) {
    std::lock_guard lock(mutex_);
    failNext_ = n;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> seen_;
  int failNext_ = 0;
  std::string base_;
  TestSupport::LoopbackServer server_;
};

class KorvoLogTlsTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    KorvoLog::SetHttpClient(nullptr);  // the client's own, real one
    config->logHost = "localhost";
    config->logPort = server.Port();
  }
  // Runs frames (0.1 s of game time each, a millisecond of real time) until done() holds.
  bool FramesUntil(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::size_t Count(const std::string& part) {
    std::size_t n = 0;
    for (const std::string& target : server.Seen()) n += target.find(part) != std::string::npos;
    return n;
  }

  FakeLogServer server;
};

TEST_F(KorvoLogTlsTest, RunsTheSessionQueueAndRetriesOverTls) {
  config->logCaFile = server.CertificateFile();
  KorvoLog::Init();
  KorvoLog::Log("first", {Value::From("n"), Value::From(1)});
  KorvoLog::Log("second", {Value::From("n"), Value::From(2)});
  // Entries queued before the redirect keep the address they were made with.
  ASSERT_TRUE(FramesUntil([&] { return Count("/log/v2/log/") == 2; }));
  std::vector<std::string> seen = server.Seen();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].rfind("/log/v2/session_start/app-token/", 0), 0u);
  EXPECT_EQ(seen[1].rfind("/log/v3/session_start/", 0), 0u);  // after the redirect
  EXPECT_NE(seen[2].find("/first?n=_i1"), std::string::npos);
  EXPECT_NE(seen[3].find("/second?n=_i2"), std::string::npos);

  // A server error counts as no answer: queued, tried again at once, then after 5 s.
  server.FailNext(2);
  KorvoLog::Log("third", {});
  ASSERT_TRUE(FramesUntil([&] { return Count("/log/v3/log/app-token/") == 3; }));
  EXPECT_TRUE(FramesUntil([&] {
    return KorvoLog::Instance()->pendingRequests.empty() && !KorvoLog::Instance()->processPending;
  }));
}

TEST_F(KorvoLogTlsTest, RefusesACertificateThatNothingVouchesFor) {
  KorvoLog::Init();  // the system's authorities only
  std::vector<std::string> answers;
  KorvoLog::ValidateIAP([&](const Response* r) { answers.push_back(r->message); }, {});
  ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0], "Api error");
  EXPECT_FALSE(KorvoLog::Instance()->sessionId);
  EXPECT_TRUE(server.Seen().empty());
}

}  // namespace
}  // namespace SdkTesting

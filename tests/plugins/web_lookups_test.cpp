// The internet-time and geolocation look-ups against loopback servers.

#include "engine/net/http_client.h"
#include "engine/net/loopback_server.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "loopback_http.h"
#include "plugin_fixture.h"
#include "plugins/utils.h"
#include "support/log_capture.h"

namespace PluginTesting {
namespace {

using namespace Tarnel;

// Runs the time and location look-ups as routines on a host object and checks what they leave in
// the static fields of Utils. Each test points a static host field at a server on loopback, drives
// frames until the routine ends and then reads the static result. Because those fields outlive a
// test, TearDown clears the hosts, the certificate file and the place.
class WebLookupsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host = &Engine::SceneObject::Create("host").AddComponent<Host>();
  }
  void TearDown() override {
    Utils::internetTimeHost.clear();
    Utils::internetTimeCaFile.clear();
    Utils::ipLocationHost.clear();
    Utils::ipAndLocationResult.reset();
    Engine::HttpClient::SetGlobal(nullptr);
    PluginTest::TearDown();
  }
  // Starts the routine on the host component and passes on what FramesUntil returns, so callers
  // assert on it before they read a result.
  bool RunToEnd(Engine::Routine routine) {
    Engine::RoutineHandle h = Engine::StartRoutine(*host, std::move(routine));
    return FramesUntil([&] { return !h.Running(); });
  }

  struct Host : Engine::Component {};
  Host* host = nullptr;
};

TEST_F(WebLookupsTest, TheTimeComesFromTheDateHeaderOverHttpsOnly) {
  // Shared by the TLS and the plain server, so the plain one could give a valid date if it were
  // asked.
  auto dated = [](httplib::Server& s) {
    s.Get("/", [](const httplib::Request&, httplib::Response& r) {
      r.set_header("Date", "Tue, 29 Dec 2026 03:04:05 GMT");
      r.set_content("ok", "text/plain");
    });
  };
  TestSupport::LoopbackServer tls(true, dated);
  Utils::internetTimeHost = tls.Base();
  Utils::internetTimeCaFile = tls.CertificateFile();
  ASSERT_TRUE(RunToEnd(Utils::GetTimeFromInternet()));
  const Engine::DateTime utc = Utils::internetTimeResult.ToUniversalTime();
  EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-29 03:04:05");

  // A host set to plain HTTP is not asked, even when it would answer.
  int asked = 0;
  LoopbackHttp plain([&](httplib::Server& s) {
    dated(s);
    // Counts requests before routing; Unhandled lets them go on to the dated handler.
    s.set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
      ++asked;
      return httplib::Server::HandlerResponse::Unhandled;
    });
  });
  for (std::string host : {plain.Base(), "HTTP://127.0.0.1:" + std::to_string(plain.Port())}) {
    Utils::internetTimeHost = host;
    TestSupport::ExpectLogError("must use HTTPS");
    ASSERT_TRUE(RunToEnd(Utils::GetTimeFromInternet()));
    // The TLS look-up above left a 2026 date here, so a failed look-up must overwrite the old
    // result.
    EXPECT_EQ(Utils::internetTimeResult, Engine::DateTime::MinValue) << host;
  }
  EXPECT_EQ(asked, 0);

  // No host set: nothing is asked, the failure is logged and the earliest date stays.
  Utils::internetTimeHost.clear();
  TestSupport::ExpectLogError("no internet-time host");
  ASSERT_TRUE(RunToEnd(Utils::GetTimeFromInternet()));
  EXPECT_EQ(Utils::internetTimeResult, Engine::DateTime::MinValue);
}

TEST_F(WebLookupsTest, ASiteWhoseCertificateIsNotTrustedGivesNoTime) {
  // No internetTimeCaFile is set, so nothing vouches for this server's certificate.
  TestSupport::LoopbackServer tls(true);
  Utils::internetTimeHost = tls.Base();
  TestSupport::ExpectLogError("internet time");
  ASSERT_TRUE(RunToEnd(Utils::GetTimeFromInternet()));
  EXPECT_EQ(Utils::internetTimeResult, Engine::DateTime::MinValue);
}

TEST_F(WebLookupsTest, APlaceIsKeptOnlyFromASuccessfulAnswer) {
  std::string answer;
  std::string target;
  LoopbackHttp server([&](httplib::Server& s) {
    s.Get("/json", [&](const httplib::Request& q, httplib::Response& r) {
      target = q.target;
      r.set_content(answer, "application/json");
    });
  });
  Utils::ipLocationHost = server.Base();
  answer = R"({"query":"203.0.113.9","status":"success","countryCode":"VN","city":"Hue",)"
           R"("timezone":"Asia/Ho_Chi_Minh","offset":25200,"currency":"VND"})";
  ASSERT_TRUE(RunToEnd(Utils::GetIpAndLocation()));
  EXPECT_EQ(
      target,
      "/json?fields=query,status,countryCode,regionName,city,timezone,offset,currency&lang=en");
  ASSERT_NE(Utils::ipAndLocationResult, nullptr);
  EXPECT_EQ(Utils::ipAndLocationResult->ip, "203.0.113.9");
  // The offset is in seconds: 25200 / 3600 = 7 hours, as the zone in the answer has it.
  EXPECT_EQ(Utils::ipAndLocationResult->offset, 25200);

  // The comparison below is by pointer: a failed answer must leave the same object, not an equal
  // copy. Holding it here also stops its address from being reused.
  auto kept = Utils::ipAndLocationResult;
  answer = R"({"status":"fail","query":"x"})";
  TestSupport::ExpectLogError("GetLocation error");
  ASSERT_TRUE(RunToEnd(Utils::GetIpAndLocation()));
  EXPECT_EQ(Utils::ipAndLocationResult, kept);
}

}  // namespace
}  // namespace PluginTesting

// The log client's session, queue, retries and redirects against a fake server.

#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "engine/scene/time.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_sdk.h"
#include "sdk/log/user_info.h"
#include "sdk/server_config.h"
#include "sdk_fixture.h"
#include "support/log_capture.h"

namespace SdkTesting {
namespace {

using KorvoLogTest = SdkTest;

constexpr const char* kSessionOk =
    R"({"status":0,"sessionId":"s-1","configId":"cfg-7","dateInstall":"2026-01-02","data":"{\"testInt\":99}"})";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Logs one event through the client.
void LogEvent(const std::string& name, int n) {
  KorvoLog::Log(name, {Value::From("n"), Value::From(n)});
}

TEST_F(KorvoLogTest, KeepsOneClientIdAcrossLaunches) {
  KorvoLog::Init();
  std::string id = KorvoLog::Instance()->clientId;
  EXPECT_EQ(id.size(), 24u);
  EXPECT_EQ(id.find_first_not_of(KorvoLog::CHARS), std::string::npos);
  EXPECT_EQ(Preferences::GetString(KorvoLog::CLIENT_ID), id);
  Frame();
  KorvoLog::Init();
  Frame();
  EXPECT_EQ(KorvoLog::Instance()->clientId, id);
  EXPECT_EQ(KorvoLog::Instance()->configId, "default");
  // The first session start went to the replaced client; both asked once.
  EXPECT_EQ(http.History().size(), 2u);
  EXPECT_TRUE(Contains(http.History()[0].request.url,
                       "https://log.test:8181/log/v2/session_start/app-token/" + id +
                           "?version=_i1&platform=_i4&sessionCount=_i1&configId=default"));
}

TEST_F(KorvoLogTest, QueuesEventsUntilTheSessionThenSendsThemOneByOne) {
  KorvoLog::Init();
  for (int i = 0; i < 3; ++i) LogEvent("evt", i);
  EXPECT_EQ(KorvoLog::Instance()->pendingRequests.size(), 3u);
  EXPECT_EQ(http.Unanswered().size(), 1u);  // the session start alone

  AnswerAll(kSessionOk);
  KorvoLog& log = *KorvoLog::Instance();
  EXPECT_EQ(*log.sessionId, "s-1");
  EXPECT_EQ(Preferences::GetString(KorvoLog::CONFIG_ID), "cfg-7");
  EXPECT_EQ(ServerConfig::CONFIG->testInt, 99);
  // The same text read as a record of the caller's.
  EXPECT_EQ(KorvoSdk::GetData(UserInfo()).rank, 0);
  log.data = R"({"id":"u","rank":4})";
  EXPECT_EQ(KorvoSdk::GetData(UserInfo()).rank, 4);
  log.data = "not json";
  TestSupport::ExpectLogError("", 0);
  EXPECT_EQ(KorvoSdk::GetData(UserInfo{"d", 9, {}, {}}).id, "d");
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(http.Unanswered().size(), 1u) << i;
    EXPECT_TRUE(Contains(UnansweredUrls()[0], "/evt?n=_i" + std::to_string(i)));
    AnswerAll(R"({"status":0})");
  }
  EXPECT_TRUE(log.pendingRequests.empty());

  // In session an event goes out directly.
  LogEvent("direct", 9);
  EXPECT_EQ(http.Unanswered().size(), 1u);
  // The stored install date is sent with the next session start.
  KorvoLog::Init();
  Frame();
  EXPECT_TRUE(
      Contains(http.History().back().request.url, "&dateInstall=2026-01-02&configId=cfg-7"));
}

TEST_F(KorvoLogTest, SessionAnswersDecideWhatHappensNext) {
  // 3: a session and its data, but logging stays off and the queue stays.
  KorvoLog::Init();
  LogEvent("evt", 1);
  AnswerAll(R"({"status":3,"sessionId":"s","configId":"c","data":""})");
  EXPECT_TRUE(KorvoLog::Instance()->disableLog);
  EXPECT_EQ(KorvoLog::Instance()->pendingRequests.size(), 1u);
  LogEvent("evt", 2);
  EXPECT_TRUE(http.Unanswered().empty());

  // 2: off, and no session.
  KorvoLog::Init();
  Frame();
  AnswerAll(R"({"status":2})");
  EXPECT_TRUE(KorvoLog::Instance()->disableLog);
  EXPECT_FALSE(KorvoLog::Instance()->sessionId);
}

TEST_F(KorvoLogTest, RetriesASessionStartAfterThirtySecondsOfGameTime) {
  KorvoLog::Init();
  for (const char* answer : {R"({"status":7})", R"({"status":-1})", "not json"}) {
    if (std::string(answer) == "not json") TestSupport::ExpectLogError("parse");
    AnswerAll(answer);
    EXPECT_TRUE(http.Unanswered().empty());
    Run(29.5f);
    EXPECT_TRUE(http.Unanswered().empty()) << answer;
    Run(1);
    EXPECT_EQ(http.Unanswered().size(), 1u) << answer;
  }
  // A failed transport waits the same, and a time scale of 0 holds the wait.
  FailAll();
  Time::SetTimeScale(0);
  Run(60);
  EXPECT_TRUE(http.Unanswered().empty());
  Time::SetTimeScale(1);
  Run(30.5f);
  EXPECT_EQ(http.Unanswered().size(), 1u);
}

TEST_F(KorvoLogTest, FollowsRedirectsToHttpsAddressesOnly) {
  KorvoLog::Init();
  AnswerAll(R"({"status":1,"baseUrl":"https://other.test:9000/log/v3"})");
  ASSERT_EQ(http.Unanswered().size(), 1u);
  EXPECT_TRUE(Contains(UnansweredUrls()[0], "https://other.test:9000/log/v3/session_start/"));

  // A plain or malformed address is not taken: the start waits its 30 seconds instead.
  AnswerAll(R"({"status":1,"baseUrl":"http://evil.test/log"})");
  EXPECT_TRUE(http.Unanswered().empty());
  EXPECT_EQ(KorvoLog::Instance()->baseUrl, "https://other.test:9000/log/v3");
  Run(30.5f);
  ASSERT_EQ(http.Unanswered().size(), 1u);

  // A cycle of redirects falls back to the slow retry after a few rounds.
  for (int i = 0; i < KorvoLog::MAX_REDIRECTS; ++i) {
    AnswerAll(R"({"status":1,"baseUrl":"https://loop.test/log"})");
    ASSERT_EQ(http.Unanswered().size(), 1u) << i;
  }
  AnswerAll(R"({"status":1,"baseUrl":"https://loop.test/log"})");
  EXPECT_TRUE(http.Unanswered().empty());
  Run(30.5f);
  EXPECT_EQ(http.Unanswered().size(), 1u);
}

TEST_F(KorvoLogTest, AFailedDirectLogIsRetriedFiveTimesThenDropped) {
  KorvoLog::Init();
  AnswerAll(kSessionOk);
  LogEvent("lost", 1);
  LogEvent("next", 2);
  // Both go out directly; the first fails and joins the queue with one try counted, and the
  // queue sends it again at once.
  auto sent = http.Unanswered();
  ASSERT_EQ(sent.size(), 2u);
  http.Respond(sent[1].id, {200, R"({"status":0})", {}, 0});
  http.Fail(sent[0].id);
  http.Poll();
  KorvoLog& log = *KorvoLog::Instance();
  for (int retry = 1; retry <= KorvoLog::MAX_LOG_RETRIES; ++retry) {
    auto urls = UnansweredUrls();
    ASSERT_EQ(urls.size(), 1u) << retry;
    EXPECT_TRUE(Contains(urls[0], "/lost?")) << retry;
    EXPECT_TRUE(log.processPending);
    FailAll();
    Run(4.8f);
    EXPECT_TRUE(http.Unanswered().empty()) << retry;
    Run(0.5f);
  }
  // Five failures from the queue: the entry is gone and nothing more is tried.
  EXPECT_TRUE(log.pendingRequests.empty());
  EXPECT_FALSE(log.processPending);
  Run(10);
  EXPECT_TRUE(http.Unanswered().empty());
}

TEST_F(KorvoLogTest, BadPairsAndMissingAnswersAreReportedNotSent) {
  KorvoLog::Init();
  AnswerAll(kSessionOk);
  TestSupport::ExpectLogError("KorvoLog Log error: ");
  KorvoLog::Log("evt", {Value::From("k"), Value()});
  EXPECT_TRUE(http.Unanswered().empty());
  EXPECT_TRUE(KorvoLog::Instance()->pendingRequests.empty());

  std::vector<std::string> answers;
  KorvoLog::ValidateIAP([&](const Response* r) { answers.push_back(r->message); },
                        {Value::From("revenue"), Value::From(1.99)});
  FailAll();
  EXPECT_EQ(answers, std::vector<std::string>{"Api error"});

  // A completion that throws is logged once and not run again with no answer.
  int runs = 0;
  KorvoLog::ValidateIAP(
      [&](const Response*) {
        ++runs;
        throw std::runtime_error("handler broke");
      },
      {});
  TestSupport::ExpectLogError("handler broke");
  AnswerAll(R"({"status":0})");
  EXPECT_EQ(runs, 1);
}

TEST_F(KorvoLogTest, PropertiesNeedASessionAndKeys) {
  KorvoLog::Init();
  std::vector<std::string> messages;
  KorvoLog::GetProperties(
      [&](const GetPropertiesResponse<std::string>* r) { messages.push_back(r->message); },
      {"coins"});
  EXPECT_EQ(messages, std::vector<std::string>{"Session null. Call Start first"});
  AnswerAll(kSessionOk);
  KorvoLog::GetProperties([&](const GetPropertiesResponse<std::string>*) { FAIL(); }, {});
  EXPECT_TRUE(http.Unanswered().empty());
  std::string data;
  KorvoLog::GetProperties(
      [&](const GetPropertiesResponse<std::string>* r) { data = r ? r->clientData : "none"; },
      {"coins", "gems"});
  EXPECT_TRUE(Contains(UnansweredUrls()[0], "/get/app-token/"));
  EXPECT_TRUE(Contains(UnansweredUrls()[0], "?keys=_Scoins;gems"));
  AnswerAll(R"({"status":0,"clientData":{"coins":"12"}})");
  EXPECT_EQ(data, R"({"coins":"12"})");

  KorvoLog::SetProperties({Value::From("coins"), Value::From(12)});
  EXPECT_TRUE(Contains(UnansweredUrls()[0], "/set/app-token/"));
  EXPECT_THROW(KorvoLog::SetProperties({Value::From("odd")}), std::invalid_argument);
}

TEST_F(KorvoLogTest, WithoutAHostNothingLeavesTheMachine) {
  config->logHost.clear();
  KorvoLog::Init();
  LogEvent("evt", 1);
  Run(60);
  EXPECT_TRUE(http.History().empty());
  EXPECT_TRUE(KorvoLog::Instance()->pendingRequests.empty());
  std::vector<int> statuses;
  KorvoLog::ValidateIAP([&](const Response* r) { statuses.push_back(r->status); }, {});
  EXPECT_EQ(statuses, std::vector<int>{1});
}

TEST_F(KorvoLogTest, VersionCodes) {
  struct Case {
    const char* name;
    int abTest;
    int code;
    bool error;
  } cases[] = {{"1.5", -1, 5, false},  {"3.5", -1, 5, false}, {"1.2.3", -1, 2, false},
               {"2.3.4", -1, 1, true}, {"1", -1, 1, true},    {"1.5", 2, 5002, false},
               {"1.x", -1, 1, true}};
  for (const Case& c : cases) {
    AppUtils::SetVersionName(c.name);
    KorvoSdk::abTestId = c.abTest;
    if (c.error) TestSupport::ExpectLogError("");
    EXPECT_EQ(KorvoLog::GetAppVersion(), c.code) << c.name;
  }
  // The SDK's own code is cached after the first good answer.
  AppUtils::SetVersionName("1.5");
  KorvoSdk::abTestId = 3;
  EXPECT_EQ(AppUtils::GetAppVersion(), 5003);
  KorvoSdk::abTestId = 4;
  EXPECT_EQ(AppUtils::GetAppVersion(), 5003);
}

}  // namespace
}  // namespace SdkTesting

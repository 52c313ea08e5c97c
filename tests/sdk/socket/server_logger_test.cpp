// The SDK's socket session client against the real server on loopback: the session start with
// the stored token, play sessions on pause, events as log messages, queries and their answers.

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "sdk/app_utils.h"
#include "sdk/log/remote_pref.h"
#include "sdk/sdk_fixture.h"
#include "sdk/socket/server_logger.h"
#include "socket_peer.h"
#include "support/facility.h"

namespace SocketTesting {
namespace {

using namespace Korvo;
using Engine::Value;
using nlohmann::json;

class ServerLoggerTest : public SdkTesting::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    if (std::string missing = SocketPeer::Missing(); !missing.empty())
      MIROU_SKIP_WITHOUT("the socket peer: " + missing);
  }
  // The address and properties are set before the frame runs, because the component starts within
  // that frame and would otherwise begin without them.
  ServerLogger& Start(int port) {
    ServerLogger& s = Engine::SceneObject::Create("server").AddComponent<ServerLogger>();
    s.serverAddress = "ws://127.0.0.1:" + std::to_string(port) + "/socket.io/";
    s.userProperties = {"level"};
    Frame(0.02f);
    return s;
  }
  // When no line came, this gives a null json instead of reading an empty optional, so comparing
  // it with a real value fails as an ordinary expectation.
  static json Args(const std::optional<std::string>& line) {
    return line ? json::parse(*line)["args"][0] : json();
  }
};

TEST_F(ServerLoggerTest, TheSessionStartsWithTheStoredTokenAndReportsPlay) {
  SocketPeer peer;
  ASSERT_TRUE(peer.Running());
  std::vector<std::string> lines;
  // Added before the client starts, so that whatever is logged about the server's answer is among
  // the lines searched for the token below.
  Engine::Log::AddSink([&](const Engine::LogEntry& e) { lines.push_back(e.message); });
  ServerLogger& s = Start(peer.Port());
  EXPECT_EQ(ServerLogger::Instance(), &s);
  EXPECT_EQ(RemotePref::Instance().LaunchCount, 1);

  json start = Args(peer.WaitFor(Seen("init_session")));
  EXPECT_TRUE(start["accessToken"].is_null());
  EXPECT_EQ(start["platform"], 4);
  EXPECT_EQ(start["launchCount"], 1);
  EXPECT_EQ(start["properties"], json::array({"level"}));
  EXPECT_EQ(start["packageName"], AppUtils::Identifier());
  EXPECT_FALSE(start["timeZone"].get<std::string>().empty());
  EXPECT_FALSE(start["advertId"].get<std::string>().empty());

  // The answer's token and record are kept; the log line does not show the token.
  ASSERT_TRUE(Until([] { return RemotePref::Instance().AccessToken.has_value(); }));
  // The token comes with the server's answer, some frames after the request; the assertion before
  // this keeps an empty optional from being read.
  EXPECT_EQ(*RemotePref::Instance().AccessToken, "token-1");
  // The default of 0 differs from the expected 12, so a record that was not kept cannot pass.
  EXPECT_EQ(RemotePref::Instance().UserInfo->GetIntProperty("level", 0), 12);
  for (const std::string& l : lines) EXPECT_EQ(l.find("token-1"), std::string::npos) << l;

  // Two pauses: growing time, the same actions; the answer's id is taken.
  std::vector<int> actions{7, 8};
  // The list is handed over by pointer. Neither the null pointer in the next call nor the first
  // pause empties it, so both reports carry 7 and 8.
  s.AddGameSession(&actions);
  s.AddGameSession(nullptr);
  s.OnPause(true);
  // Half a second of game time separates the pauses. The second sessionTime must be the larger
  // one, so the time keeps adding up and does not restart at a pause.
  Frame(0.5f);
  s.OnPause(true);
  // WaitFor removes the line it returns, so two identical calls give the first and then the second
  // report.
  json first = Args(peer.WaitFor(Seen("game_session")));
  json second = Args(peer.WaitFor(Seen("game_session")));
  EXPECT_LT(first["sessionTime"].get<double>(), second["sessionTime"].get<double>());
  EXPECT_EQ(first["actions"], json::array({7, 8}));
  EXPECT_EQ(second["actions"], json::array({7, 8}));
  ASSERT_TRUE(Until([&] { return s.sessionId == "s-1"; }));

  // A cut line: the session starts again with the token the server gave.
  s.GetSocketManager()->GetSocket().Emit("drop", {});
  // The first init_session line was taken at the start, so this one can only come from the new
  // session.
  json again = Args(peer.WaitFor(Seen("init_session")));
  EXPECT_EQ(again["accessToken"], "token-1");
}

TEST_F(ServerLoggerTest, EventsTravelAsTextPairsAndQueriesRaiseTheirAnswers) {
  SocketPeer peer;
  ASSERT_TRUE(peer.Running());
  ServerLogger& s = Start(peer.Port());
  ASSERT_TRUE(peer.WaitFor(Seen("init_session")));

  // Neither this call nor the next, whose key has no value, may send anything: a line from them
  // would arrive first and be taken by the check for "tap".
  s.Log("nothing", {});
  s.Log("odd", {Value::From("a")});
  // Keys and values alternate: a gets 1, sent as the text "1", and b is left out because its value
  // is empty. The event's name travels as one more pair.
  s.Log("tap", {Value::From("a"), Value::From(1), Value::From("b"), Value()});
  EXPECT_EQ(Args(peer.WaitFor(Seen("log"))), json({{"a", "1"}, {"event", "tap"}}));
  s.LogIAP("gems", 2.5, "EUR", "receipt-1", {});
  EXPECT_EQ(Args(peer.WaitFor(Seen("log"))), json({{"product_id", "gems"},
                                                   {"receipt", "receipt-1"},
                                                   {"revenue", "2.5"},
                                                   {"currency", "EUR"},
                                                   {"event", "in_app_purchase"}}));
  // A repeated key is refused with an exception, unlike the odd list above, which Log drops
  // quietly.
  EXPECT_THROW(s.Log("twice", {Value::From("a"), Value::From(1), Value::From("a"), Value::From(2)}),
               std::invalid_argument);
  // The same odd list that Log ignores is an error here.
  EXPECT_THROW(s.UpdateProperty({Value::From("a")}), std::invalid_argument);
  s.UpdateProperty({Value::From("coins"), Value::From(1500)});
  EXPECT_EQ(Args(peer.WaitFor(Seen("update_property")))["keyValues"], json({{"coins", "1500"}}));

  std::vector<std::string> users;
  // This adds up the rows of the boards, not the answers, so waiting for 1 means a single row in
  // all.
  int boards = 0;
  s.OnUserInfo.Add([&](std::shared_ptr<Message::SCUserInfo> m) { users.push_back(m->userId); });
  s.OnLeaderBoard.Add([&](std::shared_ptr<Message::SCLeaderBoard> m) {
    boards += static_cast<int>(m->userInfos.size());
  });
  s.GetUserInfo(std::string("u9"), {"level"});
  s.GetLeaderBoard(3, 0, 10, {});
  ASSERT_TRUE(Until([&] { return !users.empty() && boards == 1; }));
  EXPECT_EQ(users, (std::vector<std::string>{"u9"}));
  // Until runs frames without reading the peer's output, so the request's line is still there to
  // take after its answer has come. The 10 is the third argument of GetLeaderBoard.
  EXPECT_EQ(Args(peer.WaitFor(Seen("leader_board")))["to"], 10);
}

}  // namespace
}  // namespace SocketTesting

// The facade's socket-session queries: each callback hears its own answer once.

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "sdk/korvo_sdk.h"
#include "sdk/socket/server_logger.h"
#include "sdk/socket_queries.h"
#include "sdk_fixture.h"

namespace SdkTesting {
namespace {

using SocketQueriesTest = SdkTest;

std::shared_ptr<Message::SCUserInfo> User(const std::string& id) {
  auto answer = std::make_shared<Message::SCUserInfo>();
  answer->userId = id;
  return answer;
}

template <class T>
std::shared_ptr<T> Board(int id) {
  auto answer = std::make_shared<T>();
  answer->leaderBoardId = id;
  return answer;
}

TEST_F(SocketQueriesTest, EachCallbackHearsItsOwnAnswerOnce) {
  std::vector<std::string> heard;
  // The inner lambda takes any answer type, so one helper serves all queries. It copies who, since
  // that parameter may be gone when the callback runs, and refers to heard, which outlives it.
  auto hear = [&](const std::string& who) {
    return
        [&heard, who](auto answer) { heard.push_back(who + ":" + (answer ? "answer" : "none")); };
  };
  // Before the start-up a query is answered with none at once.
  KorvoSdk::GetMyUserInfo({"name"}, hear("early"));
  // No frame has run since the query, so the callback was called inside it.
  EXPECT_EQ(heard, std::vector<std::string>{"early:none"});
  heard.clear();

  // Set by hand in place of the real start-up, so that the queries below are accepted.
  KorvoSdk::isInitialized = true;
  SceneObject& o = SceneObject::Create("ServerLogger");
  ServerLogger& client = o.AddComponent<ServerLogger>();
  // Turned off before the first frame starts the component, so nothing connects and the answers
  // come only from the Receive calls below.
  client.autoConnect = false;
  Frame();

  // This callback reads the answer without a null check, so it relies on a real answer coming.
  KorvoSdk::GetUserInfo(std::string("friend"), {"name"},
                        [&](auto a) { heard.push_back("friend:" + a->userId); });
  KorvoSdk::GetMyUserInfo({"name"}, [&](auto a) { heard.push_back("me:" + a->userId); });
  KorvoSdk::GetTopRank(3, 10, {},
                       [&](auto a) { heard.push_back("top" + std::to_string(a->leaderBoardId)); });
  KorvoSdk::GetTopRank(5, 10, {},
                       [&](auto a) { heard.push_back("top" + std::to_string(a->leaderBoardId)); });
  KorvoSdk::GetMyRank(5, {},
                      [&](auto a) { heard.push_back("rank" + std::to_string(a->leaderBoardId)); });

  // The answers come in another order than the questions: the own record before the friend's,
  // board 5 before board 3. Pairing them by order would mix them up, so they have to be matched by
  // id.
  client.ReceiveUserInfo(User("p-123"));  // the player's own record
  client.ReceiveUserInfo(User("friend"));
  client.ReceiveUserInfo(User("friend"));  // answers nobody any more
  client.ReceiveLeaderBoard(Board<Message::SCLeaderBoard>(5));
  client.ReceiveLeaderBoard(Board<Message::SCLeaderBoard>(3));
  client.ReceiveMyRank(Board<Message::SCMyRank>(5));
  // The query for rank 5 was used up by the answer before, so this one reaches nobody.
  client.ReceiveMyRank(Board<Message::SCMyRank>(5));
  // Seven answers were received and five are heard, in the order of arrival; the second "friend"
  // and the second rank 5 leave no entry.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"me:p-123", "friend:friend", "top5", "top3", "rank5"}));

  // A newer client takes over: what the older one still hears answers none of its queries.
  heard.clear();
  // The older client stays alive and can still receive, but after the next frame the facade puts
  // its queries to this one.
  ServerLogger& newer = SceneObject::Create("Newer").AddComponent<ServerLogger>();
  newer.autoConnect = false;
  Frame();
  KorvoSdk::GetTopRank(7, 10, {},
                       [&](auto a) { heard.push_back("top" + std::to_string(a->leaderBoardId)); });
  // The board's id matches the open query, so only the client it came through can be the reason
  // that it is ignored.
  client.ReceiveLeaderBoard(Board<Message::SCLeaderBoard>(7));
  EXPECT_TRUE(heard.empty());
  // The query is still open after the older client's answer and is met by the same board from the
  // newer one.
  newer.ReceiveLeaderBoard(Board<Message::SCLeaderBoard>(7));
  EXPECT_EQ(heard, std::vector<std::string>{"top7"});
}

}  // namespace
}  // namespace SdkTesting

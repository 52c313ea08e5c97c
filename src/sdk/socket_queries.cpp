#include "sdk/socket_queries.h"

#include <deque>

#include "sdk/korvo_sdk.h"
#include "sdk/socket/server_logger.h"

using namespace Engine;

namespace Korvo::KorvoSdk {

namespace {

template <class Answer>
struct Waiting {
  std::optional<int> board;           // leaderboard queries
  std::optional<std::string> userId;  // player queries; none: the player's own
  std::function<void(std::shared_ptr<Answer>)> callback;
};

struct Queries {
  Ref<ServerLogger> listening;  // the client whose answers are routed
  std::deque<Waiting<Message::SCUserInfo>> users;
  std::deque<Waiting<Message::SCLeaderBoard>> boards;
  std::deque<Waiting<Message::SCMyRank>> ranks;
};

Queries& State() {
  static auto* queries = new Queries();
  return *queries;
}

// Hands the answer to the first waiting query it matches, and forgets that query.
template <class Answer, class Match>
void Route(std::deque<Waiting<Answer>>& waiting, std::shared_ptr<Answer> answer, Match match) {
  for (auto it = waiting.begin(); it != waiting.end(); ++it) {
    if (!match(*it)) continue;
    auto callback = std::move(it->callback);
    waiting.erase(it);
    if (callback) callback(std::move(answer));
    return;
  }
}

void OnUser(std::shared_ptr<Message::SCUserInfo> answer) {
  auto& users = State().users;
  const std::string& id = answer ? answer->userId : std::string();
  // The player named in the answer first; else the oldest query for the player's own record.
  bool named = std::any_of(users.begin(), users.end(), [&](auto& w) { return w.userId == id; });
  Route(users, std::move(answer),
        [&](const auto& w) { return named ? w.userId == id : !w.userId.has_value(); });
}

void OnBoard(std::shared_ptr<Message::SCLeaderBoard> answer) {
  int board = answer ? answer->leaderBoardId : 0;
  Route(State().boards, std::move(answer), [&](const auto& w) { return w.board == board; });
}

void OnRank(std::shared_ptr<Message::SCMyRank> answer) {
  int board = answer ? answer->leaderBoardId : 0;
  Route(State().ranks, std::move(answer), [&](const auto& w) { return w.board == board; });
}

// Stops routing the answers of the client listened to, when it is still there.
void StopListening(Queries& q) {
  if (ServerLogger* old = q.listening.Get()) {
    old->OnUserInfo.Remove(&q);
    old->OnLeaderBoard.Remove(&q);
    old->OnMyRank.Remove(&q);
  }
}

// The live client, listened to once; null before the start-up or without one.
ServerLogger* Client() {
  if (!isInitialized) return nullptr;
  ServerLogger* client = ServerLogger::Instance();
  if (!client) return nullptr;
  Queries& q = State();
  if (q.listening.Get() != client) {
    // A new client: queries waiting on the old one will not be answered, and what the old one
    // may still hear is no answer to the new queries.
    StopListening(q);
    q.users.clear();
    q.boards.clear();
    q.ranks.clear();
    client->OnUserInfo.Add(&OnUser, &q);
    client->OnLeaderBoard.Add(&OnBoard, &q);
    client->OnMyRank.Add(&OnRank, &q);
    q.listening = client;
  }
  return client;
}

// The client; without one the callback hears none at once.
template <class Answer>
ServerLogger* ClientOrNone(const std::function<void(std::shared_ptr<Answer>)>& callback) {
  ServerLogger* client = Client();
  if (!client && callback) callback(nullptr);
  return client;
}

}  // namespace

void UpdateUserInfo(const KeyValues& keyValues) {
  if (ServerLogger* client = Client()) client->UpdateProperty(keyValues);
}

void GetUserInfo(const std::optional<std::string>& userId, const std::vector<std::string>& keys,
                 UserInfoCallback callback) {
  ServerLogger* client = ClientOrNone(callback);
  if (!client) return;
  State().users.push_back({std::nullopt, userId, std::move(callback)});
  client->GetUserInfo(userId, keys);
}

void GetMyUserInfo(const std::vector<std::string>& keys, UserInfoCallback callback) {
  GetUserInfo(std::nullopt, keys, std::move(callback));
}

void GetTopRank(int boardId, int numRow, const std::vector<std::string>& key,
                LeaderBoardCallback callback) {
  ServerLogger* client = ClientOrNone(callback);
  if (!client) return;
  State().boards.push_back({boardId, std::nullopt, std::move(callback)});
  client->GetLeaderBoard(boardId, 0, numRow, key);
}

void GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::vector<std::string>& key,
                     MyRankCallback callback) {
  ServerLogger* client = ClientOrNone(callback);
  if (!client) return;
  State().ranks.push_back({boardId, std::nullopt, std::move(callback)});
  client->GetMyRank(boardId, numAbove, numBelow, key);
}

void GetMyRank(int boardId, const std::vector<std::string>& key, MyRankCallback callback) {
  GetNearbyMyRank(boardId, 0, 0, key, std::move(callback));
}

void ResetQueries() {
  Queries& q = State();
  StopListening(q);
  q = Queries();
}

}  // namespace Korvo::KorvoSdk

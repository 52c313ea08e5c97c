#pragma once
// The facade's queries of the socket session: player properties, player records and ranks. Each
// callback hears the answer to its own query once: answers go to the oldest waiting query of
// their kind that they match (the same player, the same board).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/log/log_protocol.h"

namespace Korvo {

namespace Message {
struct SCUserInfo;
struct SCLeaderBoard;
struct SCMyRank;
}  // namespace Message

namespace KorvoSdk {

using UserInfoCallback = std::function<void(std::shared_ptr<Message::SCUserInfo>)>;
using LeaderBoardCallback = std::function<void(std::shared_ptr<Message::SCLeaderBoard>)>;
using MyRankCallback = std::function<void(std::shared_ptr<Message::SCMyRank>)>;

// Sends the pairs as the player's properties, once the SDK has started and a socket session
// client exists.
void UpdateUserInfo(const KeyValues& keyValues);
// Before the start-up, or without a socket session client, the callback hears none at once.
void GetUserInfo(const std::optional<std::string>& userId, const std::vector<std::string>& keys,
                 UserInfoCallback actionGetUserInfo);
void GetMyUserInfo(const std::vector<std::string>& keys, UserInfoCallback actionGetUserInfo);
void GetTopRank(int boardId, int numRow, const std::vector<std::string>& key,
                LeaderBoardCallback actionGetLeaderBoard);
void GetNearbyMyRank(int boardId, int numAbove, int numBelow, const std::vector<std::string>& key,
                     MyRankCallback actionGetMyRank);
void GetMyRank(int boardId, const std::vector<std::string>& key, MyRankCallback actionGetMyRank);

// Forgets the waiting queries (tests share one process).
void ResetQueries();

}  // namespace KorvoSdk
}  // namespace Korvo

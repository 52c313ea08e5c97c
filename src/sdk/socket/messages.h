/*
 * Declares the plain data that the socket session exchanges and the names of the events that carry
 * it. ServerLogger fills a CS record and sends it, and takes the SC records as the arguments of
 * its handlers. Each struct has a static Describe that lists its fields, so a field added here
 * also needs an entry there. Numbers and flags start at zero or false, which leaves no
 * uninitialised value in a record that was filled only in part.
 */
#pragma once
// The records of the socket session, each tied to its event by the attribute EventIO in its
// description; their JSON members are their field names. Client-to-server records start with CS.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "sdk/log/user_info.h"

namespace Korvo::Message {

// Event names of the socket session.
namespace Events {
inline constexpr const char* INIT_SESSION = "init_session";
// The one event without a record: ServerLogger::Log sends a map of texts under this name.
inline constexpr const char* LOG = "log";
inline constexpr const char* GAME_SESSION = "game_session";
inline constexpr const char* UPDATE_PROPERTY = "update_property";
inline constexpr const char* LEADER_BOARD = "leader_board";
inline constexpr const char* MY_RANK = "my_rank";
inline constexpr const char* FETCH_RANK = "fetch_rank";
inline constexpr const char* RANK_NOTIFY = "rank_notify";
inline constexpr const char* UPDATE_RANK = "update_rank";
inline constexpr const char* RANGE_BOARD = "range_board";
inline constexpr const char* USER_INFO = "user_info";
}  // namespace Events

struct CSInitSession {
  CSInitSession();  // fills the device's time zone and the app's identifier
  // Optional, so that having no token differs from having an empty one.
  std::optional<std::string> accessToken;
  int platform = 0;
  int version = 0;
  std::string timeZone;
  // Filled last: SendInitSession sets it in the attribution service's callback and sends the
  // record right after.
  std::string advertId;
  int remoteConfigId = 0;
  int launchCount = 0;
  std::string packageName;
  int appId = 0;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSInitSession>& type);
};

struct CSGameSession {
  // The sum of the frame times that ServerLogger has added up so far, not the time since the last
  // message.
  float sessionTime = 0;
  int launchCount = 0;
  std::string sessionId;
  std::vector<int> actions;
  static void Describe(Engine::TypeBuilder<CSGameSession>& type);
};

struct CSUpdateProperty {
  // A map holds a key once, so a key given twice reaches the server with its later value.
  std::map<std::string, std::string> keyValues;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSUpdateProperty>& type);
};

struct CSLeaderBoard {
  int leaderBoardId = 0;
  int from = 0;
  int to = 0;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSLeaderBoard>& type);
};

struct CSMyRank {
  int leaderBoardId = 0;
  int above = 0;
  int below = 0;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSMyRank>& type);
};

struct CSFetchRank {
  int leaderBoardId = 0;
  std::string userId;
  static void Describe(Engine::TypeBuilder<CSFetchRank>& type);
};

struct CSRangeBoard {
  int leaderBoardId = 0;
  double startScore = 0;
  // Both bounds are exclusive unless set: with 10 and 20 and the flags left false, scores of
  // exactly 10 and 20 are asked to be left out.
  bool startScoreInclusive = false;
  double endScore = 0;
  bool endScoreInclusive = false;
  int offset = 0;
  int count = 0;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSRangeBoard>& type);
};

struct CSUserInfo {
  // Left empty when the caller of GetUserInfo names no user.
  std::optional<std::string> userId;
  std::vector<std::string> properties;
  static void Describe(Engine::TypeBuilder<CSUserInfo>& type);
};

struct SCInitSession {
  std::optional<std::string> accessToken;
  // May be null; OnInitSession stores the pointer as it comes.
  std::shared_ptr<UserInfo> userInfo;
  static void Describe(Engine::TypeBuilder<SCInitSession>& type);
};

struct SCGameSession {
  // ServerLogger keeps this as its sessionId and sends it in later CSGameSession records.
  std::string id;
  static void Describe(Engine::TypeBuilder<SCGameSession>& type);
};

struct SCLeaderBoard {
  // The items are pointers, so a reader should be ready for a null one.
  std::vector<std::shared_ptr<UserInfo>> userInfos;
  int leaderBoardId = 0;
  static void Describe(Engine::TypeBuilder<SCLeaderBoard>& type);
};

struct SCMyRank {
  std::vector<std::shared_ptr<UserInfo>> userInfos;
  int leaderBoardId = 0;
  static void Describe(Engine::TypeBuilder<SCMyRank>& type);
};

struct SCRangeBoard {
  std::vector<std::shared_ptr<UserInfo>> userInfos;
  int leaderBoardId = 0;
  int offset = 0;
  int count = 0;
  static void Describe(Engine::TypeBuilder<SCRangeBoard>& type);
};

struct SCRankNotify {
  // Ranks are 64-bit here and in SCUpdateRank, while the rank arguments of the requests are int.
  std::int64_t rankBelowFrom = 0;
  std::int64_t rankBelowTo = 0;
  std::shared_ptr<UserInfo> below;
  std::shared_ptr<UserInfo> above;
  std::int64_t rankAboveFrom = 0;
  std::int64_t rankAboveTo = 0;
  int leaderBoardId = 0;
  static void Describe(Engine::TypeBuilder<SCRankNotify>& type);
};

struct SCUpdateRank {
  std::string id;
  std::int64_t rank = 0;
  std::int64_t total = 0;
  int leaderBoardId = 0;
  static void Describe(Engine::TypeBuilder<SCUpdateRank>& type);
};

struct SCUserInfo {
  std::shared_ptr<UserInfo> userInfo;
  std::string userId;
  static void Describe(Engine::TypeBuilder<SCUserInfo>& type);
};

// Describes the records above; the socket module's RegisterTypes calls it.
void RegisterMessages();

}  // namespace Korvo::Message

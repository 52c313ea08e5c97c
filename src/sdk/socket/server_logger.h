#pragma once
// The SDK's client of the socket session: it identifies the player when the socket connects,
// reports the play session when the app is paused, sends events as "log" messages, stores player
// properties and asks for leaderboards and players. It keeps its access token, launch count and
// the player's record in the encrypted preference record, and is also one of the SDK's loggers.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "sdk/log/korvo_logger.h"
#include "sdk/socket/messages.h"
#include "sdk/socket/socket_connection.h"

namespace Korvo {

struct EventCache {
  std::string eventName;
  KeyValues parameters;
};

class ServerLogger : public SocketConnection, public ILogger {
 public:
  // The live client, or null.
  static ServerLogger* Instance();
  // Logs "Init ServerLogger"; the live client then sends app id -1 and the current version code.
  static void Init();
  // The version code of the app's version name; a name that does not fit throws.
  static int GetAppVersion();

  std::vector<int> sessionActions;
  float sessionTime = 0;
  std::string sessionId;
  int appVersion = 1;
  int appId = 1;
  std::vector<std::string> userProperties;
  // Events to send again once a game session is answered; nothing fills it on its own.
  std::vector<EventCache> listEventLogOffline;

  Engine::Event<std::shared_ptr<Message::SCLeaderBoard>> OnLeaderBoard;
  Engine::Event<std::shared_ptr<Message::SCMyRank>> OnMyRank;
  Engine::Event<std::shared_ptr<Message::SCRangeBoard>> OnRangeBoard;
  Engine::Event<std::shared_ptr<Message::SCRankNotify>> OnRankNotify;
  Engine::Event<std::shared_ptr<Message::SCUpdateRank>> OnUpdateRank;
  Engine::Event<std::shared_ptr<Message::SCUserInfo>> OnUserInfo;

  // Appends action codes to the play session; none adds nothing.
  void AddGameSession(const std::vector<int>* actions);

  // An event with its pairs as one "log" message of texts; nothing without pairs, or with an
  // odd number of items. A key given twice throws std::invalid_argument.
  void Log(const std::string& eventName, const KeyValues& parameters) override;
  void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                    const KeyValues& otherParameters) override;
  void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
              const std::string& receipt, const KeyValues& otherParameters) override;

  // Pairs as texts; none or no pairs send nothing, an odd count or a missing item throws.
  void UpdateProperty(const KeyValues& keyValues);
  void UpdateProperty(const std::vector<std::string>& properties, const KeyValues& keyValues);
  void GetLeaderBoard(int leaderBoardId, int from, int to,
                      const std::vector<std::string>& properties);
  void GetMyRank(int leaderBoardId, int above, int below,
                 const std::vector<std::string>& properties);
  void FetchRank(int leaderBoardId, const std::string& userId);
  void GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive,
                     double endScore, bool endScoreInclusive, int offset, int count,
                     const std::vector<std::string>& properties);
  // No user id asks for the player's own record.
  void GetUserInfo(const std::optional<std::string>& userId,
                   const std::vector<std::string>& properties);

  // Answers, bound by their message types.
  void OnInitSession(std::shared_ptr<Message::SCInitSession> answer);
  void OnGameSession(std::shared_ptr<Message::SCGameSession> answer);
  void ReceiveLeaderBoard(std::shared_ptr<Message::SCLeaderBoard> answer);
  void ReceiveMyRank(std::shared_ptr<Message::SCMyRank> answer);
  void ReceiveRankNotify(std::shared_ptr<Message::SCRankNotify> answer);
  void ReceiveUpdateRank(std::shared_ptr<Message::SCUpdateRank> answer);
  void ReceiveRangeBoard(std::shared_ptr<Message::SCRangeBoard> answer);
  void ReceiveUserInfo(std::shared_ptr<Message::SCUserInfo> answer);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<ServerLogger>& type);

 protected:
  void OnServerConnect(Socket& socket, const SocketPacket& packet,
                       const SocketArguments& args) override;
  void OnReconnect(Socket& socket, const SocketPacket& packet,
                   const SocketArguments& args) override;

 private:
  void SendInitSession();
  void SendGameSession();
};

}  // namespace Korvo

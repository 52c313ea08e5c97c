/*
 * Reports the game's session, events, purchases and properties to the server over the socket, and
 * asks it for ranks and user data. Both a first connection and a reconnection send the init
 * record; the server's answer updates the saved preferences. A game session answer supplies the
 * session id and sets off the replay of the events kept in listEventLogOffline. Requests return at
 * once, and their answers come later through the Receive methods, which pass them to the matching
 * event. One live logger is reachable through Instance(), from its OnCreate to its OnDestroy.
 */
#include "sdk/socket/server_logger.h"

#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"
#include "framework/tools/json_serializer.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_sdk.h"
#include "sdk/log/log_protocol.h"
#include "sdk/log/remote_pref.h"
#include "sdk/services/attribution_service.h"
#include "sdk/services/services.h"

namespace Korvo {

using namespace Message;

namespace {

// Set by OnCreate and emptied by OnDestroy, so Instance() gives null outside that span and callers
// have to check.
Engine::Ref<ServerLogger> instance;

template <class T>
std::string JsonOf(const std::shared_ptr<T>& record) {
  // Answers may be null and are still logged, as the text "null".
  if (!record) return "null";
  return Lumora::JsonSerializer().Serialize(Engine::Value::From(record), Engine::TypeOf<T>(), -1);
}

// Pairs of a flat list as texts. Odd lists and missing items are the caller's error.
std::map<std::string, std::string> TextPairs(const KeyValues& keyValues) {
  // The even count is also what keeps the read of item i + 1 inside the list.
  if (keyValues.size() % 2 != 0) throw std::invalid_argument("the pairs have an odd count");
  std::map<std::string, std::string> pairs;
  for (std::size_t i = 0; i < keyValues.size(); i += 2) {
    if (keyValues[i].IsNull() || keyValues[i + 1].IsNull())
      throw std::invalid_argument("a pair has a missing key or value");
    // A repeated key keeps its last value here, whereas Log() throws for one.
    pairs[keyValues[i].ToString()] = keyValues[i + 1].ToString();
  }
  return pairs;
}

// An answer to a query goes to its listeners, then to the log.
template <class T>
void Answer(const Engine::Event<std::shared_ptr<T>>& event, const char* prefix,
            const std::shared_ptr<T>& answer) {
  // Listeners get a null answer too and must check for it. The log line is written after they have
  // run, so a change they make to the record shows in it.
  event.Invoke(answer);
  Engine::Log::Info(prefix + JsonOf(answer));
}

// The first list is taken by value, so the caller's own list is not changed by the appending.
KeyValues Joined(KeyValues own, const KeyValues& other) {
  own.insert(own.end(), other.begin(), other.end());
  return own;
}

}  // namespace

ServerLogger* ServerLogger::Instance() { return instance.Get(); }

void ServerLogger::Init() {
  Engine::Log::Info("Init ServerLogger");
  // Without a live logger only the log line above is written, so this has to run after OnCreate to
  // have an effect.
  if (ServerLogger* live = Instance()) {
    live->appId = -1;
    live->appVersion = GetAppVersion();
  }
}

int ServerLogger::GetAppVersion() {
  // The result depends on abTestId at the moment of the call. Init stores it in appVersion, which
  // a later change of the id does not reach by itself.
  return AppUtils::VersionCode(AppUtils::VersionName(), KorvoSdk::abTestId);
}

void ServerLogger::OnCreate() {
  SocketConnection::OnCreate();
  instance = this;
}

void ServerLogger::OnStart() {
  SocketConnection::OnStart();
  // Counted once per start and saved at once, so the count survives a crash later in the session.
  // Both session records send it.
  RemotePref::Instance().LaunchCount += 1;
  RemotePref::Save();
}

void ServerLogger::OnUpdate() {
  SocketConnection::OnUpdate();
  sessionTime += Engine::Time::DeltaTime();
}

void ServerLogger::OnPause(bool paused) {
  if (paused) SendGameSession();
}

void ServerLogger::OnDestroy() {
  // If a second logger was created before this one goes, instance already points to the second and
  // must stay.
  if (instance.Get() == this) instance = nullptr;
  SocketConnection::OnDestroy();
}

void ServerLogger::OnServerConnect(Socket& socket, const SocketPacket& packet,
                                   const SocketArguments& args) {
  SocketConnection::OnServerConnect(socket, packet, args);
  SendInitSession();
}

void ServerLogger::OnReconnect(Socket& socket, const SocketPacket& packet,
                               const SocketArguments& args) {
  SocketConnection::OnReconnect(socket, packet, args);
  SendInitSession();
}

// Everything but the advertising id is read now, so the record shows the state at connection time
// even if the callback comes much later.
void ServerLogger::SendInitSession() {
  auto message = std::make_shared<CSInitSession>();
  RemotePref& pref = RemotePref::Instance();
  message->appId = appId;
  message->accessToken = pref.AccessToken;
  message->platform = 4;
  message->properties = userProperties;
  message->version = appVersion;
  message->launchCount = pref.LaunchCount;
  message->remoteConfigId = pref.RemoteConfigId;
  // The start goes out when the attribution service names the device, whenever that is.
  Engine::Ref<ServerLogger> self = this;
  // The callback keeps the record alive through its shared pointer, but the logger may be gone by
  // then, hence the test of self.
  Services::Attribution().GetAdvertisingId([self, message](const std::string& id) {
    if (!self) return;
    message->advertId = id;
    self->Send(Engine::Value::From(message));
  });
}

// Sends running totals and resets nothing. Pauses at 60 and at 150 seconds of play report 60 and
// 150, not 60 and 90.
void ServerLogger::SendGameSession() {
  auto message = std::make_shared<CSGameSession>();
  message->sessionTime = sessionTime;
  message->launchCount = RemotePref::Instance().LaunchCount;
  message->sessionId = sessionId;
  message->actions = sessionActions;
  Send(Engine::Value::From(message));
}

void ServerLogger::AddGameSession(const std::vector<int>* actions) {
  // A null list is accepted and adds nothing; repeated actions are kept.
  if (actions) sessionActions.insert(sessionActions.end(), actions->begin(), actions->end());
}

// Turns the flat list into a map of texts. It returns without sending when there is no socket
// manager or the list is empty or odd, and leaves out a pair with a null part: "level", 3, "mode",
// null sends level and the event name only.
void ServerLogger::Log(const std::string& eventName, const KeyValues& parameters) {
  if (!GetSocketManager() || parameters.empty() || parameters.size() % 2 != 0) return;
  std::map<std::string, std::string> map;
  for (std::size_t i = 0; i < parameters.size(); i += 2) {
    if (parameters[i].IsNull() || parameters[i + 1].IsNull()) continue;
    const std::string key = parameters[i].ToString();
    // emplace does not overwrite, so its false result reveals a repeated key.
    if (!map.emplace(key, parameters[i + 1].ToString()).second)
      throw std::invalid_argument("the key \"" + key + "\" is given twice");
  }
  // Written after the loop, so the event's name replaces a parameter that is also called "event".
  map["event"] = eventName;
  // A map has no event attribute as the message records do, so the event is named here.
  Send(Events::LOG, Engine::Value::From(map));
}

void ServerLogger::LogAdRevenue(const std::string& source, double revenue,
                                const std::string& currencyCode, const KeyValues& otherParameters) {
  using Engine::Value;
  // The extra pairs join the six fixed items in one list, so Log's rules cover them all. Three
  // extra items make nine, an odd count, and the whole event is not sent; an extra "revenue"
  // repeats a key and throws.
  Log("ad_revenue",
      Joined({Value::From("source"), Value::From(source), Value::From("revenue"),
              Value::From(revenue), Value::From("currency"), Value::From(currencyCode)},
             otherParameters));
}

void ServerLogger::LogIAP(const std::string& productId, double revenue,
                          const std::string& currencyCode, const std::string& receipt,
                          const KeyValues& otherParameters) {
  using Engine::Value;
  // The eight fixed items come first, and the extra pairs must not repeat product_id, receipt,
  // revenue or currency, or Log throws.
  Log("in_app_purchase",
      Joined({Value::From("product_id"), Value::From(productId), Value::From("receipt"),
              Value::From(receipt), Value::From("revenue"), Value::From(revenue),
              Value::From("currency"), Value::From(currencyCode)},
             otherParameters));
}

void ServerLogger::UpdateProperty(const KeyValues& keyValues) {
  if (keyValues.empty()) return;
  auto message = std::make_shared<CSUpdateProperty>();
  // Unlike Log, an odd list or a null item throws here, before anything is sent.
  message->keyValues = TextPairs(keyValues);
  Send(Engine::Value::From(message));
}

void ServerLogger::UpdateProperty(const std::vector<std::string>& properties,
                                  const KeyValues& keyValues) {
  // The pairs decide: with none given nothing is sent, even if properties has entries.
  if (keyValues.empty()) return;
  auto message = std::make_shared<CSUpdateProperty>();
  message->keyValues = TextPairs(keyValues);
  message->properties = properties;
  Send(Engine::Value::From(message));
}

// Only sends the request; the answer reaches ReceiveLeaderBoard later, so listeners should be
// added to OnLeaderBoard beforehand.
void ServerLogger::GetLeaderBoard(int leaderBoardId, int from, int to,
                                  const std::vector<std::string>& properties) {
  auto message = std::make_shared<CSLeaderBoard>();
  message->leaderBoardId = leaderBoardId;
  message->from = from;
  message->to = to;
  message->properties = properties;
  Send(Engine::Value::From(message));
}

void ServerLogger::GetMyRank(int leaderBoardId, int above, int below,
                             const std::vector<std::string>& properties) {
  auto message = std::make_shared<CSMyRank>();
  message->leaderBoardId = leaderBoardId;
  message->above = above;
  message->below = below;
  message->properties = properties;
  Send(Engine::Value::From(message));
}

// Has no Receive method of its own in this class, unlike the other queries.
void ServerLogger::FetchRank(int leaderBoardId, const std::string& userId) {
  auto message = std::make_shared<CSFetchRank>();
  message->leaderBoardId = leaderBoardId;
  message->userId = userId;
  Send(Engine::Value::From(message));
}

// The bounds and the page are passed on unchecked; their order and range are up to the caller.
void ServerLogger::GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive,
                                 double endScore, bool endScoreInclusive, int offset, int count,
                                 const std::vector<std::string>& properties) {
  auto message = std::make_shared<CSRangeBoard>();
  message->leaderBoardId = leaderBoardId;
  message->startScore = startScore;
  message->startScoreInclusive = startScoreInclusive;
  message->endScore = endScore;
  message->endScoreInclusive = endScoreInclusive;
  message->offset = offset;
  message->count = count;
  message->properties = properties;
  Send(Engine::Value::From(message));
}

void ServerLogger::GetUserInfo(const std::optional<std::string>& userId,
                               const std::vector<std::string>& properties) {
  auto message = std::make_shared<CSUserInfo>();
  // An empty optional is passed on as it is, not replaced by the current user's id.
  message->userId = userId;
  message->properties = properties;
  Send(Engine::Value::From(message));
}

void ServerLogger::OnInitSession(std::shared_ptr<SCInitSession> answer) {
  if (!answer) return;
  RemotePref& pref = RemotePref::Instance();
  // Overwrites the stored token even when the answer has none, so the next init record then goes
  // out without one.
  pref.AccessToken = answer->accessToken;
  pref.UserInfo = answer->userInfo;
  RemotePref::Save();
  // The JSON includes the access token, so it goes through MaskBody before it is logged.
  Engine::Log::Info("OnInitSession: " + LogProtocol::MaskBody(JsonOf(answer)));
}

void ServerLogger::OnGameSession(std::shared_ptr<SCGameSession> answer) {
  if (!answer) return;
  Engine::Log::Info("ServerLogger: OnGameSession, sessionId=" + LogProtocol::Mask(answer->id));
  // Stored before the replay, and used by the next SendGameSession.
  sessionId = answer->id;
  // A copy: logging may change the list.
  const std::vector<EventCache> replay = listEventLogOffline;
  for (const EventCache& e : replay) Log(e.eventName, e.parameters);
}

void ServerLogger::ReceiveLeaderBoard(std::shared_ptr<SCLeaderBoard> answer) {
  Answer(OnLeaderBoard, "ReceiveLeaderBoard: ", answer);
}

void ServerLogger::ReceiveMyRank(std::shared_ptr<SCMyRank> answer) {
  Answer(OnMyRank, "ReceiveMyRank: ", answer);
}

// Not the answer to a request of this class: the server sends it by itself, as it does the rank
// update below.
void ServerLogger::ReceiveRankNotify(std::shared_ptr<SCRankNotify> answer) {
  Answer(OnRankNotify, "ReceiveRankNotify: ", answer);
}

void ServerLogger::ReceiveUpdateRank(std::shared_ptr<SCUpdateRank> answer) {
  Answer(OnUpdateRank, "ReceiveUpdateRank: ", answer);
}

void ServerLogger::ReceiveRangeBoard(std::shared_ptr<SCRangeBoard> answer) {
  Answer(OnRangeBoard, "ReceiveRangeBoard: ", answer);
}

void ServerLogger::ReceiveUserInfo(std::shared_ptr<SCUserInfo> answer) {
  Answer(OnUserInfo, "ReceiveUserInfo: ", answer);
}

// The quoted names are what reflection finds, so a renamed method needs its text looked at too.
// sessionActions and listEventLogOffline are not listed and so are not part of this description.
void ServerLogger::Describe(Engine::TypeBuilder<ServerLogger>& type) {
  type.Base<SocketConnection>()
      .Constructor<>()
      .Field("userProperties", &ServerLogger::userProperties)
      .Field("sessionTime", &ServerLogger::sessionTime)
      .Field("sessionId", &ServerLogger::sessionId)
      .Field("appVersion", &ServerLogger::appVersion)
      .Field("appId", &ServerLogger::appId)
      .Method("OnInitSession", &ServerLogger::OnInitSession)
      .Method("OnGameSession", &ServerLogger::OnGameSession)
      .Method("ReceiveLeaderBoard", &ServerLogger::ReceiveLeaderBoard)
      .Method("ReceiveMyRank", &ServerLogger::ReceiveMyRank)
      .Method("ReceiveRankNotify", &ServerLogger::ReceiveRankNotify)
      .Method("ReceiveUpdateRank", &ServerLogger::ReceiveUpdateRank)
      .Method("ReceiveRangeBoard", &ServerLogger::ReceiveRangeBoard)
      .Method("ReceiveUserInfo", &ServerLogger::ReceiveUserInfo)
      .Event("OnLeaderBoard", &ServerLogger::OnLeaderBoard)
      .Event("OnMyRank", &ServerLogger::OnMyRank)
      .Event("OnRangeBoard", &ServerLogger::OnRangeBoard)
      .Event("OnRankNotify", &ServerLogger::OnRankNotify)
      .Event("OnUpdateRank", &ServerLogger::OnUpdateRank)
      .Event("OnUserInfo", &ServerLogger::OnUserInfo);
}

}  // namespace Korvo

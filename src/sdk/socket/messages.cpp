/*
 * Gives the reflection system a description of the socket records: a full type name, the event it
 * belongs to and its fields by name. The helper Message() writes the part common to the records,
 * and each Describe adds its own fields to the builder it returns. RegisterMessages() hands the
 * types to the registry. A request and its answer are separate types that share an event name,
 * such as CSMyRank and SCMyRank. The one record with values of its own at construction is
 * CSInitSession.
 */
#include "sdk/socket/messages.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/reflect/type_builder.h"
#include "sdk/app_utils.h"
#include "sdk/socket/socket_connection.h"

namespace Korvo::Message {

namespace {

// The standard name of the device's current time zone ("Europe/Rome").
std::string DeviceTimeZone() {
  // ICU returns a new object that the caller owns, so the unique_ptr deletes it.
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  if (zone) zone->getID(id);
  std::string out;
  id.toUTF8String(out);
  // A missing zone leaves the id empty, and both cases end as "UTC", so the record's timeZone is
  // not blank.
  return out.empty() ? "UTC" : out;
}

// Every message is a saved record named in the messages' namespace and tied to its event.
template <class T>
Engine::TypeBuilder<T>& Message(Engine::TypeBuilder<T>& type, const char* name, const char* event) {
  // The name "CSMyRank" becomes "com.korvo.sdk.message.CSMyRank". The event is stored as a
  // std::string rather than a pointer, and the default constructor is registered so that a record
  // can be made before its fields are filled. Returning the builder lets the callers chain their
  // fields.
  return type.Name(std::string("com.korvo.sdk.message.") + name)
      .Attr("Serializable")
      .Attr(EventIO, std::string(event))
      .template Constructor<>();
}

}  // namespace

// Runs for every default-made record, so the time zone is looked up anew each time. The other
// members keep the defaults from their declarations until the sender sets them.
CSInitSession::CSInitSession() : timeZone(DeviceTimeZone()), packageName(AppUtils::Identifier()) {}

// The quoted names are the JSON members, apart from the C++ members they point to. Renaming a C++
// member leaves the message as it is; changing the text changes what is sent.
void CSInitSession::Describe(Engine::TypeBuilder<CSInitSession>& type) {
  Message(type, "CSInitSession", Events::INIT_SESSION)
      .Field("accessToken", &CSInitSession::accessToken)
      .Field("platform", &CSInitSession::platform)
      .Field("version", &CSInitSession::version)
      .Field("timeZone", &CSInitSession::timeZone)
      .Field("advertId", &CSInitSession::advertId)
      .Field("remoteConfigId", &CSInitSession::remoteConfigId)
      .Field("launchCount", &CSInitSession::launchCount)
      .Field("packageName", &CSInitSession::packageName)
      .Field("appId", &CSInitSession::appId)
      .Field("properties", &CSInitSession::properties);
}

// Shares its event with SCGameSession, whose id comes back in this record's sessionId once
// ServerLogger has stored it.
void CSGameSession::Describe(Engine::TypeBuilder<CSGameSession>& type) {
  Message(type, "CSGameSession", Events::GAME_SESSION)
      .Field("sessionTime", &CSGameSession::sessionTime)
      .Field("launchCount", &CSGameSession::launchCount)
      .Field("sessionId", &CSGameSession::sessionId)
      .Field("actions", &CSGameSession::actions);
}

// No SC record here is tied to this event.
void CSUpdateProperty::Describe(Engine::TypeBuilder<CSUpdateProperty>& type) {
  Message(type, "CSUpdateProperty", Events::UPDATE_PROPERTY)
      .Field("keyValues", &CSUpdateProperty::keyValues)
      .Field("properties", &CSUpdateProperty::properties);
}

void CSLeaderBoard::Describe(Engine::TypeBuilder<CSLeaderBoard>& type) {
  Message(type, "CSLeaderBoard", Events::LEADER_BOARD)
      .Field("leaderBoardId", &CSLeaderBoard::leaderBoardId)
      .Field("from", &CSLeaderBoard::from)
      .Field("to", &CSLeaderBoard::to)
      .Field("properties", &CSLeaderBoard::properties);
}

void CSMyRank::Describe(Engine::TypeBuilder<CSMyRank>& type) {
  Message(type, "CSMyRank", Events::MY_RANK)
      .Field("leaderBoardId", &CSMyRank::leaderBoardId)
      .Field("above", &CSMyRank::above)
      .Field("below", &CSMyRank::below)
      .Field("properties", &CSMyRank::properties);
}

// The event fetch_rank has a request record only; no answer type is described for it here.
void CSFetchRank::Describe(Engine::TypeBuilder<CSFetchRank>& type) {
  Message(type, "CSFetchRank", Events::FETCH_RANK)
      .Field("leaderBoardId", &CSFetchRank::leaderBoardId)
      .Field("userId", &CSFetchRank::userId);
}

// Each score bound travels as a value and a flag of its own, so both fields of a pair have to be
// listed for the range to be complete.
void CSRangeBoard::Describe(Engine::TypeBuilder<CSRangeBoard>& type) {
  Message(type, "CSRangeBoard", Events::RANGE_BOARD)
      .Field("leaderBoardId", &CSRangeBoard::leaderBoardId)
      .Field("startScore", &CSRangeBoard::startScore)
      .Field("startScoreInclusive", &CSRangeBoard::startScoreInclusive)
      .Field("endScore", &CSRangeBoard::endScore)
      .Field("endScoreInclusive", &CSRangeBoard::endScoreInclusive)
      .Field("offset", &CSRangeBoard::offset)
      .Field("count", &CSRangeBoard::count)
      .Field("properties", &CSRangeBoard::properties);
}

void CSUserInfo::Describe(Engine::TypeBuilder<CSUserInfo>& type) {
  Message(type, "CSUserInfo", Events::USER_INFO)
      .Field("userId", &CSUserInfo::userId)
      .Field("properties", &CSUserInfo::properties);
}

// Uses the same event as CSInitSession; the prefix in the type name tells the two directions
// apart.
void SCInitSession::Describe(Engine::TypeBuilder<SCInitSession>& type) {
  Message(type, "SCInitSession", Events::INIT_SESSION)
      .Field("accessToken", &SCInitSession::accessToken)
      .Field("userInfo", &SCInitSession::userInfo);
}

void SCGameSession::Describe(Engine::TypeBuilder<SCGameSession>& type) {
  Message(type, "SCGameSession", Events::GAME_SESSION).Field("id", &SCGameSession::id);
}

void SCLeaderBoard::Describe(Engine::TypeBuilder<SCLeaderBoard>& type) {
  Message(type, "SCLeaderBoard", Events::LEADER_BOARD)
      .Field("userInfos", &SCLeaderBoard::userInfos)
      .Field("leaderBoardId", &SCLeaderBoard::leaderBoardId);
}

void SCMyRank::Describe(Engine::TypeBuilder<SCMyRank>& type) {
  Message(type, "SCMyRank", Events::MY_RANK)
      .Field("userInfos", &SCMyRank::userInfos)
      .Field("leaderBoardId", &SCMyRank::leaderBoardId);
}

// Carries offset and count as the request does, which lets a listener tell which part of the board
// it was given.
void SCRangeBoard::Describe(Engine::TypeBuilder<SCRangeBoard>& type) {
  Message(type, "SCRangeBoard", Events::RANGE_BOARD)
      .Field("userInfos", &SCRangeBoard::userInfos)
      .Field("leaderBoardId", &SCRangeBoard::leaderBoardId)
      .Field("offset", &SCRangeBoard::offset)
      .Field("count", &SCRangeBoard::count);
}

// No CS record uses this event, so it is not paired with a request. The same holds for
// SCUpdateRank below.
void SCRankNotify::Describe(Engine::TypeBuilder<SCRankNotify>& type) {
  Message(type, "SCRankNotify", Events::RANK_NOTIFY)
      .Field("rankBelowFrom", &SCRankNotify::rankBelowFrom)
      .Field("rankBelowTo", &SCRankNotify::rankBelowTo)
      .Field("below", &SCRankNotify::below)
      .Field("above", &SCRankNotify::above)
      .Field("rankAboveFrom", &SCRankNotify::rankAboveFrom)
      .Field("rankAboveTo", &SCRankNotify::rankAboveTo)
      .Field("leaderBoardId", &SCRankNotify::leaderBoardId);
}

void SCUpdateRank::Describe(Engine::TypeBuilder<SCUpdateRank>& type) {
  Message(type, "SCUpdateRank", Events::UPDATE_RANK)
      .Field("id", &SCUpdateRank::id)
      .Field("rank", &SCUpdateRank::rank)
      .Field("total", &SCUpdateRank::total)
      .Field("leaderBoardId", &SCUpdateRank::leaderBoardId);
}

void SCUserInfo::Describe(Engine::TypeBuilder<SCUserInfo>& type) {
  Message(type, "SCUserInfo", Events::USER_INFO)
      .Field("userInfo", &SCUserInfo::userInfo)
      .Field("userId", &SCUserInfo::userId);
}

// A record added to the header needs a line here as well as its Describe, or the registry is not
// told of it. Events::LOG has no line because ServerLogger sends a plain map under that name.
void RegisterMessages() {
  Engine::Register<CSInitSession>();
  Engine::Register<CSGameSession>();
  Engine::Register<CSUpdateProperty>();
  Engine::Register<CSLeaderBoard>();
  Engine::Register<CSMyRank>();
  Engine::Register<CSFetchRank>();
  Engine::Register<CSRangeBoard>();
  Engine::Register<CSUserInfo>();
  Engine::Register<SCInitSession>();
  Engine::Register<SCGameSession>();
  Engine::Register<SCLeaderBoard>();
  Engine::Register<SCMyRank>();
  Engine::Register<SCRangeBoard>();
  Engine::Register<SCRankNotify>();
  Engine::Register<SCUpdateRank>();
  Engine::Register<SCUserInfo>();
}

}  // namespace Korvo::Message

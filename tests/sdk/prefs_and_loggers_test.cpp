// The encrypted preference records, their cipher (checked against the openssl command) and the
// fan-out logger.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <functional>

#include "engine/base/preferences.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "sdk/log/encrypt_utils.h"
#include "sdk/log/korvo_logger.h"
#include "sdk/log/remote_pref.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/services.h"
#include "sdk_fixture.h"
#include "support/log_capture.h"

namespace SdkTesting {
namespace {

using PrefsTest = SdkTest;

// Returns what the command printed, without trailing line ends. A pipe that fails to open gives an
// empty string and the exit status is not looked at, so the caller has to check that the output is
// not empty.
std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// Gives 32 lower-case digits, the high half of a byte first: 0x3f becomes "3f".
std::string Md5Hex(const std::string& text) {
  unsigned char digest[16];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest) out += {hex[b >> 4], hex[b & 15]};
  return out;
}

TEST_F(PrefsTest, CipherAgreesWithTheOpensslCommand) {
  const std::string key = config->prefCipherKey;
  for (std::string text : {"remote_pref", "", "a longer text, with 24 bytes+"}) {
    // Two-key triple DES takes a 16-byte key, which is exactly the size of an MD5 digest, and ECB
    // needs no initial vector. The -w0 keeps base64 from breaking long output into lines. Padding
    // adds a full block even to the empty text, so the check for non-empty output holds for it
    // too.
    std::string expected = RunCommand("printf '%s' '" + text + "' | openssl enc -des-ede-ecb -K " +
                                      Md5Hex(key) + " | base64 -w0");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(EncryptUtils::Encrypt(text), expected) << text;
    EXPECT_EQ(EncryptUtils::Decrypt(expected), text);
  }
  // Equal text has to give equal output, because the record is looked up in the preferences under
  // its encrypted name.
  EXPECT_EQ(EncryptUtils::Encrypt("same"), EncryptUtils::Encrypt("same"));
  EXPECT_THROW(EncryptUtils::Decrypt("not base64!"), EncryptUtils::CipherError);
  // This is valid base64 for one whole 8-byte block, so it passes the decoding and the length, and
  // the failure has to come from the decryption itself.
  EXPECT_THROW(EncryptUtils::Decrypt("AAAAAAAAAAA="), EncryptUtils::CipherError);
  config->prefCipherKey.clear();
  EXPECT_THROW(EncryptUtils::Encrypt("x"), EncryptUtils::CipherError);
}

TEST_F(PrefsTest, RecordsRoundTripEncrypted) {
  RemotePref& fresh = RemotePref::Instance();
  EXPECT_FALSE(fresh.AccessToken);
  EXPECT_EQ(fresh.LaunchCount, 0);
  EXPECT_FALSE(Preferences::HasKey(RemotePref::prefName()));  // nothing written until Save

  fresh.AccessToken = "token-1";
  fresh.LaunchCount = 3;
  fresh.UserInfo = std::make_shared<UserInfo>();
  fresh.UserInfo->id = "u7";
  fresh.UserInfo->properties["level"] = "12";
  RemotePref::Save();
  std::string key = RemotePref::prefName();
  // The entry's name is encrypted as well as its contents, so neither the field names nor the
  // values can be read in the store.
  EXPECT_EQ(key, EncryptUtils::Encrypt("remote_pref"));
  std::string stored = Preferences::GetString(key);
  EXPECT_EQ(stored.find("token-1"), std::string::npos);
  EXPECT_EQ(stored.find("LaunchCount"), std::string::npos);

  // A new run reads the same record back.
  RemotePref::ResetForTests();
  // The record object and the preferences' state are both dropped, so the next Instance call has
  // to load what Save wrote.
  Preferences::Reset();
  RemotePref& again = RemotePref::Instance();
  EXPECT_EQ(again.AccessToken, std::optional<std::string>("token-1"));
  EXPECT_EQ(again.LaunchCount, 3);
  ASSERT_TRUE(again.UserInfo);
  EXPECT_EQ(again.UserInfo->GetIntProperty("level", 0), 12);
  EXPECT_EQ(again.UserInfo->GetIntProperty("absent", 5), 5);

  // A broken entry makes the record fail, and resets nothing.
  RemotePref::ResetForTests();
  Preferences::SetString(key, "garbage");
  EXPECT_THROW(RemotePref::Instance(), std::exception);
  EXPECT_EQ(Preferences::GetString(key), "garbage");
}

TEST_F(PrefsTest, UserInfoReadsNumbersInTheInvariantCulture) {
  // German uses the dot to group digits, so a parse that followed the culture could take "2.5" for
  // 25.
  Engine::CultureInfo::SetCurrent("de-DE");
  UserInfo info;
  info.properties = {{"speed", "2.5"}, {"on", "true"}, {"bad", "x"}};
  EXPECT_FLOAT_EQ(info.GetFloatProperty("speed", 0), 2.5f);
  EXPECT_DOUBLE_EQ(info.GetDoubleProperty("speed", 0), 2.5);
  EXPECT_TRUE(info.GetBooleanProperty("on", false));
  EXPECT_EQ(info.GetProperty("none", "def"), "def");
  // The default stands in only for a property that is absent; one that is present but does not
  // parse throws.
  EXPECT_THROW(info.GetIntProperty("bad", 0), std::exception);
}

// Being a component as well as an ILogger lets KorvoLogger find it on its own object. Log notes
// the number of entries, keys and values counted apart, so three pairs give "evt:6". The onLog
// hook runs after the call is noted and lets a test change things in the middle of a fan-out.
struct RecordingLogger : Engine::Component, ILogger {
  std::vector<std::string> calls;
  std::function<void()> onLog;
  void Log(const std::string& name, const KeyValues& p) override {
    calls.push_back(name + ":" + std::to_string(p.size()));
    if (onLog) onLog();
  }
  void LogAdRevenue(const std::string& s, double, const std::string&, const KeyValues&) override {
    calls.push_back("revenue:" + s);
  }
  void LogIAP(const std::string& id, double, const std::string&, const std::string&,
              const KeyValues&) override {
    calls.push_back("iap:" + id);
  }
};

TEST_F(PrefsTest, LoggerFansOutToTheLoggersOnItsObject) {
  auto analytics = std::make_unique<LogAnalyticsService>();
  // The reference is taken before the move; the service keeps its address when its ownership
  // passes to Services.
  LogAnalyticsService& seen = *analytics;
  Services::SetAnalytics(std::move(analytics));
  SceneObject& o = SceneObject::Create("Loggers");
  // Both loggers go on before KorvoLogger, whose list is checked straight after it is added, with
  // no frame in between.
  o.AddComponent<AnalyticsLogger>();
  RecordingLogger& recorder = o.AddComponent<RecordingLogger>();
  KorvoLogger& logger = o.AddComponent<KorvoLogger>();
  ASSERT_EQ(logger.Loggers().size(), 2u);
  EXPECT_EQ(KorvoLogger::Instance(), &logger);

  logger.Log("evt", {Value::From("a"), Value::From(1), Value::From("b"), Value::From(2.5f),
                     Value::From("c"), Value::From("text")});
  logger.Log("solo", {Value::From("a")});
  logger.LogAdRevenue("src", 0.5, "USD", {});
  logger.LogIAP("p1", 1, "USD", "r", {});
  // The lone key of "solo" has no value and is left out of the analytics text, while the recorder
  // still receives it as one entry. Ad revenue and purchases add no analytics events.
  EXPECT_EQ(seen.events, (std::vector<std::string>{"evt {a=1, b=2.5, c=text}", "solo"}));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"evt:6", "solo:1", "revenue:src", "iap:p1"}));
  EXPECT_THROW(logger.Log("bad", {Value::From("a"), Value()}), std::invalid_argument);

  // A long run keeps only the latest events in the stand-in, not every one it ever saw.
  for (int i = 0; i < 200; ++i) seen.LogEvent("e" + std::to_string(i));
  ASSERT_EQ(seen.events.size(), Services::kKeptCalls);
  EXPECT_EQ(seen.events.back(), "e199");
  // The oldest events are dropped first: with a limit of 50, the list would run from e150 to e199.
  EXPECT_EQ(seen.events.front(), "e" + std::to_string(200 - Services::kKeptCalls));
}

TEST_F(PrefsTest, LoggerPassesOverLoggersThatAreGone) {
  SceneObject& o = SceneObject::Create("Loggers");
  RecordingLogger& first = o.AddComponent<RecordingLogger>();
  KorvoLogger& logger = o.AddComponent<KorvoLogger>();
  SceneObject& elsewhere = SceneObject::Create("Elsewhere");
  RecordingLogger& second = elsewhere.AddComponent<RecordingLogger>();
  RecordingLogger& third = elsewhere.AddComponent<RecordingLogger>();
  // These two sit on another object, so they join the list only through AddLogger, after the
  // logger found on KorvoLogger's own object.
  logger.AddLogger(&second);
  logger.AddLogger(&third);
  // The walk has to notice that the second logger is gone when it gets there, and still go on to
  // the third.
  first.onLog = [&] { DestroyImmediate(&second); };  // one logger takes another down mid-walk
  logger.Log("a", {});
  EXPECT_TRUE(second.calls.empty());
  EXPECT_EQ(third.calls, (std::vector<std::string>{"a:0"}));

  first.onLog = nullptr;
  // Destroy waits for the end of the frame, unlike DestroyImmediate above. After Frame the pointer
  // that was added is no longer valid, so the three calls below must pass it over without touching
  // it.
  Destroy(&third);
  Frame();  // its memory is released at the frame's end
  logger.Log("b", {});
  logger.LogAdRevenue("src", 0.5, "USD", {});
  logger.LogIAP("p1", 1, "USD", "r", {});
  EXPECT_EQ(first.calls, (std::vector<std::string>{"a:0", "b:0", "revenue:src", "iap:p1"}));
  EXPECT_EQ(logger.Loggers(), (std::vector<ILogger*>{&first}));
  EXPECT_THROW(logger.AddLogger(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace SdkTesting

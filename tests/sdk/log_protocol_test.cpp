// The log server's wire form: typed query values, URL assembly, addresses and masking.

#include <gtest/gtest.h>

#include "engine/base/culture.h"
#include "engine/reflect/bool_list.h"
#include "sdk/log/log_protocol.h"

namespace {

using namespace Korvo;
using namespace Korvo::LogProtocol;
using Engine::Value;

// The leading letter carries the type, lower case for a single value and upper case for a list,
// whose items are joined with ';'. An empty list leaves just its prefix. A single string gets no
// prefix, only escaping.
TEST(LogProtocolTest, EncodesEachKindOfValue) {
  struct Case {
    Value value;
    std::string text;
  } cases[] = {
      {Value::From(3), "_i3"},
      {Value::From(2.5f), "_f2.5"},
      {Value::From(true), "_bTrue"},
      {Value::From(std::int64_t(1) << 40), "_l1099511627776"},
      {Value::From(0.1), "_d0.1"},
      {Value::From(std::vector<int>{1, 2, 3}), "_I1;2;3"},
      {Value::From(std::vector<float>{0.5f, 2}), "_F0.5;2"},
      {Value::From(std::vector<bool>{true, false}), "_BTrue;False"},
      {Value::From(std::vector<bool>{}), "_B"},
      {Value::From(std::vector<std::int64_t>{7}), "_L7"},
      {Value::From(std::vector<double>{1.25, -3}), "_D1.25;-3"},
      {Value::From(std::vector<std::string>{"a b", "c&d"}), "_Sa+b;c%26d"},
      {Value::From(std::vector<std::string>{}), "_S"},
      {Value::From("x=1&y"), "x%3D1%26y"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertValue(c.value), c.text);
  // A default-made Value has no type to choose a prefix by, so it is refused rather than sent as
  // empty text.
  EXPECT_THROW(ConvertValue(Value()), std::invalid_argument);
}

TEST(LogProtocolTest, NumbersAreInvariantWhateverTheDeviceCulture) {
  // German writes 2.5 with a comma, so a conversion that followed the current culture would give
  // "_d2,5" here.
  Engine::CultureInfo::SetCurrent(Engine::CultureInfo::Get("de-DE"));
  EXPECT_EQ(ConvertValue(Value::From(2.5)), "_d2.5");
  EXPECT_EQ(ConvertToString(Value::From(1.5f)), "1.5");
}

TEST(LogProtocolTest, BuildsTheQueryInFirstPlaceOrder) {
  // The list is flat, with keys and values taking turns. "level" comes twice: the later value 4
  // replaces 3, but the pair keeps the place of its first mention.
  KeyValues pairs = {Value::From("level"), Value::From(3),     Value::From("score"),
                     Value::From(2.5),     Value::From("win"), Value::From(true),
                     Value::From("name"),  Value::From("a b"), Value::From("level"),
                     Value::From(4)};
  EXPECT_EQ(BuildParams(ToParams(pairs)), "level=_i4&score=_d2.5&win=_bTrue&name=a+b");
  EXPECT_EQ(BuildUrl("https://h:8181/log/v2", "log/t/c/e"), "https://h:8181/log/v2/log/t/c/e");
  EXPECT_EQ(BuildUrl("b", "p", ToParams({Value::From("k"), Value::From(1)})), "b/p?k=_i1");
  // An odd count leaves the last key without a value, which throws instead of dropping the key.
  EXPECT_THROW(ToParams({Value::From("odd")}), std::invalid_argument);
  // Keys and placeholders cannot add segments or parameters of their own.
  EXPECT_EQ(BuildParams(ToParams({Value::From("a&b=c"), Value::From(1)})), "a%26b%3Dc=_i1");
  // Placeholders are escaped one by one before they are joined, so the slash in "tok/en" becomes
  // %2F and the token stays a single segment.
  EXPECT_EQ(LogPath("tok/en", "client", "../evt?x"), "log/tok%2Fen/client/..%2Fevt%3Fx");
  std::string date = "2026-01-01";
  EXPECT_EQ(SessionStartPath("t", "c", 5, 4, 2, &date, "default"),
            "session_start/t/c?version=_i5&platform=_i4&sessionCount=_i2&dateInstall=2026-01-01"
            "&configId=default");
  // A null install date leaves out the whole parameter, not just its value. The space in configId
  // becomes %20 here, while BuildParams writes '+'.
  EXPECT_EQ(SessionStartPath("t", "c", 5, 4, 2, nullptr, "cfg 1"),
            "session_start/t/c?version=_i5&platform=_i4&sessionCount=_i2&configId=cfg%201");
  EXPECT_EQ(IapPath(4, "t", "c"), "4/iap/t/c");
}

TEST(LogProtocolTest, AcceptsOnlyWellFormedHttpsAddresses) {
  EXPECT_TRUE(IsHttpsAddress("https://log.example:8181/log/v2"));
  EXPECT_TRUE(IsHttpsAddress("https://10.0.0.2/log"));
  for (const char* bad : {"http://log.example/log", "https://", "https:///x", "https://a b/c",
                          "https://user@evil/x", "https://h:port/x", "javascript:alert(1)", ""})
    EXPECT_FALSE(IsHttpsAddress(bad)) << bad;
}

TEST(LogProtocolTest, ReadsAnswersAndMasksSecrets) {
  SessionStartResponse s = ParseSessionStart(R"({"status":1,"baseUrl":"https://x","data":"{}"})");
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.baseUrl, "https://x");
  EXPECT_EQ(ParseResponse("{}").status, 0);  // an absent status reads as 0
  // Reading 0 for a missing status holds only inside a JSON object; text that does not parse, or
  // an array at the top, throws.
  EXPECT_THROW(ParseResponse("not json"), std::exception);
  EXPECT_THROW(ParseResponse("[1]"), std::exception);

  std::string url =
      MaskUrl("b/4/iap/t/c?revenue=_d1&transaction_data=SECRET&transaction_signature=SIG");
  EXPECT_EQ(url.find("SECRET"), std::string::npos);
  EXPECT_EQ(url.find("SIG"), std::string::npos);
  EXPECT_NE(url.find("revenue=_d1"), std::string::npos);
  // In the path the token has no parameter name to find it by, so the caller passes its text as
  // the second argument.
  EXPECT_EQ(MaskUrl("https://h/log/api/4/iap/app-token/client?x=1", "app-token").find("app-token"),
            std::string::npos);
  EXPECT_EQ(MaskBody(R"({"sessionId":"abc123","status":0})").find("abc123"), std::string::npos);
}

}  // namespace

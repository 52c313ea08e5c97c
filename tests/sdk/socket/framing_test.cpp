// The socket-event framing and the payload encoder.

#include <gtest/gtest.h>

#include "sdk/socket/engine_io_transport.h"
#include "sdk/socket/socket_packet.h"

namespace Korvo {
namespace {

// The check runs both ways: the text is decoded and its fields compared, then Encode must give
// back the same characters. Each row must therefore be in the encoder's own spelling, with the
// default namespace "/" left out.
TEST(SocketPacketTest, PacketsReadBackAsTheyWereWritten) {
  struct Case {
    const char* text;
    PacketType type;
    const char* nsp;
    std::optional<long> id;
    const char* payload;
  };
  // In "2/room,7[\"hi\"]" the 2 is the type, the text up to the comma the namespace, 7 the id, and
  // the rest the payload.
  for (const Case& c :
       {Case{"0", PacketType::Connect, "/", {}, ""},
        Case{"0{\"sid\":\"x1\"}", PacketType::Connect, "/", {}, "{\"sid\":\"x1\"}"},
        Case{"2[\"log\",{\"a\":\"1\"}]", PacketType::Event, "/", {}, "[\"log\",{\"a\":\"1\"}]"},
        Case{"2/room,7[\"hi\"]", PacketType::Event, "/room", 7, "[\"hi\"]"},
        Case{"1", PacketType::Disconnect, "/", {}, ""},
        Case{"312[]", PacketType::Ack, "/", 12, "[]"}}) {
    std::optional<SocketPacket> p = SocketPacket::Decode(c.text);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->type, c.type) << c.text;
    EXPECT_EQ(p->nsp, c.nsp) << c.text;
    EXPECT_EQ(p->id, c.id) << c.text;
    EXPECT_EQ(p->payload, c.payload) << c.text;
    EXPECT_EQ(p->Encode(), c.text);
  }
  // The last text is type 2 with a sixteen-digit id; it is refused although a 64-bit long could
  // hold it.
  for (const char* bad : {"", "9", "x", "2[not json", "21234567890123456[]"})
    EXPECT_FALSE(SocketPacket::Decode(bad)) << bad;

  // An event needs a name first; numbers on the wire do not follow the device's culture.
  EXPECT_FALSE(SocketPacket::Decode("2[1,2]")->AsEvent());
  // This text decodes, as its payload is valid JSON; AsEvent refuses it because an object has no
  // first element to serve as the name.
  EXPECT_FALSE(SocketPacket::Decode("2{}")->AsEvent());
  auto call = SocketPacket::Decode("2[\"shout\",\"hi\",{\"n\":2.5}]")->AsEvent();
  ASSERT_TRUE(call);
  EXPECT_EQ(call->name, "shout");
  // Arguments stay JSON text, so the string keeps its quotes, while the name above has lost them.
  EXPECT_EQ(call->arguments, (std::vector<std::string>{"\"hi\"", "{\"n\":2.5}"}));
  EXPECT_EQ(SocketPacket::MakeEvent("log", {"{\"event\":\"x\"}"}).Encode(),
            "2[\"log\",{\"event\":\"x\"}]");
}

TEST(SocketPacketTest, EncoderAndQueryText) {
  EXPECT_EQ(JsonEncoder::Encode({"1", "\"a\"", "{\"b\":[true]}"}), "[1,\"a\",{\"b\":[true]}]");
  EXPECT_EQ(JsonEncoder::Decode("[1, {\"b\": null}]"),
            (std::vector<std::string>{"1", "{\"b\":null}"}));
  EXPECT_THROW(JsonEncoder::Encode({"{oops"}), std::invalid_argument);
  EXPECT_THROW(JsonEncoder::Decode("{}"), std::invalid_argument);
  EXPECT_EQ(JsonEncoder::StringMember("{\"sid\":\"abc\"}", "sid"), "abc");
  // A value without the member gives an empty string, where Decode above throws.
  EXPECT_EQ(JsonEncoder::StringMember("[1]", "sid"), "");
  // Escaping goes byte by byte: é is two bytes in UTF-8 and becomes %C3%A9.
  EXPECT_EQ(PercentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(PercentEncode("plain-value_1.2~"), "plain-value_1.2~");
}

}  // namespace
}  // namespace Korvo

#pragma once
// The socket-event framing carried inside the wire's messages: a packet type, a namespace, an
// optional acknowledgement id and a JSON payload, written "2/room,7[\"name\",{...}]" (the default
// namespace "/" and a missing id are left out).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

enum class PacketType {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6
};

struct SocketPacket {
  PacketType type = PacketType::Event;
  std::string nsp = "/";
  std::optional<long> id;
  std::string payload;  // JSON text; empty for none

  std::string Encode() const;
  // Nullopt for text that is no packet: an unknown type, a bad id or payload, a namespace
  // without its comma.
  static std::optional<SocketPacket> Decode(std::string_view text);

  // An event's name and arguments (each as JSON text); nullopt when this is no event whose
  // payload is an array that starts with a name.
  struct EventCall {
    std::string name;
    std::vector<std::string> arguments;
  };
  std::optional<EventCall> AsEvent() const;
  static SocketPacket MakeEvent(const std::string& name, const std::vector<std::string>& arguments);
};

// The payload encoder of the socket manager: a list of JSON values as one JSON array, and back.
namespace JsonEncoder {
// Each item is JSON text; an item that is no JSON throws std::invalid_argument.
std::string Encode(const std::vector<std::string>& items);
// The items of a JSON array as JSON texts (objects stay objects); throws std::invalid_argument
// for text that is no array.
std::vector<std::string> Decode(std::string_view text);
// The text as a JSON string.
std::string Quote(std::string_view text);
// A string member of a JSON object; empty when the text is no object or lacks it.
std::string StringMember(std::string_view objectJson, const std::string& name);
}  // namespace JsonEncoder

}  // namespace Korvo

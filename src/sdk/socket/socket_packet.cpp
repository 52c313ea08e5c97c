#include "sdk/socket/socket_packet.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

#include "engine/base/json_text.h"

namespace Korvo {

using nlohmann::json;

std::string SocketPacket::Encode() const {
  std::string out(1, static_cast<char>('0' + static_cast<int>(type)));
  if (nsp != "/" && !nsp.empty()) out += nsp + ",";
  if (id) out += std::to_string(*id);
  out += payload;
  return out;
}

std::optional<SocketPacket> SocketPacket::Decode(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  SocketPacket p;
  p.type = static_cast<PacketType>(text[0] - '0');
  std::size_t at = 1;
  if (at < text.size() && text[at] == '/') {
    const std::size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) {
      // A namespace alone, as in "0/room": nothing may follow it.
      p.nsp = std::string(text.substr(at));
      return p;
    }
    p.nsp = std::string(text.substr(at, comma - at));
    at = comma + 1;
  }
  std::size_t digits = at;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits > at) {
    if (digits - at > 15) return std::nullopt;
    p.id = std::stol(std::string(text.substr(at, digits - at)));
    at = digits;
  }
  p.payload = std::string(text.substr(at));
  if (!p.payload.empty() && Engine::JsonText::Parse(p.payload).is_discarded()) return std::nullopt;
  return p;
}

std::optional<SocketPacket::EventCall> SocketPacket::AsEvent() const {
  if (type != PacketType::Event && type != PacketType::Ack) return std::nullopt;
  const json j = Engine::JsonText::Parse(payload);
  if (!j.is_array() || j.empty() || (type == PacketType::Event && !j[0].is_string()))
    return std::nullopt;
  EventCall call;
  std::size_t first = 0;
  if (type == PacketType::Event) {
    call.name = j[0].get<std::string>();
    first = 1;
  }
  for (std::size_t i = first; i < j.size(); ++i) call.arguments.push_back(j[i].dump());
  return call;
}

SocketPacket SocketPacket::MakeEvent(const std::string& name,
                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> items{json(name).dump()};
  items.insert(items.end(), arguments.begin(), arguments.end());
  SocketPacket p;
  p.payload = JsonEncoder::Encode(items);
  return p;
}

namespace JsonEncoder {

std::string Encode(const std::vector<std::string>& items) {
  json array = json::array();
  for (const std::string& item : items) {
    json j = Engine::JsonText::Parse(item);
    if (j.is_discarded()) throw std::invalid_argument("an argument is no JSON: " + item);
    array.push_back(std::move(j));
  }
  return array.dump();
}

std::vector<std::string> Decode(std::string_view text) {
  const json j = Engine::JsonText::Parse(text);
  if (!j.is_array()) throw std::invalid_argument("the payload is no JSON array");
  std::vector<std::string> items;
  for (const json& item : j) items.push_back(item.dump());
  return items;
}

std::string Quote(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string StringMember(std::string_view objectJson, const std::string& name) {
  const json j = Engine::JsonText::Parse(objectJson);
  if (!j.is_object() || !j.contains(name) || !j[name].is_string()) return {};
  return j[name].get<std::string>();
}

}  // namespace JsonEncoder
}  // namespace Korvo

/*
 * Drives one socket from the events of its transport and keeps its handlers and unsent emits. Poll
 * drains the transport, answers an opened wire with a join packet and passes decoded messages to
 * Deliver, which changes the socket's state and raises the handlers. The socket counts as
 * connected only when the server's Connect packet arrives; until then emits wait in buffer_, which
 * Deliver then flushes. So opened_ can be true while connected_ is still false. Both are changed
 * before a Disconnect notice is raised, so handlers see the new state.
 */
#include "sdk/socket/socket_manager.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"

namespace Korvo {

namespace {
// A handler that throws is the handler's fault: it is logged and the others still run.
void Call(const SocketHandler& handler, Socket& socket, const SocketPacket& packet,
          const SocketArguments& args) {
  // Only exceptions derived from std::exception stop here; others pass on to the caller of Poll or
  // Close.
  try {
    handler(socket, packet, args);
  } catch (const std::exception& e) {
    Engine::Log::Exception(e);
  }
}
}  // namespace

HandlerId Socket::On(const std::string& eventName, SocketHandler handler) {
  // The type is a filler for a named event. Raise by type skips entries that have a name, so a
  // "reconnect" handler does not run on the Connect notice. The name must not be empty, since an
  // empty one marks a notice.
  handlers_.push_back({nextId_, eventName, SocketEventType::Connect, std::move(handler)});
  return nextId_++;
}

HandlerId Socket::On(SocketEventType type, SocketHandler handler) {
  handlers_.push_back({nextId_, std::string(), type, std::move(handler)});
  return nextId_++;
}

bool Socket::Off(HandlerId id) {
  // Ids count up from 1 and are not reused, so at most one entry matches, and 0 never names a
  // handler.
  return std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }) > 0;
}

void Socket::Off(const std::string& eventName) {
  std::erase_if(handlers_, [&](const Entry& e) { return e.eventName == eventName; });
}

void Socket::Emit(const std::string& eventName, const SocketArguments& arguments) {
  if (!manager_) return;
  SocketPacket packet = SocketPacket::MakeEvent(eventName, arguments);
  if (connected_) {
    manager_->SendPacket(packet);
    return;
  }
  std::vector<SocketPacket>& buffer = manager_->buffer_;
  // At the limit the oldest emit makes room: with 256 waiting, the next one drops the first and
  // the count stays 256.
  if (buffer.size() >= manager_->options_.maxBufferedEmits) buffer.erase(buffer.begin());
  buffer.push_back(std::move(packet));
}

void Socket::Raise(const std::string& eventName, const SocketPacket& packet,
                   const SocketArguments& args) {
  // A snapshot: a handler may add or remove handlers.
  const std::vector<Entry> snapshot = handlers_;
  // A handler removed during the loop still runs this time, and one added waits for the next
  // event.
  for (const Entry& e : snapshot) {
    if (!e.eventName.empty() && e.eventName == eventName) Call(e.handler, *this, packet, args);
  }
}

void Socket::Raise(SocketEventType type, const SocketPacket& packet, const SocketArguments& args) {
  const std::vector<Entry> snapshot = handlers_;
  for (const Entry& e : snapshot) {
    // The empty name is tested too, because named entries also carry a type.
    if (e.eventName.empty() && e.type == type) Call(e.handler, *this, packet, args);
  }
}

SocketManager::SocketManager(std::string serverAddress, SocketOptions options)
    : address_(std::move(serverAddress)), options_(std::move(options)) {
  // The socket sends through this pointer, so it is set before Open.
  socket_.manager_ = this;
  if (options_.autoConnect) Open();
}

// This ends the wire without a leave packet or a Disconnect notice; an owner that wants them calls
// Close first.
SocketManager::~SocketManager() { transport_.Close(); }

void SocketManager::Open() {
  if (opened_) return;
  TransportOptions t;
  t.url = address_;
  t.query = options_.additionalQueryParams;
  t.caFile = options_.caFile;
  t.reconnect = options_.reconnection;
  t.reconnectDelay = options_.reconnectionDelay;
  t.reconnectDelayMax = options_.reconnectionDelayMax;
  transport_.Open(t);
  // Set last, so if the transport throws, the manager still counts as closed and Open can be tried
  // again.
  opened_ = true;
}

void SocketManager::Close() {
  if (!opened_) return;
  // The leave packet has to go out while the transport is still open, and only a joined socket has
  // something to leave.
  if (socket_.connected_) {
    SocketPacket leave;
    leave.type = PacketType::Disconnect;
    SendPacket(leave);
  }
  transport_.Close();
  opened_ = false;
  reconnecting_ = false;
  if (socket_.connected_) {
    // Cleared before the notice, so a handler that emits from it fills the buffer and does not
    // write to a closed transport. The inner quotes of the reason are needed because arguments are
    // JSON text.
    socket_.connected_ = false;
    socket_.id_.clear();
    socket_.Raise(SocketEventType::Disconnect, SocketPacket{}, {"\"io client disconnect\""});
  }
}

void SocketManager::SetQuery(std::vector<std::pair<std::string, std::string>> query) {
  // Kept in both places: the options serve a later Open, the transport its own reconnections.
  options_.additionalQueryParams = query;
  transport_.SetQuery(std::move(query));
}

void SocketManager::SendPacket(const SocketPacket& packet) { transport_.Send(packet.Encode()); }

void SocketManager::FlushBuffer() {
  // The buffer is emptied before sending, so each waiting packet is taken once, and they go out in
  // the order they were emitted.
  std::vector<SocketPacket> pending = std::exchange(buffer_, {});
  for (const SocketPacket& p : pending) SendPacket(p);
}

void SocketManager::Poll() {
  for (EngineIoTransport::Event& e : transport_.Drain()) {
    switch (e.kind) {
      // The wire is up but the socket has not joined yet, so emits are still buffered until the
      // server answers this packet.
      case EngineIoTransport::Kind::Open: {
        SocketPacket join;
        join.type = PacketType::Connect;
        SendPacket(join);
        break;
      }
      case EngineIoTransport::Kind::Message: {
        std::optional<SocketPacket> packet = SocketPacket::Decode(e.text);
        if (!packet) {
          Engine::Log::Warning("Socket: an ill-formed packet was dropped (" +
                               std::to_string(e.text.size()) + " bytes)");
          break;
        }
        Deliver(*packet);
        break;
      }
      case EngineIoTransport::Kind::Closed:
        Engine::Log::Info("Socket: the connection ended (" + e.text + ")");
        reconnecting_ = options_.reconnection;
        // A wire that closes before the join was answered raises no Disconnect, as no Connect came
        // before it.
        if (socket_.connected_) {
          socket_.connected_ = false;
          // The reason is plain text and is quoted to become a JSON argument.
          socket_.Raise(SocketEventType::Disconnect, SocketPacket{}, {JsonEncoder::Quote(e.text)});
        }
        break;
      case EngineIoTransport::Kind::Error:
        Engine::Log::Info("Socket: no connection (" + e.text + ")");
        reconnecting_ = options_.reconnection && everConnected_;
        socket_.Raise(SocketEventType::Error, SocketPacket{}, {JsonEncoder::Quote(e.text)});
        break;
    }
  }
}

void SocketManager::Deliver(const SocketPacket& packet) {
  if (packet.nsp != "/") return;  // only the default namespace is joined
  switch (packet.type) {
    case PacketType::Connect: {
      // The order matters: the id and the connected state come first because handlers read them,
      // and the buffer is flushed before Connect is raised, so older emits leave ahead of those
      // the handlers send.
      socket_.id_ = JsonEncoder::StringMember(packet.payload, "sid");
      socket_.connected_ = true;
      // Read before the flag is set: the first join gives false and raises only Connect, later
      // ones give true and raise "reconnect" as well.
      const bool again = everConnected_;
      everConnected_ = true;
      reconnecting_ = false;
      FlushBuffer();
      socket_.Raise(SocketEventType::Connect, packet, {});
      if (again) socket_.Raise("reconnect", packet, {std::to_string(transport_.Attempt())});
      break;
    }
    case PacketType::Disconnect:
      // The server let the socket go: it stays away until opened again.
      transport_.Close();
      // Lets Open connect again; otherwise it would return at once.
      opened_ = false;
      if (socket_.connected_) {
        socket_.connected_ = false;
        socket_.Raise(SocketEventType::Disconnect, packet, {"\"io server disconnect\""});
      }
      break;
    case PacketType::ConnectError:
      // An empty payload becomes the JSON text null, so the handler still gets one readable
      // argument.
      socket_.Raise(SocketEventType::Error, packet,
                    {packet.payload.empty() ? "null" : packet.payload});
      break;
    case PacketType::Event: {
      std::optional<SocketPacket::EventCall> call = packet.AsEvent();
      if (!call) {
        Engine::Log::Warning("Socket: an event without a name was dropped");
        break;
      }
      // The arguments stay JSON text here; a bound method's handler converts them to its parameter
      // types.
      socket_.Raise(call->name, packet, call->arguments);
      break;
    }
    default:
      Engine::Log::Warning("Socket: a packet of an unsupported kind was dropped");
      break;
  }
}

}  // namespace Korvo

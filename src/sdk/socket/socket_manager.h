#pragma once
// The socket client that the session code talks to: a manager owns the wire to one server and
// its default socket, on which handlers listen to named events (arguments as JSON text) and to
// the socket's own connect, disconnect and error notices, and through which events are emitted.
// Everything reaches the handlers on the main thread, from Poll().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/socket/engine_io_transport.h"
#include "sdk/socket/socket_packet.h"

namespace Korvo {

enum class SocketEventType { Connect, Disconnect, Error };

class Socket;
using SocketArguments = std::vector<std::string>;
using SocketHandler =
    std::function<void(Socket& socket, const SocketPacket& packet, const SocketArguments& args)>;
using HandlerId = std::uint64_t;

struct SocketOptions {
  bool autoConnect = true;  // open when the manager is made
  std::vector<std::pair<std::string, std::string>> additionalQueryParams;
  std::string caFile;
  bool reconnection = true;
  double reconnectionDelay = 1, reconnectionDelayMax = 5;
  std::size_t maxBufferedEmits = 256;  // emits kept while not connected; older ones go
};

class Socket {
 public:
  // The id the server gave this socket; empty while not connected.
  const std::string& Id() const { return id_; }
  bool IsOpen() const { return connected_; }

  HandlerId On(const std::string& eventName, SocketHandler handler);
  HandlerId On(SocketEventType type, SocketHandler handler);
  // Removes one handler; false when it is not there.
  bool Off(HandlerId id);
  // Removes every handler of the event.
  void Off(const std::string& eventName);

  // Emits the event with JSON arguments, at once when connected, else when the connection comes.
  void Emit(const std::string& eventName, const SocketArguments& arguments);

 private:
  friend class SocketManager;
  struct Entry {
    HandlerId id;
    std::string eventName;  // empty for a socket notice
    SocketEventType type;
    SocketHandler handler;
  };
  void Raise(const std::string& eventName, const SocketPacket& packet, const SocketArguments& args);
  void Raise(SocketEventType type, const SocketPacket& packet, const SocketArguments& args);

  class SocketManager* manager_ = nullptr;
  std::vector<Entry> handlers_;
  HandlerId nextId_ = 1;
  std::string id_;
  bool connected_ = false;
};

class SocketManager {
 public:
  SocketManager(std::string serverAddress, SocketOptions options);
  ~SocketManager();
  SocketManager(const SocketManager&) = delete;
  SocketManager& operator=(const SocketManager&) = delete;

  Socket& GetSocket() { return socket_; }
  const std::string& ServerAddress() const { return address_; }
  SocketOptions& Options() { return options_; }

  // Connects (the query is read from the options now); a call while open does nothing.
  void Open();
  // The query of the next connection attempt, reconnections included.
  void SetQuery(std::vector<std::pair<std::string, std::string>> query);
  // Leaves the server and stops reconnecting.
  void Close();
  bool IsOpen() const { return opened_; }

  // Hands what arrived to the handlers; the owner calls it once a frame on the main thread.
  void Poll();

 private:
  friend class Socket;
  void Deliver(const SocketPacket& packet);
  void SendPacket(const SocketPacket& packet);
  void FlushBuffer();

  std::string address_;
  SocketOptions options_;
  EngineIoTransport transport_;
  Socket socket_;
  std::vector<SocketPacket> buffer_;
  bool opened_ = false;
  bool everConnected_ = false;
  bool reconnecting_ = false;
};

}  // namespace Korvo

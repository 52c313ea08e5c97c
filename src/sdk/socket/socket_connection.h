#pragma once
// A scene component that owns a socket session with one server and binds incoming events to the
// methods of registered objects by their message types: a public method that takes one message
// record whose type names its event (the attribute "EventIO"), a method that carries "EventIO"
// itself, or a method that takes one ConnectionEvents for the socket's own notices.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "sdk/socket/socket_manager.h"

namespace Korvo {

// The attribute that ties a message type (or a handler method) to its event name.
inline constexpr const char* EventIO = "EventIO";

enum class ConnectionEvents { Connected = 0, Disconnected = 1, Error = 2 };

struct CallbackInfo {
  std::optional<std::string> Event;  // the event name, none for a socket notice
  SocketEventType EventType = SocketEventType::Connect;
  HandlerId Callback = 0;
};

class SocketConnection : public Engine::Component {
 public:
  // Query parameters of the connection; "session" holds the socket's id once connected.
  std::map<std::string, std::string> headers;
  std::string serverAddress = "http://127.0.0.1:8888/socket.io/";
  bool autoConnect = true;
  // Trusted certificates for a wss or https address; empty: the system's.
  std::string caFile;

  // The first call opens the manager; later ones do nothing.
  void Connect();
  void Disconnect();
  bool IsConnected() const { return isConnected; }
  SocketManager* GetSocketManager() const { return socketManager.get(); }

  // Emits the record under its type's event name; a type without one is logged and not sent.
  void Send(const Engine::Value& obj);
  void Send(const std::string& eventName, const Engine::Value& obj);

  void Register(const Engine::Value& obj);
  void UnRegister(const Engine::Value& obj);
  void AddCallback(const Engine::Value& obj, const std::string& eventName, SocketHandler callback);
  void AddCallback(const Engine::Value& obj, SocketEventType eventType, SocketHandler callback);

  void OnQuit() override;
  void OnDestroy() override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<SocketConnection>& type);

 protected:
  virtual void OnServerConnect(Socket& socket, const SocketPacket& packet,
                               const SocketArguments& args);
  virtual void OnError(Socket& socket, const SocketPacket& packet, const SocketArguments& args);
  virtual void OnServerDisconnect(Socket& socket, const SocketPacket& packet,
                                  const SocketArguments& args);
  virtual void OnReconnect(Socket& socket, const SocketPacket& packet, const SocketArguments& args);

  void InitConnection();

  std::unique_ptr<SocketManager> socketManager;
  bool connect = false;
  std::map<const void*, std::vector<CallbackInfo>> callbacks;
  bool quitting = false;
  bool isConnected = false;

 private:
  std::vector<std::pair<std::string, std::string>> Query() const;
};

// The event name a record type carries, or nullopt.
std::optional<std::string> EventNameOf(const Engine::Type& type);

}  // namespace Korvo

#pragma once
// A developer's window into the save store while the app runs: over plain HTTP, GET /Name answers
// the record of that type as JSON and POST /Name replaces it with the body. It starts only when
// the host declares record types, answers peers on this machine and the local network only, and
// shows the device's address on screen. Requests are handled one at a time on the main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "plugins/screen_label.h"

namespace Engine {
class Type;
}

namespace Tarnel {

class BaseDataStreamServer : public Engine::Component {
 public:
  static constexpr std::uint16_t PORT = 8282;

  // Settings: the port (0 takes a free one), the address listened on (every interface, so that
  // another machine can reach it; a test keeps to loopback), the code module whose record types
  // are served, the address whose route names the local one (nothing is sent to it), and the
  // limits on a request.
  std::uint16_t port = PORT;
  std::string listenAddress = "0.0.0.0";
  std::string recordModule = "Mirou";
  std::string routeProbeAddress = "192.0.2.1";
  std::size_t maxRequestBytes = 1 << 20;
  int requestSeconds = 10;

  BaseDataStreamServer();
  ~BaseDataStreamServer() override;

  // The port listened on, 0 while not serving.
  int ListeningPort() const;
  // "Data host: " + the LAN address once known.
  const std::optional<std::string>& ServerInfo() const { return serverInfo; }
  std::string ShownText() const { return label.Text(); }

  // The answer to one request, as the main thread gives it; public for the tests of its rules.
  std::string Answer(const std::string& method, const std::string& path, const std::string& body);
  // Loopback, private (10/8, 172.16/12, 192.168/16, fc00::/7) and link-local addresses.
  static bool IsLocalPeer(const std::string& address);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<BaseDataStreamServer>& type);

 private:
  struct Listener;

  void Stop();

  ScreenTextStyle textStyle;
  std::optional<std::string> serverInfo;
  bool runServer = true;
  std::map<std::string, const Engine::Type*> allDataType;
  std::unique_ptr<Listener> listener;
  ScreenLabel label;
};

}  // namespace Tarnel

#pragma once
// A small HTTP server on 127.0.0.1 with routes that a test sets, for the look-ups that ask a web
// service, and a way to run frames until a condition holds.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/scene/frame_loop.h"

namespace PluginTesting {

class LoopbackHttp {
 public:
  explicit LoopbackHttp(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackHttp() {
    server_.stop();
    thread_.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Runs frames (polling the engine's HTTP client as the main loop does) until done() holds or
// five seconds of real time pass.
inline bool FramesUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Engine::HttpClient::Global().Poll();
    Engine::FrameLoop::RunFrame(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace PluginTesting

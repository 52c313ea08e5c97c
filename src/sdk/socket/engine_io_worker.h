#pragma once
// The transport's io side, private to the files that make up the transport: the state that the
// caller's thread shares with the io thread, and the connection loop. The plain and the TLS
// connections are compiled apart (engine_io_plain.cpp, engine_io_secure.cpp), since their
// coroutines are what takes the compiler longest.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/socket/engine_io_transport.h"

namespace boost::asio::ssl {
class context;
}

namespace Korvo {

struct EngineIoAddress {
  bool secure = false;
  std::string host, port, target;
};

// Throws std::invalid_argument for a URL that is not ws, wss, http or https, or has no host.
EngineIoAddress ParseEngineIoUrl(const TransportOptions& options);

struct EngineIoTransport::Worker : std::enable_shared_from_this<Worker> {
  using Awaitable = boost::asio::awaitable<void>;
  using Endpoints = boost::asio::ip::tcp::resolver::results_type;

  TransportOptions options;
  EngineIoAddress address;
  boost::asio::io_context io;
  // Made by the TLS side; a shared pointer so that this file need not see its type.
  std::shared_ptr<boost::asio::ssl::context> tls;
  std::thread thread;

  std::mutex mutex;
  std::vector<Event> events;
  std::atomic<bool> closing{false}, open{false};
  std::atomic<int> attempt{0};

  // The io thread's own state.
  std::deque<std::string> outbox;
  boost::asio::steady_timer wake{io};   // rings when the outbox gets something
  boost::asio::steady_timer pause{io};  // the wait between retries
  std::function<void()> abort;          // drops the current connection

  // Both loops run until the connection ends: whichever side fails first records why and drops
  // the connection, which ends the other side too.
  bool serving = false;
  std::exception_ptr failure;

  void Push(Kind kind, std::string text);
  void Queue(std::string packet);
  void EndServing(std::exception_ptr why);
  // The server's ping interval and timeout in milliseconds from its open packet's JSON, with
  // the protocol's defaults for what is missing.
  static std::pair<int, int> PingTiming(const std::string& info);

  // One connection over the resolved endpoints, from the TCP connection to its end; the first
  // steps must finish within the limit.
  Awaitable ServePlain(Endpoints found, std::chrono::milliseconds limit);
  Awaitable ServeSecure(Endpoints found, std::chrono::milliseconds limit);
  void PrepareTls();  // the TLS side's context, with the trusted certificates

  // The WebSocket session on either stream (engine_io_serve.h).
  template <class Stream>
  Awaitable Serve(Stream& ws);
  template <class Stream>
  Awaitable ReadSide(Stream& ws);
  template <class Stream>
  Awaitable ReadLoop(Stream& ws);
  template <class Stream>
  Awaitable WriteLoop(Stream& ws);

  // Runs both to their ends. Kept out of the stream templates: joining two waits is costly to
  // compile and does not depend on the stream.
  static Awaitable BothUntilEnd(Awaitable a, Awaitable b);
  Awaitable Connect();
  Awaitable Run();
  void Start();
  void Stop();
};

}  // namespace Korvo

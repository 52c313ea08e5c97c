#include "sdk/socket/engine_io_transport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Korvo {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;

namespace {

struct Address {
  bool secure = false;
  std::string host, port, target;
};

Address ParseUrl(const TransportOptions& options) {
  const std::string& url = options.url;
  Address a;
  std::size_t rest;
  if (url.starts_with("ws://") || url.starts_with("http://")) {
    rest = url.find("://") + 3;
  } else if (url.starts_with("wss://") || url.starts_with("https://")) {
    a.secure = true;
    rest = url.find("://") + 3;
  } else {
    throw std::invalid_argument("a socket address starts with ws://, wss://, http:// or https://");
  }
  const std::size_t slash = url.find('/', rest);
  std::string authority =
      url.substr(rest, slash == std::string::npos ? std::string::npos : slash - rest);
  std::string path = slash == std::string::npos ? "/socket.io/" : url.substr(slash);
  if (path.find('?') != std::string::npos) path.erase(path.find('?'));
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    a.host = authority.substr(0, colon);
    a.port = authority.substr(colon + 1);
  } else {
    a.host = authority;
    a.port = a.secure ? "443" : "80";
  }
  if (a.host.starts_with('[') && a.host.ends_with(']'))
    a.host = a.host.substr(1, a.host.size() - 2);
  if (a.host.empty()) throw std::invalid_argument("a socket address needs a host");
  a.target = path + "?EIO=4&transport=websocket";
  for (const auto& [key, value] : options.query)
    a.target += "&" + PercentEncode(key) + "=" + PercentEncode(value);
  return a;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

struct EngineIoTransport::Worker : std::enable_shared_from_this<Worker> {
  TransportOptions options;
  Address address;
  asio::io_context io;
  asio::ssl::context tls{asio::ssl::context::tls_client};
  std::thread thread;

  std::mutex mutex;
  std::vector<Event> events;
  std::atomic<bool> closing{false}, open{false};
  std::atomic<int> attempt{0};

  // The io thread's own state.
  std::deque<std::string> outbox;
  asio::steady_timer wake{io};   // rings when the outbox gets something
  asio::steady_timer pause{io};  // the wait between retries
  std::function<void()> abort;   // drops the current connection

  void Push(Kind kind, std::string text) {
    std::lock_guard lock(mutex);
    events.push_back({kind, std::move(text)});
  }

  void Queue(std::string packet) {
    outbox.push_back(std::move(packet));
    wake.cancel();
  }

  // Both loops run until the connection ends: whichever side fails first records why and drops
  // the connection, which ends the other side too.
  bool serving = false;
  std::exception_ptr failure;

  void EndServing(std::exception_ptr why) {
    if (!serving) return;
    serving = false;
    failure = why;
    wake.cancel();
    if (abort) abort();
  }

  template <class Stream>
  awaitable<void> WriteLoop(Stream& ws) {
    try {
      while (serving) {
        while (serving && !outbox.empty()) {
          const std::string packet = std::move(outbox.front());
          outbox.pop_front();
          co_await ws.async_write(asio::buffer(packet), use_awaitable);
        }
        if (!serving) break;
        wake.expires_at(asio::steady_timer::time_point::max());
        boost::system::error_code ec;
        co_await wake.async_wait(asio::redirect_error(use_awaitable, ec));
      }
    } catch (...) {
      EndServing(std::current_exception());
    }
  }

  template <class Stream>
  awaitable<void> ReadSide(Stream& ws) {
    try {
      co_await ReadLoop(ws);
      EndServing(nullptr);
    } catch (...) {
      EndServing(std::current_exception());
    }
  }

  template <class Stream>
  awaitable<void> ReadLoop(Stream& ws) {
    beast::flat_buffer buffer;
    for (;;) {
      buffer.clear();
      co_await ws.async_read(buffer, use_awaitable);
      std::string packet = beast::buffers_to_string(buffer.data());
      if (packet.empty()) continue;
      switch (packet[0]) {
        case '0': {  // open: the server's timing decides when a silent line counts as lost
          const auto info = nlohmann::json::parse(packet.substr(1), nullptr, false);
          const int interval = info.is_object() ? info.value("pingInterval", 25000) : 25000;
          const int timeout = info.is_object() ? info.value("pingTimeout", 20000) : 20000;
          websocket::stream_base::timeout t{};
          t.handshake_timeout = std::chrono::seconds(30);
          t.idle_timeout = std::chrono::milliseconds(interval + timeout);
          t.keep_alive_pings = false;
          ws.set_option(t);
          open = true;
          Push(Kind::Open, packet.substr(1));
          break;
        }
        case '1':
          co_return;  // the server closes
        case '2':
          Queue("3" + packet.substr(1));
          break;
        case '4':
          Push(Kind::Message, packet.substr(1));
          break;
        default:
          break;  // pong, upgrade and noop need nothing here
      }
    }
  }

  template <class Stream>
  awaitable<void> Serve(Stream& ws) {
    abort = [&ws] {
      boost::system::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
    };
    ws.set_option(websocket::stream_base::decorator([](websocket::request_type& r) {
      r.set(beast::http::field::user_agent, "Korvo socket client");
    }));
    const std::string hostHeader = address.host + ":" + address.port;
    co_await ws.async_handshake(hostHeader, address.target, use_awaitable);
    beast::get_lowest_layer(ws).expires_never();
    outbox.clear();
    serving = true;
    failure = nullptr;
    co_await (ReadSide(ws) && WriteLoop(ws));
    if (failure) std::rethrow_exception(failure);
  }

  awaitable<void> Connect() {
    {
      std::lock_guard lock(mutex);
      address = ParseUrl(options);
    }
    // Every wait can be cut short by Close(), which must never hang on a slow name look-up or
    // a server that does not answer the connection.
    tcp::resolver resolver(io);
    abort = [&resolver] { resolver.cancel(); };
    auto found = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
    const auto limit = std::chrono::milliseconds(static_cast<long>(options.connectTimeout * 1000));
    if (!address.secure) {
      websocket::stream<beast::tcp_stream> ws(io);
      abort = [&ws] { beast::get_lowest_layer(ws).cancel(); };
      beast::get_lowest_layer(ws).expires_after(limit);
      co_await beast::get_lowest_layer(ws).async_connect(found, use_awaitable);
      co_await Serve(ws);
      co_return;
    }
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws(io, tls);
    abort = [&ws] { beast::get_lowest_layer(ws).cancel(); };
    beast::get_lowest_layer(ws).expires_after(limit);
    co_await beast::get_lowest_layer(ws).async_connect(found, use_awaitable);
    if (!SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address.host.c_str()))
      throw std::runtime_error("the server name could not be set");
    ws.next_layer().set_verify_mode(asio::ssl::verify_peer);
    ws.next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
    abort = [&ws] {
      boost::system::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
    };
    co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
    co_await Serve(ws);
  }

  awaitable<void> Run() {
    for (int tries = 0; !closing; ++tries) {
      attempt = tries;
      std::string why = "transport close";
      try {
        co_await Connect();
      } catch (const boost::system::system_error& e) {
        why = e.code() == asio::error::operation_aborted ? "transport close" : e.what();
      } catch (const std::exception& e) {
        why = e.what();
      }
      abort = nullptr;
      const bool wasOpen = open.exchange(false);
      if (closing) break;
      Push(wasOpen ? Kind::Closed : Kind::Error, why);
      if (!options.reconnect) break;
      if (wasOpen) tries = 0;
      double delay = options.reconnectDelay;
      for (int i = 0; i < tries && delay < options.reconnectDelayMax; ++i) delay *= 2;
      delay = std::min(delay, options.reconnectDelayMax);
      pause.expires_after(std::chrono::milliseconds(static_cast<long>(delay * 1000)));
      boost::system::error_code ec;
      co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
    }
  }

  void Start() {
    address = ParseUrl(options);
    if (address.secure) {
      if (options.caFile.empty())
        tls.set_default_verify_paths();
      else
        tls.load_verify_file(options.caFile);
    }
    asio::co_spawn(io, Run(), asio::detached);
    thread = std::thread([self = shared_from_this()] { self->io.run(); });
  }

  void Stop() {
    closing = true;
    asio::post(io, [this] {
      if (abort) abort();
      pause.cancel();
      wake.cancel();
    });
    if (thread.joinable()) thread.join();
  }
};

EngineIoTransport::EngineIoTransport() = default;

EngineIoTransport::~EngineIoTransport() { Close(); }

void EngineIoTransport::Open(const TransportOptions& options) {
  if (worker_) return;
  auto worker = std::make_shared<Worker>();
  worker->options = options;
  worker->Start();
  worker_ = std::move(worker);
}

void EngineIoTransport::Close() {
  if (!worker_) return;
  worker_->Stop();
  worker_.reset();
}

void EngineIoTransport::SetQuery(std::vector<std::pair<std::string, std::string>> query) {
  if (!worker_) return;
  std::lock_guard lock(worker_->mutex);
  worker_->options.query = std::move(query);
}

void EngineIoTransport::Send(std::string payload) {
  if (!worker_ || !worker_->open) return;
  std::shared_ptr<Worker> w = worker_;
  asio::post(w->io, [w, packet = "4" + std::move(payload)]() mutable {
    if (w->open) w->Queue(std::move(packet));
  });
}

std::vector<EngineIoTransport::Event> EngineIoTransport::Drain() {
  if (!worker_) return {};
  std::lock_guard lock(worker_->mutex);
  return std::exchange(worker_->events, {});
}

bool EngineIoTransport::IsOpen() const { return worker_ && worker_->open; }

int EngineIoTransport::Attempt() const { return worker_ ? worker_->attempt.load() : 0; }

}  // namespace Korvo

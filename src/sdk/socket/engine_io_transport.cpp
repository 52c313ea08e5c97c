// The transport's public side and its connection loop: retries, the pause between them, and
// the hand-over of events to the caller's thread. The connections themselves are in
// engine_io_plain.cpp and engine_io_secure.cpp.
#include "sdk/socket/engine_io_transport.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/base/json_text.h"
#include "sdk/socket/engine_io_worker.h"

namespace Korvo {

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;

EngineIoAddress ParseEngineIoUrl(const TransportOptions& options) {
  const std::string& url = options.url;
  EngineIoAddress a;
  std::size_t rest;
  if (url.starts_with("ws://") || url.starts_with("http://")) {
    rest = url.find("://") + 3;
  } else if (url.starts_with("wss://") || url.starts_with("https://")) {
    a.secure = true;
    rest = url.find("://") + 3;
  } else {
    throw std::invalid_argument("a socket address starts with ws://, wss://, http:// or https://");
  }
  // The search starts behind "://", so the scheme's own slashes are not taken for the start of the
  // path.
  const std::size_t slash = url.find('/', rest);
  std::string authority =
      url.substr(rest, slash == std::string::npos ? std::string::npos : slash - rest);
  std::string path = slash == std::string::npos ? "/socket.io/" : url.substr(slash);
  // A query written in the URL is dropped; extra parameters come from options.query alone.
  if (path.find('?') != std::string::npos) path.erase(path.find('?'));
  const std::size_t colon = authority.rfind(':');
  // A colon inside brackets belongs to an IPv6 address. "[::1]" has a ']' after its last colon and
  // gets the default port; "[::1]:90" has none there and gets port 90.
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

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned: a negative char would be invalid for isalnum and would index
  // outside kHex. The two bytes C3 A9 come out as "%C3%A9".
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

void EngineIoTransport::Worker::Push(Kind kind, std::string text) {
  std::lock_guard lock(mutex);
  events.push_back({kind, std::move(text)});
}

// Runs on the io thread only, since neither the outbox nor the timer is locked. Cancelling the
// timer ends WriteLoop's wait; if a write is under way instead, the loop finds the packet when it
// looks at the outbox again.
void EngineIoTransport::Worker::Queue(std::string packet) {
  outbox.push_back(std::move(packet));
  wake.cancel();
}

// The first caller decides the failure. Dropping the connection makes the other side's pending
// operation fail, and its own call then stops at the first line, so the recorded reason stays.
void EngineIoTransport::Worker::EndServing(std::exception_ptr why) {
  if (!serving) return;
  serving = false;
  failure = why;
  wake.cancel();
  if (abort) abort();
}

std::pair<int, int> EngineIoTransport::Worker::PingTiming(const std::string& info) {
  const auto json = Engine::JsonText::Parse(info);
  const int interval = json.is_object() ? json.value("pingInterval", 25000) : 25000;
  const int timeout = json.is_object() ? json.value("pingTimeout", 20000) : 20000;
  return {interval, timeout};
}

// Both sides catch their own exceptions, so this resumes when both have finished. Serve relies on
// that, because both coroutines hold a reference to its stream.
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::BothUntilEnd(Awaitable a,
                                                                             Awaitable b) {
  using namespace asio::experimental::awaitable_operators;
  co_await (std::move(a) && std::move(b));
}

EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::Connect() {
  {
    // SetQuery may replace the query from the caller's thread. Parsing again here is what brings
    // the new query into a reconnection.
    std::lock_guard lock(mutex);
    address = ParseEngineIoUrl(options);
  }
  // Every wait can be cut short by Close(), which must never hang on a slow name look-up or
  // a server that does not answer the connection.
  tcp::resolver resolver(io);
  // Refers to a local of this coroutine, which is why Run clears abort as soon as Connect has
  // returned or thrown.
  abort = [&resolver] { resolver.cancel(); };
  auto found = co_await resolver.async_resolve(address.host, address.port, use_awaitable);
  const auto limit = std::chrono::milliseconds(static_cast<long>(options.connectTimeout * 1000));
  if (!address.secure)
    co_await ServePlain(std::move(found), limit);
  else
    co_await ServeSecure(std::move(found), limit);
}

EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::Run() {
  for (int tries = 0; !closing; ++tries) {
    attempt = tries;
    std::string why = "transport close";
    try {
      co_await Connect();
    } catch (const boost::system::system_error& e) {
      // This handler has to stand before the one for std::exception, from which system_error
      // derives.
      why = e.code() == asio::error::operation_aborted ? "transport close" : e.what();
    } catch (const std::exception& e) {
      why = e.what();
    }
    abort = nullptr;
    // The flag is read and cleared in one step. A connection that ended before its open packet
    // arrived is reported as Error, a later end as Closed.
    const bool wasOpen = open.exchange(false);
    if (closing) break;
    Push(wasOpen ? Kind::Closed : Kind::Error, why);
    if (!options.reconnect) break;
    // A connection that had opened starts the pauses afresh; the attempt after it counts as 1.
    if (wasOpen) tries = 0;
    double delay = options.reconnectDelay;
    // With the default 1 and 5 seconds, failures in a row wait 1, 2, 4, then 5 seconds. The loop
    // stops at the maximum, so a large count costs nothing.
    for (int i = 0; i < tries && delay < options.reconnectDelayMax; ++i) delay *= 2;
    delay = std::min(delay, options.reconnectDelayMax);
    pause.expires_after(std::chrono::milliseconds(static_cast<long>(delay * 1000)));
    boost::system::error_code ec;
    co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
  }
}

void EngineIoTransport::Worker::Start() {
  // Parsed here on the caller's thread so that a bad URL throws out of Open() before any thread
  // exists.
  address = ParseEngineIoUrl(options);
  if (address.secure) PrepareTls();
  asio::co_spawn(io, Run(), asio::detached);
  thread = std::thread([self = shared_from_this()] { self->io.run(); });
}

void EngineIoTransport::Worker::Stop() {
  // Set before the cancelling, so that Run sees it when the aborted operation resumes and neither
  // reports an event nor retries.
  closing = true;
  asio::post(io, [this] {
    if (abort) abort();
    pause.cancel();
    wake.cancel();
  });
  if (thread.joinable()) thread.join();
}

EngineIoTransport::EngineIoTransport() = default;

EngineIoTransport::~EngineIoTransport() { Close(); }

void EngineIoTransport::Open(const TransportOptions& options) {
  if (worker_) return;
  auto worker = std::make_shared<Worker>();
  worker->options = options;
  worker->Start();
  // Assigned last: if Start() throws, the transport stays closed. A worker that has stopped
  // retrying still counts as open here until Close() is called.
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
    // Checked again on the io thread, since the connection may have ended after the post.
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

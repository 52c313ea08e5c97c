// The transport's TLS connection: TCP, TLS with the certificate and the host name checked, then
// WebSocket.
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <stdexcept>

#include "sdk/socket/engine_io_worker.h"

namespace Korvo {

namespace asio = boost::asio;
namespace beast = boost::beast;
using SecureWs = beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The WebSocket session over TLS is compiled in engine_io_secure_session.cpp.
extern template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::Serve(SecureWs&);

// Must run before ServeSecure, which dereferences tls. A given CA file is loaded instead of the
// system's default paths, not in addition to them.
void EngineIoTransport::Worker::PrepareTls() {
  tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  if (options.caFile.empty())
    tls->set_default_verify_paths();
  else
    tls->load_verify_file(options.caFile);
}

EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ServeSecure(
    Endpoints found, std::chrono::milliseconds limit) {
  SecureWs ws(io, *tls);
  abort = [&ws] { beast::get_lowest_layer(ws).cancel(); };
  // Set once, so the connect and the TLS handshake share this one limit.
  beast::get_lowest_layer(ws).expires_after(limit);
  co_await beast::get_lowest_layer(ws).async_connect(found, asio::use_awaitable);
  // The name travels in the first handshake message, so it has to be set before the handshake for
  // a server with several hosts to pick the right certificate.
  if (!SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address.host.c_str()))
    throw std::runtime_error("the server name could not be set");
  ws.next_layer().set_verify_mode(asio::ssl::verify_peer);
  ws.next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
  // Cancelling ends only the operations pending at that moment, while closing the socket also
  // fails the later reads and writes of the handshake. The error code overload keeps the hook from
  // throwing.
  abort = [&ws] {
    boost::system::error_code ignored;
    beast::get_lowest_layer(ws).socket().close(ignored);
  };
  co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
  co_await Serve(ws);
}

}  // namespace Korvo

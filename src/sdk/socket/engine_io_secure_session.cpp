// The WebSocket session over TLS, from its handshake to the end of both loops; the loops
// themselves are compiled in engine_io_secure_loops.cpp.
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "sdk/socket/engine_io_serve.h"

namespace Korvo {

using SecureWs =
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

extern template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadSide(SecureWs&);
extern template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::WriteLoop(
    SecureWs&);
template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::Serve(SecureWs&);

}  // namespace Korvo

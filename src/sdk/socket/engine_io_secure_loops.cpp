// The TLS connection's read and write loops, compiled apart from its connection steps.
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "sdk/socket/engine_io_serve.h"

namespace Korvo {

using SecureWs =
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadSide(SecureWs&);
template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::WriteLoop(SecureWs&);

}  // namespace Korvo

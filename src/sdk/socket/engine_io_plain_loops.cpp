// The plain connection's read and write loops, compiled apart from its connection steps.
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "sdk/socket/engine_io_serve.h"

namespace Korvo {

using PlainWs = boost::beast::websocket::stream<boost::beast::tcp_stream>;

template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadSide(PlainWs&);
template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::WriteLoop(PlainWs&);

}  // namespace Korvo

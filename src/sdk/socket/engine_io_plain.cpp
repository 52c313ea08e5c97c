// The transport's plain connection: TCP, then WebSocket.
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "sdk/socket/engine_io_serve.h"
#include "sdk/socket/engine_io_worker.h"

namespace Korvo {

namespace beast = boost::beast;
using PlainWs = beast::websocket::stream<beast::tcp_stream>;

// The read and write loops are compiled in engine_io_plain_loops.cpp.
extern template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadSide(PlainWs&);
extern template EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::WriteLoop(PlainWs&);

// Failures of the awaited connect arrive as exceptions, so Serve starts only on a connected
// stream.
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ServePlain(
    Endpoints found, std::chrono::milliseconds limit) {
  PlainWs ws(io);
  // The hook refers to ws, which lives in this coroutine's frame, so it must not be called once
  // the coroutine has ended.
  abort = [&ws] { beast::get_lowest_layer(ws).cancel(); };
  // Set before the connect, so that a host that never answers cannot hold it up past the limit.
  beast::get_lowest_layer(ws).expires_after(limit);
  co_await beast::get_lowest_layer(ws).async_connect(found, boost::asio::use_awaitable);
  co_await Serve(ws);
}

}  // namespace Korvo

#pragma once
// The life of one WebSocket connection, whatever stream it runs on: the handshake, then a read
// loop and a write loop until either ends. Private to the transport's plain and TLS files, which
// each instantiate it for their own stream.

#include <boost/asio/buffer.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <exception>
#include <string>

#include "sdk/socket/engine_io_worker.h"

namespace Korvo {

template <class Stream>
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::WriteLoop(Stream& ws) {
  try {
    while (serving) {
      while (serving && !outbox.empty()) {
        const std::string packet = std::move(outbox.front());
        outbox.pop_front();
        co_await ws.async_write(boost::asio::buffer(packet), boost::asio::use_awaitable);
      }
      if (!serving) break;
      wake.expires_at(boost::asio::steady_timer::time_point::max());
      boost::system::error_code ec;
      co_await wake.async_wait(boost::asio::redirect_error(boost::asio::use_awaitable, ec));
    }
  } catch (...) {
    EndServing(std::current_exception());
  }
}

template <class Stream>
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadLoop(Stream& ws) {
  boost::beast::flat_buffer buffer;
  for (;;) {
    buffer.clear();
    co_await ws.async_read(buffer, boost::asio::use_awaitable);
    std::string packet = boost::beast::buffers_to_string(buffer.data());
    if (packet.empty()) continue;
    switch (packet[0]) {
      case '0': {  // open: the server's timing decides when a silent line counts as lost
        const auto [interval, timeout] = PingTiming(packet.substr(1));
        boost::beast::websocket::stream_base::timeout t{};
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
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::ReadSide(Stream& ws) {
  try {
    co_await ReadLoop(ws);
    EndServing(nullptr);
  } catch (...) {
    EndServing(std::current_exception());
  }
}

template <class Stream>
EngineIoTransport::Worker::Awaitable EngineIoTransport::Worker::Serve(Stream& ws) {
  abort = [&ws] {
    boost::system::error_code ignored;
    boost::beast::get_lowest_layer(ws).socket().close(ignored);
  };
  ws.set_option(
      boost::beast::websocket::stream_base::decorator([](boost::beast::websocket::request_type& r) {
        r.set(boost::beast::http::field::user_agent, "Korvo socket client");
      }));
  const std::string hostHeader = address.host + ":" + address.port;
  co_await ws.async_handshake(hostHeader, address.target, boost::asio::use_awaitable);
  boost::beast::get_lowest_layer(ws).expires_never();
  outbox.clear();
  serving = true;
  failure = nullptr;
  co_await BothUntilEnd(ReadSide(ws), WriteLoop(ws));
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Korvo

#pragma once
// The socket session's wire: an Engine.IO (version 4) connection over WebSocket, plain or TLS
// with the certificate and host name checked. It runs on a thread of its own, answers the
// server's pings, notices a silent server, and reconnects with a growing pause until it is
// closed. What arrives is handed to the main thread through Drain().

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvo {

struct TransportOptions {
  std::string url;  // "ws://host:port/socket.io/" or "wss://..."; http and https are taken too
  std::vector<std::pair<std::string, std::string>> query;  // added to the handshake's query
  std::string caFile;  // trusted certificates for wss; empty: the system's
  bool reconnect = true;
  double reconnectDelay = 1;     // seconds before the first retry, doubled up to the maximum
  double reconnectDelayMax = 5;  // seconds
  double connectTimeout = 10;    // seconds for the connection and both handshakes
};

class EngineIoTransport {
 public:
  enum class Kind {
    Open,     // the server's open packet arrived; text holds its JSON
    Message,  // a message packet; text holds its payload
    Closed,   // the connection ended; text says why. A retry follows unless Close() was called
    Error,    // a connection attempt failed; text says why. A retry follows likewise
  };
  struct Event {
    Kind kind;
    std::string text;
  };

  EngineIoTransport();
  ~EngineIoTransport();  // closes and waits for the thread
  EngineIoTransport(const EngineIoTransport&) = delete;
  EngineIoTransport& operator=(const EngineIoTransport&) = delete;

  // Starts connecting; a second call while open does nothing. Throws std::invalid_argument for
  // a URL that is not ws, wss, http or https.
  void Open(const TransportOptions& options);
  // Ends the connection and the retries; safe to call more than once.
  void Close();
  // The query of the next connection attempt (a reconnection included).
  void SetQuery(std::vector<std::pair<std::string, std::string>> query);
  // Sends a message packet once connected; dropped when not connected.
  void Send(std::string payload);
  // The events since the last call, in order.
  std::vector<Event> Drain();
  bool IsOpen() const;
  // The retry about to be made or being made: 0 for the first connection.
  int Attempt() const;

 private:
  struct Worker;
  std::shared_ptr<Worker> worker_;
};

// "a b" as "a%20b": everything but letters, digits and - . _ ~ is percent-encoded.
std::string PercentEncode(std::string_view text);

}  // namespace Korvo

#pragma once
// The real socket session server (the npm package, run by node) on a free loopback port for the
// socket client's tests. It reports what it sees as JSON lines; the test waits for them while
// frames run. Closing its standard input ends it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SocketTesting {

class SocketPeer {
 public:
  // Empty: plain. Otherwise the PEM key and certificate files it serves TLS with.
  explicit SocketPeer(const std::string& tlsKey = "", const std::string& tlsCert = "");
  ~SocketPeer();

  // Why the peer cannot run here (node or the package is missing), or empty.
  static std::string Missing();

  bool Running() const { return port_ > 0; }
  int Port() const { return port_; }

  // Runs frames until a line the test has not taken yet passes the check, and takes it;
  // nullopt after five seconds.
  std::optional<std::string> WaitFor(const std::function<bool(const std::string&)>& check);
  // Takes every line that arrived so far.
  std::vector<std::string> Lines();

 private:
  bool ReadSome(int milliseconds);

  int pid_ = -1, in_ = -1, out_ = -1;
  int port_ = 0;
  std::string partial_;
  std::vector<std::string> lines_;
};

// Frames run while waiting, with the connection's components polled as in the game.
void Frame();
// Runs frames until done() holds, for about thirty seconds at the most.
bool Until(const std::function<bool()>& done);
// A check for WaitFor: the peer's line about the named thing it saw.
std::function<bool(const std::string&)> Seen(const std::string& what);

}  // namespace SocketTesting

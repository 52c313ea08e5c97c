// The socket session's wire without a server that answers: closing it never waits for a
// connection attempt to run out.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "sdk/socket/engine_io_transport.h"

namespace {

using namespace std::chrono_literals;

// A loopback listener that never accepts, its queue filled by connections of our own, so that a
// further connection attempt waits for an answer that does not come.
class DeafListener {
 public:
  DeafListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
          ::listen(fd_, 0) == 0 &&
          ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) == 0;
    port_ = ntohs(a.sin_port);
    for (int i = 0; ok_ && i < 3; ++i) {
      const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
      ::fcntl(filler, F_SETFL, O_NONBLOCK);
      (void)::connect(filler, reinterpret_cast<sockaddr*>(&a), sizeof a);
      fillers_.push_back(filler);
    }
  }
  ~DeafListener() {
    for (int f : fillers_) ::close(f);
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return ok_; }
  int Port() const { return port_; }

 private:
  int fd_ = -1, port_ = 0;
  bool ok_ = false;
  std::vector<int> fillers_;
};

TEST(EngineIoTransportTest, ClosingDoesNotWaitForAConnectionAttemptToRunOut) {
  DeafListener deaf;
  ASSERT_TRUE(deaf.Ok());
  Korvo::TransportOptions options;
  options.url = "ws://127.0.0.1:" + std::to_string(deaf.Port()) + "/socket.io/";
  options.connectTimeout = 8;
  Korvo::EngineIoTransport transport;
  transport.Open(options);
  std::this_thread::sleep_for(200ms);  // the attempt is under way
  const auto start = std::chrono::steady_clock::now();
  transport.Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_FALSE(transport.IsOpen());
}

}  // namespace

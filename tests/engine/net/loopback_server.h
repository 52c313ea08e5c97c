#pragma once
// A small HTTP server on 127.0.0.1 for the client's tests, optionally over TLS with a self-signed
// certificate made on the spot. Routes: /hello, /echo (POST), /slow (answers when released).

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace TestSupport {

class LoopbackServer {
 public:
  explicit LoopbackServer(bool tls = false);
  // The same, with routes of the caller's added before the server starts.
  LoopbackServer(bool tls, const std::function<void(httplib::Server&)>& routes);
  ~LoopbackServer();

  // "http://127.0.0.1:PORT" or "https://localhost:PORT".
  const std::string& Base() const { return base_; }
  // The PEM file of the certificate that signs the TLS server; empty without TLS.
  const std::string& CertificateFile() const { return certFile_; }

 private:
  void Route();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::string base_;
  std::string certFile_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

}  // namespace TestSupport

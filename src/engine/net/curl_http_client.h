#pragma once
// The HTTP client that really goes on the network, over libcurl's multi interface: every request
// of this client shares one multi handle, and Poll() pumps it without waiting.

#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace Engine {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  // Drops every pending request without calling it back.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  // The file of trusted certificate authorities (PEM) for requests sent from now on; empty uses
  // the system's bundle. Certificates and host names are always checked.
  void SetCaFile(std::string path);
  const std::string& CaFile() const;

  // Throws std::invalid_argument for a method other than GET or POST.
  HttpRequestId Send(HttpRequest request, HttpCallback callback) override;
  bool Cancel(HttpRequestId id) override;
  void Poll() override;
  std::size_t Pending() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine

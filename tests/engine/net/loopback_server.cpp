/*
 * Runs a small HTTP or HTTPS server on its own thread for as long as the object lives. The
 * constructor makes a certificate if TLS is wanted, adds the routes, binds a port and returns only
 * once the server runs. The destructor undoes this in a fixed order: it releases waiting handlers,
 * stops the server, joins the thread and deletes the certificate file. The mutex and condition
 * variable serve only the slow route and its release.
 */
#include "engine/net/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace TestSupport {

namespace {

struct Identity {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  // Frees both on every way out, including a throw halfway through MakeIdentity; the OpenSSL free
  // functions accept null.
  ~Identity() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is given as both issuer and subject, because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("bad certificate extension");
  // OpenSSL adds a copy at the end of the list, so the extension made here still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A self-signed certificate for localhost, valid for a day.
void MakeIdentity(Identity& id) {
  id.key = EVP_EC_gen("P-256");
  id.cert = X509_new();
  if (!id.key || !id.cert) throw std::runtime_error("could not make a key");
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(id.cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(id.cert), 1);
  // Starts a minute in the past, so that a small clock difference does not make it not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(id.cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(id.cert), 24 * 3600);
  X509_set_pubkey(id.cert, id.key);
  X509_NAME* name = X509_get_subject_name(id.cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(id.cert, name);
  AddExtension(id.cert, NID_basic_constraints, "critical,CA:TRUE");
  // Clients match the host against these names, so both the localhost URL and the bare address are
  // covered.
  AddExtension(id.cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  // Signing comes last because the signature covers all the fields set above.
  if (!X509_sign(id.cert, id.key, EVP_sha256())) throw std::runtime_error("could not sign");
}

}  // namespace

LoopbackServer::LoopbackServer(bool tls) : LoopbackServer(tls, nullptr) {}

LoopbackServer::LoopbackServer(bool tls, const std::function<void(httplib::Server&)>& routes) {
  if (tls) {
    Identity id;
    MakeIdentity(id);
    // The process id keeps test processes running side by side from sharing a file.
    certFile_ = (std::filesystem::temp_directory_path() /
                 ("mirou-net-test-" + std::to_string(::getpid()) + ".pem"))
                    .string();
    FILE* file = std::fopen(certFile_.c_str(), "w");
    if (!file || !PEM_write_X509(file, id.cert)) throw std::runtime_error("cannot write PEM");
    std::fclose(file);
    // The TLS context takes its own references to the certificate and key, so the identity may be
    // freed at the end of this block.
    server_ = std::make_unique<httplib::SSLServer>(id.cert, id.key);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  Route();
  // The caller's routes are added after the built-in ones and before the server listens.
  if (routes) routes(*server_);
  int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("cannot bind a loopback port");
  base_ = (tls ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port);
  // The socket already listens, so requests made before the thread runs wait in its backlog.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping a server that has not begun to run does nothing, so wait for it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag changes under the mutex, so a handler cannot test it, miss the notification and
    // then go to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  // Handlers in /slow have been released by now; otherwise the join could be held up for as long
  // as their 10 s wait.
  server_->stop();
  thread_.join();
  if (!certFile_.empty()) std::filesystem::remove(certFile_);
}

void LoopbackServer::Route() {
  server_->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hi", "text/plain");
  });
  server_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    // Differs from the default 200, so a test can tell that the status is passed through.
    res.status = 201;
    res.set_content(req.get_header_value("X-Token") + ":" + req.body, "text/plain");
  });
  server_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(mutex_);
    // Returns at once if the server is already stopping. Otherwise the wait ends at shutdown or
    // after 10 s, and "late" is sent in both cases.
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
    res.set_content("late", "text/plain");
  });
}

}  // namespace TestSupport

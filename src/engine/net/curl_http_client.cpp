/*
 * Runs HTTP requests side by side on the thread that calls Poll, with no thread of its own. Send
 * stores a transfer under a new id and adds its handle to the shared multi handle; Poll advances
 * the exchanges, moves finished ones to the ready queue, then runs their callbacks. A transfer
 * stays in the map from Send until it is cancelled or its turn for delivery comes, so Pending also
 * counts finished requests whose callback has not run. Nothing progresses between calls to Poll.
 */
#include "engine/net/curl_http_client.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

// libcurl's global setup belongs to the process, so several clients share one call, made before
// the first handle exists.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning fewer bytes than were offered would make libcurl abort the transfer with a write
// error.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace

struct CurlHttpClient::Impl {
  // libcurl holds raw pointers to this object, its body buffer and its error buffer, so it must
  // stay at one address while the handle lives. Moving the unique_ptr that owns it is fine, since
  // the object itself does not move.
  struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool inMulti = false;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResponse response;
    HttpCallback callback;

    // The handle goes first because it still refers to the header list. Freeing a null list does
    // nothing.
    ~Transfer() {
      if (easy) curl_easy_cleanup(easy);
      curl_slist_free_all(headers);
    }
  };

  CURLM* multi = nullptr;
  std::string caFile;
  HttpRequestId lastId = 0;
  // By id, so that teardown and look-ups never depend on addresses.
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  // Finished requests in the order they finished, waiting for their callback.
  std::deque<HttpRequestId> ready;

  Impl() {
    InitCurlOnce();
    multi = curl_multi_init();
    if (!multi) throw std::runtime_error("curl_multi_init failed");
  }

  ~Impl() {
    // libcurl's teardown order: take each easy handle out of the multi handle, clean it up, and
    // only then clean up the multi handle.
    for (auto& [id, t] : transfers) Detach(*t);
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  void Detach(Transfer& t) {
    if (t.inMulti) curl_multi_remove_handle(multi, t.easy);
    t.inMulti = false;
  }

  // Fills in the outcome of a finished exchange and queues its callback.
  void Finish(Transfer& t, CURLcode result) {
    Detach(t);
    // Stays 0 when no response arrived, for instance after a failed connection.
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t micros = 0;
    curl_easy_getinfo(t.easy, CURLINFO_TOTAL_TIME_T, &micros);
    t.response.status = status;
    t.response.body = std::move(t.received);
    t.response.seconds = static_cast<double>(micros) / 1e6;
    // Only transport failures set the error text. A 404 is a completed exchange, so it arrives
    // with status 404 and no error from here. The buffer's text is preferred because it is more
    // specific than the general description of the code.
    if (result != CURLE_OK) {
      t.response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    }
    ready.push_back(t.id);
  }

  void Configure(Transfer& t, const HttpRequest& request) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t.received);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    // Signals would reach the game's own handlers; the threaded resolver needs none.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never takes a secure request onto a plain line, where its address and body
    // would travel in the clear.
    const bool secure = request.url.rfind("https://", 0) == 0;
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
    if (request.timeout > 0) {
      long ms = static_cast<long>(request.timeout * 1000.0);
      // libcurl reads 0 as no limit, so a tiny timeout is raised to 1 ms: 0.0004 s truncates to 0
      // and becomes 1, while 2.5 s gives 2500. A timeout of zero or less skips this block and
      // leaves the total time unlimited.
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms > 0 ? ms : 1L);
    }
    for (const auto& [name, value] : request.headers) {
      // The list copies the string, so the temporary may die here.
      t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (request.method == "POST") {
      // The size must be set before the copy, which then takes exactly that many bytes; otherwise
      // the body would end at its first zero byte. A copy is needed because the request is gone
      // once Send returns.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::SetCaFile(std::string path) { impl_->caFile = std::move(path); }
const std::string& CurlHttpClient::CaFile() const { return impl_->caFile; }

HttpRequestId CurlHttpClient::Send(HttpRequest request, HttpCallback callback) {
  if (request.method != "GET" && request.method != "POST") {
    throw std::invalid_argument("HTTP method not supported: " + request.method);
  }
  auto t = std::make_unique<Impl::Transfer>();
  t->id = ++impl_->lastId;
  t->callback = std::move(callback);
  t->easy = curl_easy_init();
  Impl::Transfer& transfer = *t;
  // Stored before anything can fail, so a request that could not start still has an id and reports
  // its error through the callback at the next Poll, never from inside Send.
  impl_->transfers.emplace(t->id, std::move(t));
  if (!transfer.easy) {
    transfer.response.error = "could not make a request";
    impl_->ready.push_back(transfer.id);
    return transfer.id;
  }
  impl_->Configure(transfer, request);
  CURLMcode added = curl_multi_add_handle(impl_->multi, transfer.easy);
  if (added != CURLM_OK) {
    transfer.response.error = curl_multi_strerror(added);
    impl_->ready.push_back(transfer.id);
  } else {
    transfer.inMulti = true;
  }
  return transfer.id;
}

bool CurlHttpClient::Cancel(HttpRequestId id) {
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return false;
  impl_->Detach(*it->second);
  impl_->transfers.erase(it);
  // A finished request may already be queued for delivery, so its id is removed there too.
  std::erase(impl_->ready, id);
  return true;
}

void CurlHttpClient::Poll() {
  Impl& m = *impl_;
  if (m.ready.empty() && m.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(m.multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Impl::Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is passed by value because libcurl's message does not survive the handle's
    // removal, which Finish does first.
    if (t) m.Finish(*t, msg->data.result);
  }
  // Only the requests finished so far: one sent by a callback waits for the next Poll.
  std::deque<HttpRequestId> batch;
  batch.swap(m.ready);
  while (!batch.empty()) {
    HttpRequestId id = batch.front();
    batch.pop_front();
    auto it = m.transfers.find(id);
    if (it == m.transfers.end()) continue;  // cancelled by an earlier callback
    // Taken out of the map before the callback runs, so the callback may send or cancel freely;
    // cancelling its own id just returns false.
    std::unique_ptr<Impl::Transfer> t = std::move(it->second);
    m.transfers.erase(it);
    if (!t->callback) continue;
    try {
      t->callback(t->response);
    } catch (...) {
      // The rest are delivered by the next Poll, ahead of anything that finished since.
      m.ready.insert(m.ready.begin(), batch.begin(), batch.end());
      throw;
    }
  }
}

std::size_t CurlHttpClient::Pending() const { return impl_->transfers.size(); }

}  // namespace Engine

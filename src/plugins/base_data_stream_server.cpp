#include "plugins/base_data_stream_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/rich_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "plugins/local_data.h"

namespace Tarnel {
namespace {

// Request text shown in an HTML answer stays text.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  Engine::RichText::EscapeMarkup(text, out);
  return out;
}

// A request path in a log line keeps to one line.
std::string Printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

// The body as UTF-8: a Latin-1 body (by its declared character set) is converted, any other is
// taken as UTF-8 already.
std::string BodyText(const httplib::Request& req) {
  std::string type = req.get_header_value("Content-Type");
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (type.find("charset=iso-8859-1") == std::string::npos &&
      type.find("charset=latin1") == std::string::npos) {
    return req.body;
  }
  std::string out;
  for (unsigned char c : req.body) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The local address of the route toward `probe`: connecting a datagram socket only picks the
// route and sends nothing.
std::optional<std::string> LocalAddressToward(const std::string& probe) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(65530);
  std::optional<std::string> address;
  if (::inet_pton(AF_INET, probe.c_str(), &to.sin_addr) == 1 &&
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    char text[INET_ADDRSTRLEN] = {};
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
        ::inet_ntop(AF_INET, &local.sin_addr, text, sizeof text)) {
      address = text;
    }
  }
  ::close(fd);
  return address;
}

}  // namespace

// The HTTP side runs on the library's one worker thread; each request waits there while the main
// thread, in OnUpdate, works out its answer.
struct BaseDataStreamServer::Listener {
  struct Pending {
    std::string method, path, body;
    std::promise<std::string> answer;
  };

  httplib::Server server;
  std::thread thread;
  std::atomic<bool> listenEnded{false};
  int port = 0;
  std::mutex mutex;
  std::deque<std::shared_ptr<Pending>> queue;
  bool closing = false;

  std::optional<std::string> Ask(std::shared_ptr<Pending> p, int seconds) {
    std::future<std::string> answer = p->answer.get_future();
    {
      std::lock_guard lock(mutex);
      if (closing) return std::nullopt;
      queue.push_back(p);
    }
    if (answer.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready)
      return answer.get();
    std::lock_guard lock(mutex);
    std::erase(queue, p);
    return std::nullopt;
  }

  std::shared_ptr<Pending> Next() {
    std::lock_guard lock(mutex);
    if (queue.empty()) return nullptr;
    std::shared_ptr<Pending> p = queue.front();
    queue.pop_front();
    return p;
  }

  ~Listener() {
    {
      std::lock_guard lock(mutex);
      closing = true;
      for (const auto& p : queue) p->answer.set_value("Error");
      queue.clear();
    }
    if (thread.joinable()) {
      // The server counts as running only once its thread is inside the listen loop; a stop
      // before that is lost, and the thread would wait on the socket for good.
      while (!listenEnded && !server.is_running()) std::this_thread::yield();
      server.stop();
      thread.join();
    }
  }
};

BaseDataStreamServer::BaseDataStreamServer() = default;

BaseDataStreamServer::~BaseDataStreamServer() { Stop(); }

int BaseDataStreamServer::ListeningPort() const { return listener ? listener->port : 0; }

bool BaseDataStreamServer::IsLocalPeer(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  if (::inet_pton(AF_INET, address.c_str(), &v4) != 1) {
    if (::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return false;
    const std::uint8_t* b = v6.s6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
      std::memcpy(&v4, b + 12, 4);
    } else {
      return (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) || (b[0] & 0xFE) == 0xFC;
    }
  }
  const std::uint32_t a = ntohl(v4.s_addr);
  auto in = [a](std::uint32_t net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
  return in(0x7F000000, 8) || in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) ||
         in(0xA9FE0000, 16);
}

std::string BaseDataStreamServer::Answer(const std::string& method, const std::string& path,
                                         const std::string& body) {
  const std::string name = path.starts_with('/') ? path.substr(1) : path;
  const bool get = method == "GET", post = method == "POST" && !body.empty();
  if (name.empty() || (!get && !post)) return "Error";
  try {
    auto found = allDataType.find(name);
    if (found == allDataType.end()) throw std::runtime_error("No record type named " + name);
    const Engine::Type* base = found->second->Base();
    if (get) return base->FindMember("LoadJson")->Invoke(Engine::Value(), {}).ToString();
    if (!base->FindMember("SaveJson")
             ->Invoke(Engine::Value(), {Engine::Value::From(body)})
             .As<bool>())
      return "The record could not be written";
    return "Successfully";
  } catch (const std::exception& e) {
    return EscapeHtml(e.what());
  }
}

void BaseDataStreamServer::OnStart() {
  for (const Engine::Type* t : LocalData::GetAllBaseData(recordModule)) allDataType[t->Name()] = t;
  if (allDataType.empty()) return;
  textStyle = ScreenTextStyle{Engine::Color(1, 0, 0, 1), 25, true};

  auto l = std::make_unique<Listener>();
  l->server.new_task_queue = [] { return new httplib::ThreadPool(1); };  // one at a time
  l->server.set_payload_max_length(maxRequestBytes);
  l->server.set_read_timeout(requestSeconds);
  l->server.set_write_timeout(requestSeconds);
  l->server.set_keep_alive_max_count(1);
  Listener* raw = l.get();
  const int seconds = requestSeconds;
  auto handle = [raw, seconds](const httplib::Request& req, httplib::Response& res) {
    if (!IsLocalPeer(req.remote_addr)) {
      res.status = 403;
      res.set_content("Forbidden", "text/plain");
      return;
    }
    auto p = std::make_shared<Listener::Pending>();
    p->method = req.method;
    p->path = req.path;
    p->body = BodyText(req);
    std::optional<std::string> answer = raw->Ask(p, seconds);
    if (!answer) {
      res.status = 503;
      res.set_content("Busy", "text/plain");
      return;
    }
    res.status = 200;
    res.set_content(*answer, "text/html; charset=utf-8");
  };
  for (auto route : {&httplib::Server::Get, &httplib::Server::Post, &httplib::Server::Put,
                     &httplib::Server::Delete, &httplib::Server::Patch}) {
    (l->server.*route)(R"(/.*)", handle);
  }
  l->port = port == 0 ? l->server.bind_to_any_port(listenAddress)
                      : (l->server.bind_to_port(listenAddress, port) ? port : -1);
  if (l->port <= 0) {
    Engine::Log::Error("The data server cannot listen on " + listenAddress + " port " +
                       std::to_string(port));
    return;
  }
  if (std::optional<std::string> lan = LocalAddressToward(routeProbeAddress)) {
    serverInfo = "Data host: " + *lan;
  } else {
    Engine::Log::Warning("The data server serves without a shown address: no network route");
  }
  l->thread = std::thread([raw] {
    raw->server.listen_after_bind();
    raw->listenEnded = true;
  });
  listener = std::move(l);
  Engine::SceneManager::DontDestroyOnLoad(Owner());
}

void BaseDataStreamServer::OnUpdate() {
  if (serverInfo) label.Show(*this, *serverInfo, Engine::Rect(15, 50, 300, 25), textStyle);
  if (!listener || !runServer) return;
  while (std::shared_ptr<Listener::Pending> p = listener->Next()) {
    Engine::Log::Info("Data server: " + p->method + " " + Printable(p->path));
    p->answer.set_value(Answer(p->method, p->path, p->body));
  }
}

void BaseDataStreamServer::OnDestroy() {
  runServer = false;
  Stop();
}

void BaseDataStreamServer::Stop() { listener.reset(); }

void BaseDataStreamServer::Describe(Engine::TypeBuilder<BaseDataStreamServer>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("port", &BaseDataStreamServer::port)
      .Field("listenAddress", &BaseDataStreamServer::listenAddress)
      .Field("recordModule", &BaseDataStreamServer::recordModule)
      .Field("routeProbeAddress", &BaseDataStreamServer::routeProbeAddress)
      .Field("requestSeconds", &BaseDataStreamServer::requestSeconds)
      .Property("ListeningPort", &BaseDataStreamServer::ListeningPort);
}

}  // namespace Tarnel

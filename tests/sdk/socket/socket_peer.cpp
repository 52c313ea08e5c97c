/*
 * Starts a node process as the server and talks to it through two pipes: one feeds its standard
 * input, the other carries its standard output back. The constructor waits for the line that tells
 * the port; after that, ReadSome cuts the output into lines, which stay in lines_ until WaitFor or
 * Lines takes them. WaitFor also runs frames, so the client under test moves on while the test
 * waits. The destructor closes the input, which is the signal to end, and kills the process only
 * if it does not.
 */
#include "socket_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/scene/frame_loop.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace SocketTesting {

namespace {
// Both paths are relative, so the tests have to run from the repository's root.
constexpr const char* kScript = "tests/sdk/socket/peer/socket_peer.js";
constexpr const char* kPackage = "tests/sdk/socket/peer/node_modules/socket.io";

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string p = path;
  // For "/a:/b" the passes look at "/a" (0 to 2) and "/b" (3 to 5); start is then 6, past the size
  // of 5, and the loop ends.
  for (std::size_t start = 0; start <= p.size();) {
    std::size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    if (access((p.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

// Game time advances 20 ms while the thread sleeps about 2 ms, so waits pass faster than the
// game's clock says, yet the peer still gets time to answer.
void Frame() {
  Engine::FrameLoop::RunFrame(0.02f);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool Until(const std::function<bool()>& done) {
  for (int i = 0; i < 1500 && !done(); ++i) Frame();
  // The condition is asked once more after the loop, so it must not have side effects.
  return done();
}

std::function<bool(const std::string&)> Seen(const std::string& what) {
  return [what](const std::string& line) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object, and the line simply does not match.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    return j.is_object() && j.value("seen", "") == what;
  };
}

std::string SocketPeer::Missing() {
  if (!OnPath("node")) return "node is not installed";
  if (!std::filesystem::exists(kPackage))
    return "the socket.io package is not installed in tests/sdk/socket/peer (scripts/test does)";
  return "";
}

SocketPeer::SocketPeer(const std::string& tlsKey, const std::string& tlsCert) {
  if (!Missing().empty()) return;
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  // If the child kept this writing end of its own input, it would never see the input close and
  // would not end by itself.
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  if (!tlsKey.empty()) {
    env.push_back("PEER_TLS_KEY=" + tlsKey);
    env.push_back("PEER_TLS_CERT=" + tlsCert);
  }
  // envp points into the strings of env, so env must not change from here until the process is
  // started.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char node[] = "node";
  std::string script = kScript;
  char* argv[] = {node, script.data(), nullptr};
  const int spawned = posix_spawnp(&pid_, "node", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  if (spawned != 0) {
    // No process was started, so the destructor must not wait for one or kill one; the pipe ends
    // are already stored and are still closed there.
    pid_ = -1;
    return;
  }
  fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline && port_ == 0) {
    ReadSome(50);
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
      if (it->starts_with("{\"port\":")) {
        // The prefix is eight characters long, and stoi stops at the first character that is no
        // digit: {"port":40123} gives 40123.
        port_ = std::stoi(it->substr(8));
        lines_.erase(it);
        break;
      }
    }
  }
}

SocketPeer::~SocketPeer() {
  if (in_ >= 0) close(in_);
  if (pid_ > 0) {
    int status = 0;
    // The peer gets up to two seconds to end by itself. Once it has been reaped here, the next
    // waitpid returns -1 and not 0, so a finished process is not killed.
    for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
  }
  if (out_ >= 0) close(out_);
}

bool SocketPeer::ReadSome(int milliseconds) {
  pollfd p{out_, POLLIN, 0};
  if (poll(&p, 1, milliseconds) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(out_, buffer, sizeof buffer);
  if (n <= 0) return false;
  // A read can end in the middle of a line; the rest stays in partial_ until its newline comes.
  partial_.append(buffer, static_cast<std::size_t>(n));
  for (std::size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
    lines_.push_back(partial_.substr(0, nl));
    partial_.erase(0, nl + 1);
  }
  return true;
}

std::optional<std::string> SocketPeer::WaitFor(
    const std::function<bool(const std::string&)>& check) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
      if (check(*it)) {
        // Copied before the erase, which invalidates the iterator. Lines that do not match stay
        // for later calls.
        std::string line = *it;
        lines_.erase(it);
        return line;
      }
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    ReadSome(1);
    Frame();
  }
}

std::vector<std::string> SocketPeer::Lines() {
  while (ReadSome(0)) {
  }
  return std::exchange(lines_, {});
}

}  // namespace SocketTesting

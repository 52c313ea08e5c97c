#include "engine/platform/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Engine::QuitSignal {
namespace {

// A signal handler may only touch a lock-free atomic.
std::atomic<bool> pending{false};

extern "C" void OnSignal(int) { pending.store(true); }

}  // namespace

void Install() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A closed terminal or a lost session hangs up: the game still saves on its way out.
  sigaction(SIGHUP, &action, nullptr);
}

bool Pending() { return pending.load(); }
void Clear() { pending.store(false); }
void Request() { pending.store(true); }

}  // namespace Engine::QuitSignal

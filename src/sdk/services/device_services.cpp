#include "sdk/services/device_services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/base/log.h"

extern char** environ;

namespace Korvo::DeviceServices {

namespace {

std::function<bool()> reachability;
std::function<void(const std::string&)> opener;

bool InterfacesUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // cannot tell: do not claim to be offline
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
         !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

void SpawnOpener(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Engine::Log::Warning("No browser could be started for a web page");
    return;
  }
  // The opener hands the page to the browser and ends, usually after this call has returned:
  // a waiter reaps it then, so that it leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace

bool IsNetworkReachable() { return reachability ? reachability() : InterfacesUp(); }
void SetReachability(std::function<bool()> check) { reachability = std::move(check); }

void OpenUrl(const std::string& url) {
  bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  bool clean = url.find_first_of(" \t\r\n") == std::string::npos;
  if (!web || !clean) {
    Engine::Log::Warning("Refused to open an address that is not a web page");
    return;
  }
  if (opener)
    opener(url);
  else
    SpawnOpener(url);
}

void SetUrlOpener(std::function<void(const std::string&)> o) { opener = std::move(o); }

void Reset() {
  reachability = nullptr;
  opener = nullptr;
}

}  // namespace Korvo::DeviceServices

#pragma once
// Two facts and one request of the device that the SDK's popups need: whether a network is
// there, and opening a web page in the system's browser. Each is replaceable, for tests and for
// platforms that answer them their own way.

#include <functional>
#include <string>

namespace Korvo::DeviceServices {

// True when some interface other than loopback is up and has an address.
bool IsNetworkReachable();
// Replaces the check; null goes back to the interfaces.
void SetReachability(std::function<bool()> check);

// Opens an http or https address in the system's browser: the opener program is started
// directly with the address as its one argument, never through a shell. Anything else is
// refused with a warning.
void OpenUrl(const std::string& url);
// Replaces the opener; null goes back to the system's.
void SetUrlOpener(std::function<void(const std::string&)> opener);

void Reset();

}  // namespace Korvo::DeviceServices

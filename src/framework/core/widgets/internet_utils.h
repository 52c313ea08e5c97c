#pragma once
// Whether the network is there, for code that would offer something online.

namespace Lumora::InternetUtils {
// The game treats the network as always there.
inline bool IsAvailable() { return true; }
}  // namespace Lumora::InternetUtils

#include "framework/util/array_extensions.h"

#include <cmath>

#include "framework/util/fast_hash.h"

namespace Lumora::ArrayExtensions::Detail {

int PingPongIndex(int i, int n) {
  // Single precision as the float mirror works; exact for any list that fits in memory.
  return static_cast<int>(MathUtils::PingPong(static_cast<float>(i), n - 1));
}

std::string SeedHash(const std::optional<std::string>& seed, long long ownHash,
                     const std::string& suffix) {
  return StringUtils::FastHash(seed ? *seed : std::to_string(ownHash) + suffix);
}

}  // namespace Lumora::ArrayExtensions::Detail

#pragma once
// A text's SHA-256 digest as 64 lowercase hexadecimal digits: the stable hash behind seeded
// picks, the same on every run and device.

#include <string>
#include <string_view>

namespace Lumora::StringUtils {

// The digest of the text's UTF-8 bytes.
std::string FastHash(std::string_view str);

}  // namespace Lumora::StringUtils

#pragma once
// Text as code points and back, for editing typed text one character at a time. Broken sequences
// decode as U+FFFD, one for each bad byte.

#include <string>
#include <string_view>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8

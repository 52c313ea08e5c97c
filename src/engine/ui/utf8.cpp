/*
 * Converts UTF-8 bytes to code points and back. Decode reads a lead byte and the continuation
 * bytes it announces; since a bad byte becomes U+FFFD, encoding the result of broken input does
 * not restore the original bytes.
 */
#include "engine/ui/utf8.h"

namespace Engine::Utf8 {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow: 0xE2 >> 4 is 14, so two do, and E2 82
    // AC becomes U+20AC.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n >> 6) != 2) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Moving on by one byte lets the next one start a character of its own.
      ++i;
      continue;
    }
    out.push_back(c);
    i += std::size_t(extra) + 1;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace Engine::Utf8

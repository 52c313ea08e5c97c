/*
 * Hashes a text in one pass through OpenSSL's EVP calls and writes the digest as hexadecimal. Init
 * resets the shared context at the start of each call, so nothing carries over from the previous
 * text.
 */
#include "framework/util/fast_hash.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Lumora::StringUtils {

std::string FastHash(std::string_view str) {
  // One digest context, reused by every call on the main thread.
  static const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                               &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), str.data(), str.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &size) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (unsigned int i = 0; i < size; ++i) {
    // The high four bits come first, so byte 0x3A gives "3a".
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace Lumora::StringUtils

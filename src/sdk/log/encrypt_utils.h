#pragma once
// The cipher of the encrypted preference records: two-key Triple-DES in ECB mode with PKCS7
// padding under the MD5 digest of the build's key, as Base64 text. The mode is part of the stored
// format; the key is a setting of the build, never in code.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvo::EncryptUtils {

// Thrown when the key is unset, or a text is no Base64 or does not decrypt.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key: the one set here, else the configuration's prefCipherKey. Throws CipherError when
// neither is set.
std::string Key();
// Overrides the configured key (tests, tools); empty goes back to the configuration's.
void SetKey(std::string key);

std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view cipher);
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

std::string Base64Encode(std::string_view bytes);
// Throws CipherError for text that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace Korvo::EncryptUtils

#include "sdk/log/encrypt_utils.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <memory>
#include <vector>

#include "sdk/korvo_config.h"

namespace Korvo::EncryptUtils {

namespace {

std::string overrideKey;

struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

std::string Run(std::string_view input, bool encrypt) {
  std::string key = Key();
  unsigned char digest[16];
  unsigned int digestSize = 0;
  if (!EVP_Digest(key.data(), key.size(), digest, &digestSize, EVP_md5(), nullptr))
    throw CipherError("the key digest failed");
  CipherContext c;
  if (!c.ctx || !EVP_CipherInit_ex(c.ctx, EVP_des_ede_ecb(), nullptr, digest, nullptr, encrypt))
    throw CipherError("the cipher could not start");
  std::vector<unsigned char> out(input.size() + 16);
  int written = 0, last = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(input.data());
  if (!EVP_CipherUpdate(c.ctx, out.data(), &written, in, int(input.size())) ||
      !EVP_CipherFinal_ex(c.ctx, out.data() + written, &last))
    throw CipherError(encrypt ? "encryption failed" : "the text does not decrypt");
  return std::string(reinterpret_cast<char*>(out.data()), std::size_t(written + last));
}

}  // namespace

std::string Key() {
  if (!overrideKey.empty()) return overrideKey;
  const std::string& configured = KorvoConfig::CONFIG().prefCipherKey;
  if (configured.empty())
    throw CipherError("the preference cipher key is not set (KorvoConfig.prefCipherKey)");
  return configured;
}

void SetKey(std::string key) { overrideKey = std::move(key); }

std::string Encrypt(std::string_view text) { return Base64Encode(Run(text, true)); }
std::string Decrypt(std::string_view cipher) { return Run(Base64Decode(cipher), false); }

std::string Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(std::size_t(n));
  return out;
}

std::string Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("the text is not Base64");
  std::string out(3 * (text.size() / 4), '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) throw CipherError("the text is not Base64");
  // DecodeBlock counts the padding as bytes.
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=')
    pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  out.resize(std::size_t(n) - pad);
  return out;
}

}  // namespace Korvo::EncryptUtils

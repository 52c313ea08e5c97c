/*
 * Encrypts and decrypts text with one process-wide set of key material, and computes MD5 digests
 * without it. MaHoa and GiaiMa prepare or trim the bytes and both go through Run, which gets its
 * key and vector from Derived. Derived falls back to the build's setting when none is present and
 * keeps its result until Set or Clear drops it. The material is shared without a lock, so it must
 * not be changed while another thread is using the cipher.
 */
#include "plugins/bao_mat.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "plugins/store_key_config.h"

namespace Tarnel {
namespace {

struct Material {
  Key stored;
  // The derived key and vector, made on first use of the cipher after the material was set.
  std::optional<std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>>> derived;
};

std::optional<Material>& Current() {
  static std::optional<Material> material;
  return material;
}

// Works on its own copy, so the stored bytes stay as they were. Each product keeps its low eight
// bits: 200 times 3 is 600, which becomes 88.
std::vector<std::uint8_t> Multiplied(std::vector<std::uint8_t> bytes, int factor) {
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>((b * factor) & 0xFF);
  return bytes;
}

const std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>>& Derived() {
  // A reference to the static itself, so material stored by Apply is visible through it on the
  // following lines.
  std::optional<Material>& m = Current();
  if (!m) StoreKeyConfig::Apply();  // the build's own, unless the host set material first
  if (!m->derived) {
    m->derived.emplace(Multiplied(m->stored.key, m->stored.keyFactor),
                       Multiplied(m->stored.vector, m->stored.vectorFactor));
  }
  return *m->derived;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of AES-256-CBC without padding of its own: the input is a whole number of blocks.
std::vector<std::uint8_t> Run(std::span<const std::uint8_t> input, bool encrypt) {
  const auto& [key, iv] = Derived();
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("the cipher could not start");
  }
  // The callers deal with padding themselves, so OpenSSL must neither add a block when encrypting
  // nor strip one when decrypting.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  // One spare block, because an update may write up to a block more than it reads; the resize
  // below cuts the buffer to the bytes really written.
  std::vector<std::uint8_t> out(input.size() + 16);
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    throw std::runtime_error("the data is no cipher text of the save store");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Both checks come before the assignment, so rejected material leaves the earlier one in use.
void Key::Set(Key material) {
  if (material.key.size() != 32 || material.vector.size() != 16)
    throw std::invalid_argument("the key material needs 32 key bytes and 16 vector bytes");
  // Any multiple of 256 counts as 0 here: with a factor of 512 the low eight bits of each product
  // are 0.
  if (material.keyFactor % 256 == 0 || material.vectorFactor % 256 == 0)
    throw std::invalid_argument("a key factor of 0 would wipe the key");
  // The empty second member discards the derived pair, so the next cipher call works with the new
  // material.
  Current() = Material{std::move(material), std::nullopt};
}

bool Key::IsSet() { return Current().has_value(); }

void Key::Clear() { Current().reset(); }

namespace BaoMat {

std::vector<std::uint8_t> MaHoa(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("plainText");
  std::vector<std::uint8_t> plain(kByteOrderMark.begin(), kByteOrderMark.end());
  plain.insert(plain.end(), text.begin(), text.end());
  // Rounds up to whole blocks, the mark's 3 bytes included: 3 bytes of text make 6 and grow to 16,
  // 13 make exactly 16, and 14 make 17 and grow to 32.
  plain.resize((plain.size() + 15) / 16 * 16, 0);  // zero padding, none on a block boundary
  return Run(plain, true);
}

std::string GiaiMa(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) throw std::invalid_argument("cipherText");
  if (bytes.size() % 16 != 0) throw std::runtime_error("the cipher text is cut short");
  const std::vector<std::uint8_t> plain = Run(bytes, false);
  std::string text(plain.begin(), plain.end());
  // The mark is removed only if present. A 3-byte text comes back 13 characters long, its own 3
  // and 10 NULs, so callers must allow for the tail.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::string GetMD5(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, then the low half: the byte 0x3F becomes "3F".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace BaoMat
}  // namespace Tarnel

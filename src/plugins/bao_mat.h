#pragma once
// The save store's cipher: AES-256 in CBC mode with zero padding over the UTF-8 text behind a
// byte-order mark, and the MD5 digest that names record files. The key and vector come from the
// stored key material, which is a setting: a host may set its own, and otherwise the build's
// StoreKeyConfig asset is taken on first use. Nothing secret is built into the code.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnel {

// The stored key material: each byte of key times keyFactor, and each byte of vector times
// vectorFactor, modulo 256, give the AES key and vector. Files written with one set of material
// cannot be read with another.
struct Key {
  std::vector<std::uint8_t> key;     // 32 bytes
  std::vector<std::uint8_t> vector;  // 16 bytes
  int keyFactor = 0;
  int vectorFactor = 0;

  // Replaces the material; throws std::invalid_argument for wrong sizes or a factor of 0.
  static void Set(Key material);
  static bool IsSet();
  // Forgets the material (tests, and a host that changes it); the next use of the cipher takes
  // the build's setting again.
  static void Clear();
};

namespace BaoMat {

// Encrypts; an empty text throws std::invalid_argument naming "plainText", key material that
// neither the host nor the build sets std::logic_error.
std::vector<std::uint8_t> MaHoa(std::string_view text);
// Decrypts, dropping the byte-order mark; the padding's zero bytes stay at the end as NUL
// characters. No bytes throw std::invalid_argument naming "cipherText"; bytes that are no
// cipher of this key throw std::runtime_error.
std::string GiaiMa(std::span<const std::uint8_t> bytes);
// 32 upper-case hexadecimal digits.
std::string GetMD5(std::string_view text);

}  // namespace BaoMat
}  // namespace Tarnel

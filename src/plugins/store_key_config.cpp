/*
 * Turns the shipped hexadecimal settings into the byte form that the save store's key takes. Apply
 * loads the asset, Material decodes and checks it, and only a complete result reaches Key::Set.
 */
#include "plugins/store_key_config.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"

namespace Tarnel {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& hex, std::size_t count, const char* name) {
  // The length check comes first because the loop below indexes two digits per byte without
  // testing bounds; 32 bytes need exactly 64 digits.
  if (hex.size() != 2 * count) {
    throw std::invalid_argument(std::string("StoreKeyConfig: ") + name + " needs " +
                                std::to_string(2 * count) + " hexadecimal digits");
  }
  auto digit = [name](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("StoreKeyConfig: ") + name +
                                " holds a digit that is not hexadecimal");
  };
  std::vector<std::uint8_t> bytes;
  // The first digit of a pair is the high half: "1f" gives 1 * 16 + 15 = 31.
  for (std::size_t i = 0; i < count; ++i)
    bytes.push_back(static_cast<std::uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])));
  return bytes;
}

}  // namespace

Key StoreKeyConfig::Material() const {
  Key material;
  material.key = Bytes(key, 32, "key");
  material.vector = Bytes(vector, 16, "vector");
  material.keyFactor = keyFactor;
  material.vectorFactor = vectorFactor;
  return material;
}

void StoreKeyConfig::Apply() {
  const StoreKeyConfig* config = Engine::Resources::Load<StoreKeyConfig>(kPath);
  if (!config) {
    throw std::logic_error(std::string("the save store's key material is not set: no ") + kPath);
  }
  // Material runs before Set is entered, so malformed settings throw while the current key is
  // still untouched.
  Key::Set(config->Material());
}

void StoreKeyConfig::Describe(Engine::TypeBuilder<StoreKeyConfig>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("key", &StoreKeyConfig::key)
      .Field("vector", &StoreKeyConfig::vector)
      .Field("keyFactor", &StoreKeyConfig::keyFactor)
      .Field("vectorFactor", &StoreKeyConfig::vectorFactor);
}

}  // namespace Tarnel

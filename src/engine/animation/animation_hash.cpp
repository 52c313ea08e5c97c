/*
 * Hashes a name byte by byte, xor before multiply, in unsigned arithmetic that wraps around.
 */
#include "engine/animation/animation_hash.h"

#include <cstdint>

namespace Engine {

int StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Engine

#pragma once
// Hash codes that are the same in every run and on every machine, for tables that are stored
// with their hash codes: whole numbers and enumerations hash to their value, texts by FNV-1a over
// their bytes. Equality is the type's own.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Lumora {

template <class T>
struct StableEqualityComparer {
  static int HashOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      const auto wide = static_cast<std::uint64_t>(value);
      return static_cast<int>(static_cast<std::uint32_t>(wide ^ (wide >> 32)));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      std::uint32_t hash = 2166136261u;
      for (unsigned char c : std::string_view(value)) hash = (hash ^ c) * 16777619u;
      return static_cast<int>(hash);
    } else {
      return value.StableHash();  // any other key type says how it hashes
    }
  }
  int Hash(const T& value) const { return HashOf(value); }
  bool Equals(const T& a, const T& b) const { return a == b; }
};

}  // namespace Lumora

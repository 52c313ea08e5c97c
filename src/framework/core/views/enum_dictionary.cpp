/*
 * Gives each named number of an enumeration a place in a list and reports failed look-ups as
 * exceptions. OrderedNumbers builds the whole order and PositionOf computes one place in it, so
 * both must use the same unsigned comparison or keys and items would drift apart.
 */
#include "framework/core/views/enum_dictionary.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Lumora::EnumDictionaryDetail {

std::vector<std::int64_t> OrderedNumbers(const Engine::Type& enumType) {
  std::vector<std::int64_t> numbers;
  for (const Engine::EnumEntry& entry : enumType.EnumEntries()) numbers.push_back(entry.value);
  // As unsigned, negative numbers sort last: -1, 0, 1 becomes 0, 1, -1.
  std::stable_sort(numbers.begin(), numbers.end(), [](std::int64_t a, std::int64_t b) {
    return static_cast<std::uint64_t>(a) < static_cast<std::uint64_t>(b);
  });
  return numbers;
}

std::ptrdiff_t PositionOf(const Engine::Type& enumType, std::int64_t value) {
  // The first place of the value in OrderedNumbers: the names whose numbers sort before it.
  std::ptrdiff_t before = 0;
  bool named = false;
  for (const Engine::EnumEntry& entry : enumType.EnumEntries()) {
    // Names that share a number are each counted for larger values: with 0, 1, 1, 2 the value 1 is
    // at place 1 and 2 is at place 3.
    if (entry.value == value)
      named = true;
    else if (static_cast<std::uint64_t>(entry.value) < static_cast<std::uint64_t>(value))
      ++before;
  }
  return named ? before : -1;
}

void ThrowNoPosition(const Engine::Type& enumType, std::int64_t value) {
  throw std::out_of_range(enumType.FullName() + " has no value named for " + std::to_string(value));
}

void ThrowNoItem(const Engine::Type& enumType, std::size_t position, std::size_t count) {
  throw std::out_of_range("EnumDictionary of " + enumType.FullName() + " has no item at " +
                          std::to_string(position) + " (" + std::to_string(count) + " items)");
}

void ThrowResetNotSupported() {
  throw std::logic_error("An enum dictionary's enumeration cannot be reset");
}

}  // namespace Lumora::EnumDictionaryDetail

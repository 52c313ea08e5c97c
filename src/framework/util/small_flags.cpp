/*
 * Reduces a run of booleans to one with a chosen operator, seeding the result with the first value
 * and folding in the rest.
 */
#include "framework/util/small_flags.h"

namespace Lumora::LogicOperatorTypeUtils {

namespace {
bool Fold(LogicOperatorType type, bool acc, bool value) {
  switch (type) {
    case LogicOperatorType::AND:
      return acc && value;
    case LogicOperatorType::OR:
      return acc || value;
    case LogicOperatorType::XOR:
      return acc != value;
  }
  return acc;
}
}  // namespace

bool Combine(LogicOperatorType type, std::span<const bool> values) {
  // No values give false for AND as well, not the true of an empty conjunction.
  if (values.empty()) return false;
  bool acc = values[0];
  for (std::size_t i = 1; i < values.size(); ++i) acc = Fold(type, acc, values[i]);
  return acc;
}

bool Combine(LogicOperatorType type, std::initializer_list<bool> values) {
  return Combine(type, std::span<const bool>(values.begin(), values.size()));
}

bool Combine(LogicOperatorType type, const Engine::LazySequence<bool>& values) {
  if (values.begin() == values.end()) return false;
  const bool first = *values.begin();
  bool acc = first;
  bool skipped = false;
  for (bool value : values) {
    // The first value is already in acc; folding it again would make XOR of a single true come out
    // as true != true, false.
    if (!skipped) {
      skipped = true;
      continue;
    }
    acc = Fold(type, acc, value);
  }
  return acc;
}

}  // namespace Lumora::LogicOperatorTypeUtils

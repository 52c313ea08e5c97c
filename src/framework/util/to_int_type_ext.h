/*
 * Applies one rounding mode to each component of a vector through the scalar ToInt, and to doubles
 * that need a 64-bit result.
 */
#pragma once
// The vector and 64-bit forms of the setting-chosen float-to-integer conversion.

#include <cmath>
#include <cstdint>

#include "engine/base/mathf.h"
#include "engine/base/vector.h"
#include "framework/util/to_int_type.h"

namespace Lumora::ToIntTypeExt {

// The float components pick the scalar overload, so this does not call itself. One component out
// of range throws for the whole vector.
inline Engine::Vector2Int ToInt(ToIntType type, Engine::Vector2 v) {
  return {ToInt(type, v.x), ToInt(type, v.y)};
}
inline Engine::Vector3Int ToInt(ToIntType type, Engine::Vector3 v) {
  return {ToInt(type, v.x), ToInt(type, v.y), ToInt(type, v.z)};
}
// Out-of-range values throw std::out_of_range.
inline std::int64_t ToLong(ToIntType type, double f) {
  // For -2.5, Floor gives -3, while Ceil and Round give -2.
  switch (type) {
    case ToIntType::Floor:
      return Engine::Mathf::ToIntChecked<std::int64_t>(std::floor(f));
    case ToIntType::Ceil:
      return Engine::Mathf::ToIntChecked<std::int64_t>(std::ceil(f));
    case ToIntType::Round:
      return Engine::Mathf::ToIntChecked<std::int64_t>(Engine::Mathf::RoundHalfEven(f));
  }
  return Engine::Mathf::ToIntChecked<std::int64_t>(f);
}

}  // namespace Lumora::ToIntTypeExt

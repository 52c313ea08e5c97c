#pragma once
// How a float becomes an integer where a setting chooses: rounded down, up, or to the nearest
// (halves to even).

#include <cmath>

#include "engine/base/mathf.h"

namespace Lumora {

enum class ToIntType : int { Floor = 0, Ceil = 1, Round = 2 };

namespace ToIntTypeExt {
// Any other type value truncates toward zero. Out-of-range values throw std::out_of_range.
inline int ToInt(ToIntType type, float f) {
  switch (type) {
    case ToIntType::Floor:
      return Engine::Mathf::ToIntChecked(std::floor(f));
    case ToIntType::Ceil:
      return Engine::Mathf::ToIntChecked(std::ceil(f));
    case ToIntType::Round:
      return Engine::Mathf::ToIntChecked(Engine::Mathf::RoundHalfEven(f));
  }
  return Engine::Mathf::ToIntChecked(f);
}
}  // namespace ToIntTypeExt

}  // namespace Lumora

#pragma once
// The passes of the update hub as flags: every frame, late in every frame and every physics
// step. -1 stands for all of them.

#include "engine/tween/tween_types.h"

namespace Lumora {

enum class UpdateType : int { Normal = 1, Late = 2, Fixed = 4 };

constexpr UpdateType operator|(UpdateType a, UpdateType b) { return UpdateType(int(a) | int(b)); }
// Despite its name, IsAll holds for any one update type set (and for -1).
namespace UpdateTypeExt {
constexpr bool IsAll(UpdateType v) { return int(v) == -1 || (int(v) & 7) != 0; }
// True when the two share a pass; the hub picks its sets with it.
constexpr bool Contains(UpdateType v, UpdateType o) { return (int(v) & int(o)) != 0; }
// Fixed and Late map to the tween steps of the same name; everything else to the normal step.
constexpr Engine::UpdateStep GetTweenUpdateType(UpdateType v) {
  if (v == UpdateType::Fixed) return Engine::UpdateStep::Fixed;
  if (v == UpdateType::Late) return Engine::UpdateStep::Late;
  return Engine::UpdateStep::Normal;
}
}  // namespace UpdateTypeExt

}  // namespace Lumora

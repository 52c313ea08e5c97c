#pragma once
// Helpers of the axis flags: whether all are chosen, the single axes of a set, their sides and
// unit directions, and reading or writing the vector components an axis set names.

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"
#include "framework/util/axis.h"
#include "framework/util/sides.h"

namespace Lumora {

enum class Axis2D : int { X = 1, Y = 2 };
constexpr Axis2D operator|(Axis2D a, Axis2D b) { return Axis2D(int(a) | int(b)); }

namespace AxisUtils {
inline constexpr Axis Axes[] = {Axis::X, Axis::Y, Axis::Z};
constexpr bool IsAll(Axis v) { return int(v) == -1 || (int(v) & 7) == 7; }
// The single axes set in v, X first; -1 gives all three.
Engine::LazySequence<Axis> Separate(Axis v);
Side3D Side(Axis axis);
Engine::Vector3Int Dir(Axis axis);
// 0 for anything but a single axis.
float GetValue(Axis axis, Engine::Vector3 vec);
void SetValue(Axis axis, Engine::Vector3& vec, float val);
void TransferValue(Axis axis, Engine::Vector3 from, Engine::Vector3& to);
}  // namespace AxisUtils

namespace Axis2DUtils {
inline constexpr Axis2D Axes[] = {Axis2D::X, Axis2D::Y};
// Unlike the 3D IsAll above, any one bit counts.
constexpr bool IsAll(Axis2D v) { return int(v) == -1 || (int(v) & 3) != 0; }
constexpr bool Contains(Axis2D v, Axis2D o) { return (int(v) & int(o)) != 0; }
Engine::LazySequence<Axis2D> Separate(Axis2D v);
Lumora::Side Side2D(Axis2D axis);
Engine::Vector2Int Dir(Axis2D axis);
float GetValue(Axis2D axis, Engine::Vector2 vec);
void SetValue(Axis2D axis, Engine::Vector2& vec, float val);
void TransferValue(Axis2D axis, Engine::Vector2 from, Engine::Vector2& to);
}  // namespace Axis2DUtils

}  // namespace Lumora

/*
 * Maps axis flags to sides, directions and vector components. Reading a component or a side needs
 * exactly one axis and otherwise falls back to 0 or None, while writing tests each bit and touches
 * every axis named. So for X | Y, SetValue changes x and y, but GetValue returns 0. Directions are
 * looked up through the side of the axis, and the 2D functions follow the same pattern as the 3D
 * ones.
 */
#include "framework/util/axis_utils.h"

namespace Lumora {

namespace {
// The coroutine keeps a reference to flags across suspensions, so the array must outlive the walk;
// both Axes arrays are namespace constants.
template <class E, std::size_t N>
Engine::Generator<E> SetFlags(int v, const E (&flags)[N]) {
  for (E flag : flags) {
    // For v = 5 this yields X, then Z; 0 yields nothing.
    if ((v & int(flag)) != 0) co_yield flag;
  }
}
}  // namespace

namespace AxisUtils {
Engine::LazySequence<Axis> Separate(Axis v) {
  return Engine::LazySequence<Axis>([v] { return SetFlags(int(v), Axes); });
}

Side3D Side(Axis axis) {
  switch (axis) {
    case Axis::X:
      return Side3D::Right;
    case Axis::Y:
      return Side3D::Top;
    case Axis::Z:
      return Side3D::Front;
    // Combined flags land here too, including -1.
    default:
      return Side3D::None;
  }
}

Engine::Vector3Int Dir(Axis axis) { return Side3DUtils::Dir(Side(axis)); }

float GetValue(Axis axis, Engine::Vector3 vec) {
  switch (axis) {
    case Axis::X:
      return vec.x;
    case Axis::Y:
      return vec.y;
    case Axis::Z:
      return vec.z;
    default:
      return 0.0f;
  }
}

void SetValue(Axis axis, Engine::Vector3& vec, float val) {
  if (int(axis) & int(Axis::X)) vec.x = val;
  if (int(axis) & int(Axis::Y)) vec.y = val;
  if (int(axis) & int(Axis::Z)) vec.z = val;
}

// Components whose bit is clear keep the value they already had in to.
void TransferValue(Axis axis, Engine::Vector3 from, Engine::Vector3& to) {
  if (int(axis) & int(Axis::X)) to.x = from.x;
  if (int(axis) & int(Axis::Y)) to.y = from.y;
  if (int(axis) & int(Axis::Z)) to.z = from.z;
}
}  // namespace AxisUtils

namespace Axis2DUtils {
Engine::LazySequence<Axis2D> Separate(Axis2D v) {
  return Engine::LazySequence<Axis2D>([v] { return SetFlags(int(v), Axes); });
}

Lumora::Side Side2D(Axis2D axis) {
  switch (axis) {
    case Axis2D::X:
      return Side::Right;
    case Axis2D::Y:
      return Side::Top;
    default:
      return Side::None;
  }
}

Engine::Vector2Int Dir(Axis2D axis) { return SideUtils::Dir(Side2D(axis)); }

float GetValue(Axis2D axis, Engine::Vector2 vec) {
  switch (axis) {
    case Axis2D::X:
      return vec.x;
    case Axis2D::Y:
      return vec.y;
    default:
      return 0.0f;
  }
}

void SetValue(Axis2D axis, Engine::Vector2& vec, float val) {
  if (int(axis) & int(Axis2D::X)) vec.x = val;
  if (int(axis) & int(Axis2D::Y)) vec.y = val;
}

void TransferValue(Axis2D axis, Engine::Vector2 from, Engine::Vector2& to) {
  if (int(axis) & int(Axis2D::X)) to.x = from.x;
  if (int(axis) & int(Axis2D::Y)) to.y = from.y;
}
}  // namespace Axis2DUtils

}  // namespace Lumora

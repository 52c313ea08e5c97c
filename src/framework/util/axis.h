#pragma once
// The three space axes as flags, for settings that pick one or more of x, y and z. -1 stands for
// all of them.

namespace Lumora {

enum class Axis : int { X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) { return Axis(int(a) | int(b)); }
constexpr Axis operator&(Axis a, Axis b) { return Axis(int(a) & int(b)); }

namespace AxisUtils {
// True when every bit of flag is set in axis.
constexpr bool Contains(Axis axis, Axis flag) { return (int(axis) & int(flag)) == int(flag); }
}  // namespace AxisUtils

}  // namespace Lumora

#pragma once
// Sides of a square, of a cube and the eight compass steps of a grid, with their unit directions
// and quarter and eighth turns. The engine's axes: x right, y up, z forward.

#include "engine/base/vector.h"

namespace Lumora {

enum class Side : int { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };
enum class Side3D : int { None = 0, Top = 1, Right = 2, Front = 3, Bottom = 4, Left = 5, Back = 6 };
// Clockwise from the top.
enum class Side8 : int {
  None = 0,
  Top = 1,
  TopRight = 2,
  Right = 3,
  BottomRight = 4,
  Bottom = 5,
  BottomLeft = 6,
  Left = 7,
  TopLeft = 8,
};
enum class Axis : int;

namespace SideUtils {
inline constexpr Side AllSides[] = {Side::Top, Side::Right, Side::Bottom, Side::Left};
// On the plain numbers of the sides, so Top (1) and Bottom (3) share a bit.
constexpr bool Contains(Side v, Side o) { return (int(v) & int(o)) != 0; }
Engine::Vector2Int Dir(Side side);
Side FromDir(Engine::Vector2 dir);
Side CW(Side s);
Side CCW(Side s);
Side Flip(Side s);
}  // namespace SideUtils

namespace Side3DUtils {
inline constexpr Side3D AllSides[] = {Side3D::Top,    Side3D::Right, Side3D::Front,
                                      Side3D::Bottom, Side3D::Left,  Side3D::Back};
inline constexpr Side3D XZSides[] = {Side3D::Right, Side3D::Front, Side3D::Left, Side3D::Back};
constexpr bool Contains(Side3D v, Side3D o) { return (int(v) & int(o)) != 0; }
Engine::Vector3Int Dir(Side3D side);
Axis GetAxis(Side3D side);
// Only the positive sides name an axis.
Axis GetAxisExact(Side3D side);
// The side of the strictly largest component; a tie gives None.
Side3D FromDir(Engine::Vector3 dir);
Side3D FromDirExact(Engine::Vector3Int dir);
bool IsDir(Side3D side, Engine::Vector3 dir, float angle = 45.0f);
Side3D Flip(Side3D s);
// A quarter turn clockwise seen from above; Top and Bottom stay.
Side3D XZCW(Side3D s);
}  // namespace Side3DUtils

namespace Side8Utils {
inline constexpr Side8 AllSides[] = {Side8::Top,         Side8::TopRight, Side8::Right,
                                     Side8::BottomRight, Side8::Bottom,   Side8::BottomLeft,
                                     Side8::Left,        Side8::TopLeft};
constexpr bool Contains(Side8 v, Side8 o) { return (int(v) & int(o)) != 0; }
Engine::Vector2Int Dir(Side8 side);
// The first side within 22.5 degrees; a zero dir gives Top.
Side8 FromDir(Engine::Vector2Int dir);
Side8 CW(Side8 s);
Side8 CCW(Side8 s);
}  // namespace Side8Utils

}  // namespace Lumora

#pragma once
// Grid-map and path helpers: cells on the ground plane (cell (x, y) is the world point (x, 0, y)),
// path copies and durations, the arc that points around a centre cover, angle normalisation,
// hexagon rounding, and the four-way direction with its vectors, angles and reversal.

#include <span>
#include <utility>
#include <vector>

#include "engine/base/vector.h"
#include "engine/scene/transform.h"

namespace Lumora::PathFinding {

enum class Direction : int { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

namespace DirectionExtension {
// Only the signs count; a diagonal or (0, 0) gives None.
Direction ToDirection(Engine::Vector2Int v);
Engine::Vector2Int ToVector(Direction d);
Direction TurnBack(Direction d);
}  // namespace DirectionExtension

}  // namespace Lumora::PathFinding

namespace VectorExtension {

Engine::Vector3 ToPosition(Engine::Vector2Int v);
Engine::Vector3 ToPosition(Engine::Vector2Int v, Engine::Vector3 s);
Engine::Vector3 ToPosition(Engine::Vector2 v);
Engine::Vector3 ToPosition(Engine::Vector2 v, Engine::Vector3 s);
Engine::Vector3 ToPosition(Engine::Vector3 v, Engine::Vector3 s);
// Each axis truncated toward zero; an axis that is NaN or does not fit an int throws
// std::out_of_range.
Engine::Vector2Int ToCoord(Engine::Vector3 v, Engine::Vector3 s);
// Path length over speed; a speed of 0 gives the division's own result.
float GetDuration(std::span<const Engine::Vector3> points, float speed);
// The walk from start to the first point counts too; an empty path gives 0.
float GetDuration(std::span<const Engine::Vector3> points, Engine::Vector3 start, float speed);
// Copies with each point moved; isLoop repeats the first result at the end.
std::vector<Engine::Vector3> GetPointPath(std::span<const Engine::Vector3> points,
                                          Engine::Vector3 p, bool isLoop);
std::vector<Engine::Vector3> GetTransformPath(std::span<const Engine::Vector3> points,
                                              const Engine::Transform& transform, bool isLoop);
std::vector<Engine::Vector3> GetTransformPath(std::span<const Engine::Vector3> points,
                                              Engine::Vector3 offset, bool isLoop);
// The smallest arc, counter-clockwise from its start, that holds every position; (0, 360) for
// fewer than two.
std::pair<float, float> GetRangeAngle(Engine::Vector2 centre,
                                      std::span<const Engine::Vector2> positions);
// Into [0, 360] by whole turns; 360 itself stays.
float LimitAngleTo360(float angle);

}  // namespace VectorExtension

namespace GridExtension {
// The nearest hexagon of fractional axial coordinates, through cube rounding (halves to even).
// Coordinates that are NaN or round outside the int range throw std::out_of_range.
Engine::Vector2Int HexRound(float q, float r);
}  // namespace GridExtension

namespace EnumExtension {
Engine::Vector2Int DirectToVector2Int(Lumora::PathFinding::Direction d);
Engine::Vector3 DirectToVector3(Lumora::PathFinding::Direction d);
Engine::Vector3 DirectToEuler(Lumora::PathFinding::Direction d);
float DirectToAngleValue(Lumora::PathFinding::Direction d);
}  // namespace EnumExtension

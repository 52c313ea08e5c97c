#pragma once
// Numeric helpers of the framework: double-precision clamping and interpolation, wrapping and
// mirroring, integer powers, a bell curve, statistics, layout counts, row-by-row grid indices and
// the walks over a rectangle of such a grid. Distributions and enumeration stepping are in
// math_utils_generic.h.

#include <functional>
#include <span>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/util/to_int_type.h"

namespace Lumora::MathUtils {

// ifNan when val is NaN or infinite.
float NanInfOr(float val, float ifNan);
// The max test comes first, so Clamp(4, 5, 3) is 3.
double Clamp(double value, double min, double max);
double Lerp(double a, double b, double t);  // t clamped to [0, 1]; a NaN t stays NaN
double LerpUnclamped(double a, double b, double t);
// Clamped to [0, 1]; when a = b: 1 above, 0 below, NaN at a.
double InverseLerp(double a, double b, double x);
// When a = b: +inf above, -inf below, NaN at a.
double InverseLerpUnclamped(double a, double b, double x);
float InverseLerpUnclamped(float a, float b, float x);
// Snaps value to the nearest of `steps` (at least 2) evenly spaced points from `from` to `to`.
float StepSnap(float from, float to, float value, int steps);

// value wrapped into [0, count); 0 when count <= 0.
int Repeat(int value, int count);
// value moved back and forth over [0, max]; 0 when max <= 0.
float PingPong(float value, int max);
// d wrapped into the span from a to b; a when a = b. A whole number of spans below a lands on b.
double Repeat(double d, double a, double b);
// d moved back and forth between a and b, continuously over the whole line; a when a = b.
double PingPong(double d, double a, double b);

// 1 when p <= 0, else i multiplied by itself p - 1 times (integers wrap on overflow).
int PositiveIntPow(int i, int p);
float PositiveIntPow(float i, int p);
double PositiveIntPow(double i, int p);
// topHeight at x = 0.5, 0 at 0 and 1.
float GetNormalizedBellHeight(float topHeight, float x);
// Population statistics; an empty sequence throws std::invalid_argument.
void CalculateBasicStatistics(std::span<const float> vals, float& mean, float& variance,
                              float& stdDev);

// How many items of a size between minSize and maxSize fit, preferring defaultCount; true when
// the default fitted.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount,
                         int& count, float& size);
// Columns (x) and rows (y) for elementCount items with a columns-to-rows ratio in the bounds.
Engine::Vector2Int CalculateIdealCount(int elementCount, float minCRRatio, float maxCRRatio);

// A row-by-row grid of width w keeps cell (x, y) at x + y * w. A width of 0 throws
// std::invalid_argument.
Engine::Vector2Int IndexToCoords(int i, int w);
inline int CoordsToIndex(int x, int y, int w) { return x + y * w; }
inline int CoordsToIndex(Engine::Vector2Int v, int w) { return v.x + v.y * w; }
Engine::Vector2Int ScaleCoords(Engine::Vector2Int coords, Engine::Vector2Int sizeFrom,
                               Engine::Vector2Int sizeTo, ToIntType toIntType);
int ScaleIndex(int i, Engine::Vector2Int sizeFrom, Engine::Vector2Int sizeTo, ToIntType toIntType);

// Walks of an area of a grid, x outer and y inner, handing each cell's source and target place
// to the action (a null action is skipped).
void Recoords1D1D(int width, Engine::RectInt area, const std::function<void(int, int)>& action);
void Recoords1D2D(int width, Engine::RectInt area,
                  const std::function<void(int, int, int)>& action);
void Recoords2D2D(Engine::RectInt area, const std::function<void(int, int, int, int)>& action);
void Recoords2D1D(Engine::RectInt area, const std::function<void(int, int, int)>& action);

}  // namespace Lumora::MathUtils

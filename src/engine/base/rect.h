#pragma once
// Axis-aligned rectangles, float and integer. A Rect is its corner (x, y) and its size, which
// may be negative; it contains its min edges but not its max edges. A RectInt reads min and max
// as the lower and upper ends whatever the sign of its size.

#include <iosfwd>
#include <vector>

#include "engine/base/vector.h"

namespace Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX, y = newY, width = newWidth, height = newHeight;
  }

  // xMin is x and xMax is x + width. Setting a min keeps the max where it was; setting a max
  // changes the size.
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  void SetXMin(float value);
  void SetYMin(float value);
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }
  Vector2 position() const { return {x, y}; }
  void SetPosition(Vector2 value) { x = value.x, y = value.y; }
  Vector2 size() const { return {width, height}; }
  void SetSize(Vector2 value) { width = value.x, height = value.y; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // Moves the rectangle, keeping its size.
  void SetCenter(Vector2 value) { x = value.x - width / 2.0f, y = value.y - height / 2.0f; }
  Vector2 min() const { return {xMin(), yMin()}; }
  void SetMin(Vector2 value) { SetXMin(value.x), SetYMin(value.y); }
  Vector2 max() const { return {xMax(), yMax()}; }
  void SetMax(Vector2 value) { SetXMax(value.x), SetYMax(value.y); }

  // xMin <= p.x < xMax and yMin <= p.y < yMax. With allowInverse a negative size counts as
  // the same span turned round.
  bool Contains(Vector2 point) const;
  bool Contains(Vector3 point) const { return Contains(Vector2(point)); }
  bool Contains(Vector3 point, bool allowInverse) const;
  // Open overlap: rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& other) const;
  bool Overlaps(const Rect& other, bool allowInverse) const;

  // The point at normalised coordinates (0..1, clamped) inside the rectangle, and back.
  static Vector2 NormalizedToPoint(const Rect& rectangle, Vector2 normalizedRectCoordinates);
  static Vector2 PointToNormalized(const Rect& rectangle, Vector2 point);

  bool operator==(const Rect&) const = default;  // exact
};

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr RectInt() = default;
  constexpr RectInt(int x, int y, int width, int height)
      : x(x), y(y), width(width), height(height) {}
  constexpr RectInt(Vector2Int position, Vector2Int size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const RectInt zero;

  // xMin = min(x, x + width), xMax = max(x, x + width). Setting xMin keeps xMax and moves x;
  // setting xMax sets width = value - x.
  int xMin() const { return x < x + width ? x : x + width; }
  int yMin() const { return y < y + height ? y : y + height; }
  int xMax() const { return x > x + width ? x : x + width; }
  int yMax() const { return y > y + height ? y : y + height; }
  void SetXMin(int value);
  void SetYMin(int value);
  void SetXMax(int value) { width = value - x; }
  void SetYMax(int value) { height = value - y; }
  Vector2Int position() const { return {x, y}; }
  void SetPosition(Vector2Int value) { x = value.x, y = value.y; }
  Vector2Int size() const { return {width, height}; }
  void SetSize(Vector2Int value) { width = value.x, height = value.y; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  Vector2Int min() const { return {xMin(), yMin()}; }
  void SetMin(Vector2Int value) { SetXMin(value.x), SetYMin(value.y); }
  Vector2Int max() const { return {xMax(), yMax()}; }
  void SetMax(Vector2Int value) { SetXMax(value.x), SetYMax(value.y); }
  void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition);

  // Half-open: xMin <= p.x < xMax, likewise y.
  bool Contains(Vector2Int position) const;
  // Open overlap, as for Rect.
  bool Overlaps(const RectInt& other) const;
  // Cuts this rectangle down to its overlap with bounds; the size is 0 on an axis where they
  // do not overlap.
  void ClampToBounds(const RectInt& bounds);
  // Every cell inside, x fastest, then y.
  std::vector<Vector2Int> allPositionsWithin() const;

  bool operator==(const RectInt&) const = default;
};

inline constexpr Rect Rect::zero{};
inline constexpr RectInt RectInt::zero{};

std::ostream& operator<<(std::ostream& out, const Rect& r);
std::ostream& operator<<(std::ostream& out, const RectInt& r);

}  // namespace Engine

#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle by anchors (fractions
// of the parent), a pivot (a fraction of its own rectangle) and offsets in canvas units. It sits
// beside the object's Transform and drives its local x and y, so moving either moves both.

#include <array>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  // Keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(Vector2 value);
  // The pivot's offset from the anchors' reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The size beyond the anchors' span: the whole size when both anchors meet.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // The lower left and upper right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // In local space: the pivot is at the origin.
  Rect rect() const;
  // Bottom left, top left, top right, bottom right, in world space (pixels for an overlay).
  std::array<Vector3, 4> GetWorldCorners() const;
  // The box around the world corners, in screen pixels from the bottom left.
  Rect ScreenRect() const;
  // True when the screen point lies inside the rectangle, rotation and scale included.
  bool ContainsScreenPoint(Vector2 screen) const;
  // The screen point in this rectangle's local space (pivot at the origin).
  Vector2 ScreenToLocal(Vector2 screen) const;

  void SetSizeAlong(Axis axis, float size);
  // Anchors both ends at one parent edge and sets the inset from it and the size.
  void PlaceAtParentEdge(Edge edge, float inset, float size);
  // Stretches over the whole parent.
  void Stretch();

  // The parent's rectangle, or null at a root.
  RectTransform* ParentRect() const;
  // Pushes the placement into the Transform, for this element and everything under it.
  void Refresh();
  // Pushes the placement of every ancestor, top down, then this one's.
  void RefreshUpward() const;

  static void Describe(TypeBuilder<RectTransform>& type);

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  void Apply() const;
  void Sync() const;

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 applied_;  // the local x and y last written, to notice outside moves
  mutable bool appliedOnce_ = false;
};

}  // namespace Engine

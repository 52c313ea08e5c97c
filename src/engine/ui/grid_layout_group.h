#pragma once
// Places children in a grid of equal cells, filling rows or columns first from a chosen corner;
// the number of columns or rows can be fixed or follow the width.

#include "engine/ui/layout_group.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumns, FixedRows };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner origin = Corner::TopLeft;
  Axis fillAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int fixedCount = 2;

  void SetLayout(int axis) override;
  float MinSize(int axis) override;
  float PreferredSize(int axis) override;

  // Columns and rows for the current width and child count.
  Vector2Int GridSize();

  static void Describe(TypeBuilder<GridLayoutGroup>& type);
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sets the rectangle's size along one axis to what its layout sources ask.
  void SetLayout(int axis);

  static void Describe(TypeBuilder<ContentSizeFitter>& type);
};

}  // namespace Engine

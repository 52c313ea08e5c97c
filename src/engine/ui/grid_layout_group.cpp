/*
 * Lays children out in equal cells, one axis at a time, and sizes a rectangle to what its layout
 * sources report. The height of a grid and the placement of its children both go through GridSize,
 * which for a flexible grid reads the current width, so that width must be settled before the
 * height is asked for. Positions are worked out from the child's index alone, then mirrored for
 * the origin corner.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Vector2Int GridLayoutGroup::GridSize() {
  int n = int(LayoutSizes::Children(Rect()).size());
  int count = std::max(fixedCount, 1);
  int columns;
  if (constraint == Constraint::FixedColumns) {
    columns = count;
  } else if (constraint == Constraint::FixedRows) {
    // Rounds up: 7 children in 3 fixed rows need (7 + 2) / 3 = 3 columns.
    columns = std::max(1, (n + count - 1) / count);
  } else {
    // One spacing is added because no gap follows the last column: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3 columns. The small addend below keeps rounding from losing a
    // column that just fits.
    float width = Rect().rect().width - float(padding.horizontal()) + spacing.x;
    columns = std::max(1, int(std::floor((width + 0.001f) / (cellSize.x + spacing.x))));
  }
  int rows = constraint == Constraint::FixedRows ? count : std::max(1, (n + columns - 1) / columns);
  return Vector2Int{columns, rows};
}

float GridLayoutGroup::MinSize(int axis) {
  if (axis == 0) {
    // A flexible grid can shrink to a single column, so that is its least width.
    int columns = constraint == Constraint::FixedColumns ? fixedCount : 1;
    if (constraint == Constraint::FixedRows) columns = GridSize().x;
    return float(padding.horizontal()) + columns * cellSize.x + (columns - 1) * spacing.x;
  }
  int rows = GridSize().y;
  return float(padding.vertical()) + rows * cellSize.y + (rows - 1) * spacing.y;
}

float GridLayoutGroup::PreferredSize(int axis) {
  if (axis == 1 || constraint != Constraint::Flexible) return MinSize(axis);
  int n = int(LayoutSizes::Children(Rect()).size());
  // The preferred width aims at a square block: 10 children ask for 4 columns.
  int columns = std::max(1, int(std::ceil(std::sqrt(float(n)))));
  return float(padding.horizontal()) + columns * cellSize.x + (columns - 1) * spacing.x;
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutSizes::Children(Rect());
  Vector2Int grid = GridSize();
  int columns = grid.x, rows = grid.y;
  // Filling downwards can leave columns over: 5 children in 4 fixed columns make 2 rows and use
  // only 3 columns.
  int n = int(children.size());
  // Cells used along each axis, for aligning the block.
  int usedColumns = fillAxis == Axis::Horizontal ? std::min(columns, n)
                                                 : std::min(columns, (n + rows - 1) / rows);
  int usedRows = fillAxis == Axis::Horizontal ? std::min(rows, (n + columns - 1) / columns)
                                              : std::min(rows, n);
  float block = axis == 0 ? usedColumns * cellSize.x + (usedColumns - 1) * spacing.x
                          : usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  float start = StartOffset(axis, block);
  bool flipX = origin == Corner::TopRight || origin == Corner::BottomRight;
  bool flipY = origin == Corner::BottomLeft || origin == Corner::BottomRight;
  for (int i = 0; i < n; ++i) {
    int x = fillAxis == Axis::Horizontal ? i % columns : i / rows;
    int y = fillAxis == Axis::Horizontal ? i / columns : i % rows;
    // Mirrors within the cells in use, not the whole grid, to match the block aligned above: with
    // 2 columns used, child 0 goes to column 1.
    if (flipX) x = usedColumns - 1 - x;
    if (flipY) y = usedRows - 1 - y;
    int cell = axis == 0 ? x : y;
    float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    Place(*children[i], axis, start + cell * step, cellSize[axis]);
  }
}

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  auto& rect = Owner().GetOrAddComponent<RectTransform>();
  // The preferred height of wrapped text depends on its width, so the horizontal axis has to be
  // fitted first.
  float size =
      mode == FitMode::MinSize ? LayoutSizes::Min(rect, axis) : LayoutSizes::Preferred(rect, axis);
  rect.SetSizeAlong(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                    size);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("origin", &GridLayoutGroup::origin)
      .Field("fillAxis", &GridLayoutGroup::fillAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("fixedCount", &GridLayoutGroup::fixedCount);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace Engine

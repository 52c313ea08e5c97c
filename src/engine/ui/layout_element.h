#pragma once
// Sizes that an element asks of the layout group it is in, over whatever its image or label would
// ask; a value below 0 leaves that size to them. ignoreLayout takes it out of the group.

#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace Engine {

template <class T>
class TypeBuilder;
class RectTransform;

class LayoutElement : public Component, public LayoutSource {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float MinSize(int axis) override { return axis == 0 ? minWidth : minHeight; }
  float PreferredSize(int axis) override { return axis == 0 ? preferredWidth : preferredHeight; }
  float FlexibleSize(int axis) override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }

  static void Describe(TypeBuilder<LayoutElement>& type);
};

namespace LayoutSizes {
// The element's sizes along an axis (0 horizontal, 1 vertical), from its layout sources by
// priority; 0 when none says. The preferred size is never below the minimum.
float Min(RectTransform& rect, int axis);
float Preferred(RectTransform& rect, int axis);
float Flexible(RectTransform& rect, int axis);
// Active children that take part in layout, in order.
std::vector<RectTransform*> Children(RectTransform& rect);
}  // namespace LayoutSizes

}  // namespace Engine

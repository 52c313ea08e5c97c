/*
 * Computes the sizes and positions of the children in a row or column. SetLayout divides the
 * group's own rectangle, so a parent that sizes this group has to run before it. Total supplies
 * both the sizes the group reports upward and the sums SetLayout shares space by; both rest on
 * ChildSizes, so they agree about each child. Every position ends in Place, which rewrites the
 * child's anchors, size and position on that axis and leaves the other axis alone.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform& LayoutGroup::Rect() const { return Owner().GetOrAddComponent<RectTransform>(); }

// Relies on BoxAlignment listing its values row by row, three to a row: Right is 5, so column 2
// and row 1 give 1.0 across and 0.5 down.
float LayoutGroup::Alignment(int axis) const {
  int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
  return axis == 0 ? column * 0.5f : row * 0.5f;  // 0 at the left or top
}

// In a 500 wide group with 10 of padding on each side, a centred block of 210 starts at 10 + (480
// - 210) * 0.5 = 145. A block larger than the inner size starts before the padding unless it is
// aligned left or top.
float LayoutGroup::StartOffset(int axis, float blockSize) const {
  float size = Rect().rect().size()[axis];
  float inner = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
  float start = float(axis == 0 ? padding.left : padding.top);
  return start + (inner - blockSize) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float pos, float size) {
  child.PlaceAtParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                          size);
}

void LinearLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                   float& flexible) const {
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  bool expand = axis == 0 ? expandChildWidth : expandChildHeight;
  if (control) {
    min = LayoutSizes::Min(child, axis);
    preferred = LayoutSizes::Preferred(child, axis);
    flexible = LayoutSizes::Flexible(child, axis);
  } else {
    // Equal minimum and preferred sizes mean the squeeze in SetLayout cannot change a child that
    // keeps its own size.
    min = preferred = child.rect().size()[axis];
    flexible = 0;
  }
  // Expanding gives even a child with no flexible size a share of the spare room; a larger weight
  // of its own is kept.
  if (expand) flexible = std::max(flexible, 1.0f);
}

// which: 0 min, 1 preferred, 2 flexible.
float LinearLayoutGroup::Total(int axis, int which) {
  // True when the axis is the one the children are stacked on: height for a column, width for a
  // row.
  bool along = (axis == 1) == Vertical();
  float total = 0;
  auto children = LayoutSizes::Children(Rect());
  for (RectTransform* c : children) {
    float s[3];
    ChildSizes(*c, axis, s[0], s[1], s[2]);
    // Along the stack sizes add up; across it the largest child decides.
    total = along ? total + s[which] : std::max(total, s[which]);
  }
  // Flexible totals are weights, not lengths, so padding and spacing stay out of them.
  if (which == 2) return total;
  if (along && !children.empty()) total += spacing * float(children.size() - 1);
  return total + float(axis == 0 ? padding.horizontal() : padding.vertical());
}

void LinearLayoutGroup::SetLayout(int axis) {
  auto children = LayoutSizes::Children(Rect());
  // Only the placing order is reversed; the totals do not depend on order.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  float size = Rect().rect().size()[axis];
  float inner = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  bool along = (axis == 1) == Vertical();
  // Across the stack the children do not compete for room, so each is sized and aligned by itself.
  if (!along) {
    for (RectTransform* c : children) {
      float min, preferred, flexible;
      ChildSizes(*c, axis, min, preferred, flexible);
      float s = control ? std::clamp(inner, min, flexible > 0 ? inner : preferred)
                        : c->rect().size()[axis];
      Place(*c, axis, StartOffset(axis, s), s);
    }
    return;
  }
  float minTotal = Total(axis, 0), prefTotal = Total(axis, 1), flexTotal = Total(axis, 2);
  float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
  // Between the minimum and the preferred total the children share the squeeze; past the
  // preferred total the flexible ones share the rest.
  float squeeze = prefTotal > minTotal
                      ? std::clamp((size - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f)
                      : 1.0f;
  // The totals include padding and spacing, so they compare directly with the full size. With
  // totals of 100 and 300, a size of 200 gives squeeze 0.5 and extra 0, and a size of 360 gives
  // squeeze 1 and extra 60.
  float extra = std::max(size - prefTotal, 0.0f);
  float used = prefTotal - pad;
  float pos = float(axis == 0 ? padding.left : padding.top);
  // With no flexible child to take the spare room, the whole block is aligned instead. Capping it
  // at the inner size makes an overfull block start at the padding edge rather than before it.
  if (flexTotal <= 0 || (!control && extra <= 0)) pos = StartOffset(axis, std::min(used, inner));
  for (RectTransform* c : children) {
    float min, preferred, flexible;
    ChildSizes(*c, axis, min, preferred, flexible);
    float s = min + (preferred - min) * squeeze;
    // An extra of 90 between weights 1 and 2 becomes 30 and 60.
    float share = flexTotal > 0 ? extra * flexible / flexTotal : 0.0f;
    if (control) {
      s += share;
      Place(*c, axis, pos, s);
      pos += s + spacing;
    } else {
      // A child whose size is its own sits at the start of its widened slot, by alignment.
      Place(*c, axis, pos + share * Alignment(axis), s);
      // The next child starts after the whole slot, share included, though this child fills only s
      // of it.
      pos += s + share + spacing;
    }
  }
}

void Padding::Describe(TypeBuilder<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<Component>()
      .Abstract()
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
  using G = LinearLayoutGroup;
  type.Base<LayoutGroup>()
      .Abstract()
      .Field("spacing", &G::spacing)
      .Field("expandChildWidth", &G::expandChildWidth)
      .Field("expandChildHeight", &G::expandChildHeight)
      .Field("controlChildWidth", &G::controlChildWidth)
      .Field("controlChildHeight", &G::controlChildHeight)
      .Field("reverseArrangement", &G::reverseArrangement);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Base<LinearLayoutGroup>();
}
void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  type.Base<LinearLayoutGroup>();
}

}  // namespace Engine

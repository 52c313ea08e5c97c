/*
 * Answers how large an element wants to be along an axis, and which children a layout group has to
 * arrange. Nothing is cached here: each size question goes afresh to the layout sources on the
 * element's object, so asking about a nested group makes that group ask its own children in turn.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Disabled components are passed over; among sources of equal top priority the largest value wins.
template <class F>
float Query(RectTransform& rect, F get) {
  float best = -1;
  int priority = -1000000;
  for (LayoutSource* s : rect.Owner().GetComponents<LayoutSource>()) {
    if (auto* c = dynamic_cast<Component*>(s); c && !c->Enabled()) continue;
    float v = get(*s);
    // Skipped before priorities are compared, so a high source without an opinion hides nothing:
    // 200 at priority 1 beats 350 at priority 0, but -1 at priority 1 lets the 350 through.
    if (v < 0) continue;
    int p = s->LayoutPriority();
    if (p > priority) {
      priority = p;
      best = v;
    } else if (p == priority) {
      best = std::max(best, v);
    }
  }
  return std::max(best, 0.0f);
}

}  // namespace

float LayoutSizes::Min(RectTransform& rect, int axis) {
  return Query(rect, [&](LayoutSource& s) { return s.MinSize(axis); });
}
float LayoutSizes::Preferred(RectTransform& rect, int axis) {
  float preferred = Query(rect, [&](LayoutSource& s) { return s.PreferredSize(axis); });
  // With a preferred 40 and a minimum of 60 this gives 60, so preferred minus minimum is never
  // negative.
  return std::max(preferred, Min(rect, axis));
}
float LayoutSizes::Flexible(RectTransform& rect, int axis) {
  return Query(rect, [&](LayoutSource& s) { return s.FlexibleSize(axis); });
}

std::vector<RectTransform*> LayoutSizes::Children(RectTransform& rect) {
  std::vector<RectTransform*> children;
  Transform& t = rect.GetTransform();
  for (int i = 0; i < t.childCount(); ++i) {
    SceneObject& o = t.GetChild(i).Owner();
    if (!o.ActiveInHierarchy()) continue;
    auto* r = o.GetComponent<RectTransform>();
    if (!r) continue;
    auto* e = o.GetComponent<LayoutElement>();
    // A disabled LayoutElement does not take its object out of the group.
    if (e && e->Enabled() && e->ignoreLayout) continue;
    children.push_back(r);
  }
  return children;
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<Component>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::layoutPriority);
}

}  // namespace Engine

/*
 * Turns anchors, pivot, size and anchored position into the local x and y of the object's
 * Transform, and takes moves made on the Transform back into the anchored position. Sizes are
 * computed on demand from the parent chain, while positions are pushed: setters change a field and
 * call Refresh, which applies this element and then those below it. Sync compares the Transform
 * with the position last written, so it must run before the anchored position is read or replaced.
 * Screen queries first apply the ancestors, so they see current placements.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {
// Exact, unlike Vector2's ==, so that no small move is lost.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Looks at the direct parent only: a parent object without a RectTransform makes this element a
// root for sizes and anchors.
RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().parent();
  return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

// Recurses up to the root. In an 800 wide parent, anchors at 0.25 and 0.75 with a size delta of
// -20 give 400 - 20 = 380, and a pivot of 0.5 puts the left edge at -190.
Rect RectTransform::rect() const {
  Vector2 size = sizeDelta_;
  if (RectTransform* parent = ParentRect()) {
    Rect p = parent->rect();
    size += Vector2::Scale(p.size(), anchorMax_ - anchorMin_);
  }
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 span = anchorMax_ - anchorMin_;
  Vector2 ref = anchorMin_ + Vector2::Scale(span, pivot_);
  return parent.min() + Vector2::Scale(parent.size(), ref);
}

// Someone moved the Transform directly (a tween, a script): the anchored position follows.
void RectTransform::Sync() const {
  // Before the first Apply there is no written position to compare with, so a move made until then
  // is overwritten, not adopted.
  if (!appliedOnce_) return;
  Vector3 local = GetTransform().localPosition();
  Vector2 now(local.x, local.y);
  if (now.x != applied_.x || now.y != applied_.y) {
    anchoredPosition_ += now - applied_;
    applied_ = now;
  }
}

void RectTransform::Apply() const {
  // Comes first, or an outside move would be overwritten below instead of kept.
  Sync();
  Vector2 position = anchoredPosition_;
  if (RectTransform* parent = ParentRect()) position += AnchorReference(parent->rect());
  Transform& t = GetTransform();
  Vector3 local = t.localPosition();
  if (local.x != position.x || local.y != position.y)
    t.SetLocalPosition(Vector3(position.x, position.y, local.z));
  applied_ = position;
  appliedOnce_ = true;
}

// Children must follow because their sizes and reference points derive from this rectangle. The
// descent stops at a child without a RectTransform.
void RectTransform::Refresh() {
  Apply();
  Transform& t = GetTransform();
  for (int i = 0; i < t.childCount(); ++i) {
    if (auto* child = t.GetChild(i).Owner().GetComponent<RectTransform>()) child->Refresh();
  }
}

// Brings only this element and its ancestors up to date, not siblings or children.
void RectTransform::RefreshUpward() const {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // Until the first Apply even an unchanged value goes on to Refresh, so that the placement
  // reaches the Transform.
  if (Same(anchorMin_, value) && appliedOnce_) return;
  anchorMin_ = value;
  Refresh();
}
void RectTransform::SetAnchorMax(Vector2 value) {
  if (Same(anchorMax_, value) && appliedOnce_) return;
  anchorMax_ = value;
  Refresh();
}
void RectTransform::SetPivot(Vector2 value) {
  if (Same(pivot_, value) && appliedOnce_) return;
  pivot_ = value;
  Refresh();
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Takes in any outside move before the value is replaced; otherwise Apply would find it later
  // and add it on top of the new position.
  Sync();
  if (Same(anchoredPosition_, value) && appliedOnce_) return;
  anchoredPosition_ = value;
  Refresh();
}
void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(sizeDelta_, value) && appliedOnce_) return;
  sizeDelta_ = value;
  Refresh();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}
// Moves the lower left corner and leaves the upper right where it is. With size 100, pivot 0.5 and
// position 0, a change from -50 to -70 makes the size 120 and the position -10, so the upper
// corner stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  sizeDelta_ -= offset;
  Sync();
  anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
  Refresh();
}
void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  sizeDelta_ += offset;
  Sync();
  // Growing by the offset pushes the lower left corner back by offset times pivot; this shift
  // cancels that.
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Refresh();
}

void RectTransform::SetSizeAlong(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  float parentSize = 0;
  if (RectTransform* parent = ParentRect()) parentSize = parent->rect().size()[i];
  Vector2 delta = sizeDelta_;
  // Takes off what the anchors already span: a width of 300 stretched over an 800 wide parent
  // needs a delta of -500. At a root the delta is the size itself.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::PlaceAtParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Sync();
  // Positions the pivot, with y pointing up, so insets from the top or right count negative. An
  // inset of 10 and a size of 40 at pivot 0.5 give 30 from the left edge and -30 from the top.
  float position = end ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  if (appliedOnce_ && anchorMin_[i] == anchor && anchorMax_[i] == anchor && sizeDelta_[i] == size &&
      anchoredPosition_[i] == position)
    return;  // a layout that places its children again each frame moves nothing
  anchorMin_[i] = anchor;
  anchorMax_[i] = anchor;
  sizeDelta_[i] = size;
  anchoredPosition_[i] = position;
  Refresh();
}

void RectTransform::Stretch() {
  anchorMin_ = Vector2::zero;
  anchorMax_ = Vector2::one;
  sizeDelta_ = Vector2::zero;
  // Absorbs an outside move so that zeroing discards it; left pending, it would be added back
  // during Refresh.
  Sync();
  anchoredPosition_ = Vector2::zero;
  Refresh();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  RefreshUpward();
  Rect r = rect();
  const Transform& t = GetTransform();
  return {t.TransformPoint(Vector3(r.xMin(), r.yMin(), 0)),
          t.TransformPoint(Vector3(r.xMin(), r.yMax(), 0)),
          t.TransformPoint(Vector3(r.xMax(), r.yMax(), 0)),
          t.TransformPoint(Vector3(r.xMax(), r.yMin(), 0))};
}

// For a rotated element this box is larger than the element: a square of 100 turned by 45 degrees
// gives about 141 each way.
Rect RectTransform::ScreenRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  RefreshUpward();
  Vector3 local = GetTransform().InverseTransformPoint(Vector3(screen.x, screen.y, 0));
  return Vector2(local.x, local.y);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local = ScreenToLocal(screen);
  Rect r = rect();
  // Edges count as inside, so a point on the border shared by two elements is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Component>()
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::anchoredPosition,
                &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
      .Property("rect", &RectTransform::rect)
      .Method("Stretch", &RectTransform::Stretch);
}

}  // namespace Engine

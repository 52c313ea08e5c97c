/*
 * Visits the graphics of a canvas while carrying down the state set by the objects above them.
 * Visit gathers that state from outside the canvas, and Walk hands each child its own copy, so
 * what one branch adds does not reach its siblings. An object's graphics are visited before its
 * children's.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine::CanvasWalk {
namespace {

void Walk(SceneObject& object, WalkState state,
          const std::function<void(Graphic&, const WalkState&)>& visit, bool start) {
  if (!object.ActiveInHierarchy()) return;
  // A nested canvas that sorts on its own is walked in its own pass.
  if (!start) {
    // The starting object is exempt from this test, or a canvas that overrides sorting would end
    // its own walk at once.
    if (Canvas* c = object.GetComponent<Canvas>(); c && c->Enabled() && c->overrideSorting) return;
  }
  CanvasGroup::State group{state.alpha, state.interactable, state.blocksRaycasts};
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (g->Enabled()) group = g->Apply(group);
  }
  state.alpha = group.alpha;
  state.interactable = group.interactable;
  state.blocksRaycasts = group.blocksRaycasts;

  // Clippers narrow only the state for the children; the object's own graphics keep the clip from
  // above and learn at most that they are hidden.
  WalkState own = state;
  WalkState below = state;
  for (Clipper* c : object.GetComponents<Clipper>()) {
    if (!c->Enabled()) continue;
    Rect r = c->ClipRect();
    below.clip = below.clipped ? Intersect(below.clip, r) : r;
    below.clipped = true;
    if (auto* m = dynamic_cast<Mask*>(c); m && !m->showGraphic) own.hidden = true;
  }
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (g->Enabled()) visit(*g, own);
  }
  Transform& t = object.GetTransform();
  for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i).Owner(), below, visit, false);
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Without this, rectangles that do not meet would get a negative size: spans 0 to 10 and 20 to
  // 30 give x0 = 20 and x1 = 10, so x1 is raised to 20.
  if (x1 < x0) x1 = x0;
  if (y1 < y0) y1 = y0;
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Visit(Canvas& canvas, const std::function<void(Graphic&, const WalkState&)>& visit) {
  // A nested canvas starts with what the branch above it does: its groups and its masks.
  WalkState state;
  if (Transform* parent = canvas.GetTransform().parent()) {
    CanvasGroup::State group = CanvasGroup::Effective(parent->Owner());
    state.alpha = group.alpha;
    state.interactable = group.interactable;
    state.blocksRaycasts = group.blocksRaycasts;
    for (Transform* t = parent; t; t = t->parent()) {
      // Clippers above the outermost canvas do not count, so the climb ends once no canvas is
      // found from this object up.
      if (!t->Owner().GetComponentInParent<Canvas>(true)) break;
      for (Clipper* c : t->Owner().GetComponents<Clipper>()) {
        if (!c->Enabled()) continue;
        state.clip = state.clipped ? Intersect(state.clip, c->ClipRect()) : c->ClipRect();
        state.clipped = true;
      }
    }
  }
  Walk(canvas.Owner(), state, visit, true);
}

}  // namespace Engine::CanvasWalk

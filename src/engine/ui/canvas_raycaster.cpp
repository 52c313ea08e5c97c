/*
 * Reports the graphics of one canvas that lie under a pointer. Each raycast finds the canvas's
 * place in the current drawing order, then brings its size and layout up to date, and only then
 * walks its graphics, because hits are tested against their rectangles.
 */
#include "engine/ui/canvas_raycaster.h"

#include <algorithm>

#include "engine/graphics/sorting_layers.h"
#include "engine/input/event_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuild.h"

namespace Engine {

Canvas* CanvasRaycaster::OwnCanvas() const {
  Canvas* c = Owner().GetComponent<Canvas>();
  if (!c) return nullptr;
  // A nested canvas without its own sorting is part of its root's layer, so the root is tested
  // instead.
  return c->DrawsApart() ? c : &c->RootCanvas();
}

void CanvasRaycaster::OnEnable() { EventSystem::Current().AddRaycaster(this); }
void CanvasRaycaster::OnDisable() { EventSystem::Current().RemoveRaycaster(this); }

void CanvasRaycaster::Raycast(const PointerData& eventData, std::vector<PointerHit>& out) {
  Canvas* canvas = OwnCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled() || canvas->renderMode == Canvas::RenderMode::World)
    return;
  // Canvases of one sorting order stack in hierarchy order.
  std::vector<Canvas*> roots = Canvas::DrawOrder();
  auto at = std::find(roots.begin(), roots.end(), canvas);
  // Counted from the back, so a higher index lies further on top; -1 means the canvas is not in
  // the list.
  renderOrder_ = at == roots.end() ? -1 : int(at - roots.begin());
  canvas->UpdateRoot();
  LayoutRebuild::Run(canvas->Owner());
  Vector2 p = eventData.position;
  int depth = 0;
  std::vector<PointerHit> hits;
  CanvasWalk::Visit(*canvas, [&](Graphic& g, const WalkState& state) {
    // Counted before the tests, so depth is the place in the whole walk: if the first of three
    // graphics is no target, the others still get 2 and 3.
    ++depth;
    if (!g.raycastTarget || !state.blocksRaycasts) return;
    if (state.clipped && !state.clip.Contains(p)) return;
    if (!g.Raycast(p)) return;
    PointerHit hit;
    hit.object = &g.Owner();
    hit.sortingLayer = SortingLayers::OrderOf(canvas->sortingLayerID);
    hit.sortingOrder = canvas->sortingOrder;
    hit.depth = depth;
    hit.screenPosition = p;
    hit.worldPosition = Vector3(p.x, p.y, 0);
    hits.push_back(hit);
  });
  // Topmost first, as the event system will order them anyway.
  out.insert(out.end(), hits.rbegin(), hits.rend());
}

void CanvasRaycaster::Describe(TypeBuilder<CanvasRaycaster>& type) { type.Base<Component>(); }

}  // namespace Engine

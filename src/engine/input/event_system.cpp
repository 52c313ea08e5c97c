/*
 * Turns platform events into notices for scene objects. Each pointer has a record that lasts from
 * event to event, holding what it is over, what it pressed and what it may drag. HandlePointer
 * updates the record's position and passes it to Down, Move or Up, which use the top hit from all
 * raycasters to choose who is told. Targets are fixed at the press, so a drag and its end go to
 * the same object wherever the pointer wanders. Keys and text skip the pointers and go to the
 * selected object.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/event_handlers.h"
#include "engine/input/notify.h"
#include "engine/scene/time.h"

namespace Engine {

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

EventSystem::EventSystem() : world_(std::make_unique<WorldRaycaster>()) {
  // The list holds plain pointers; this one is owned by `world_`, others by whoever registered
  // them.
  raycasters_.push_back(world_.get());
}

// Registered raycasters stay; pointer records, the selection and the world's raycast function go.
void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
  world_->function = nullptr;
}

// Adding the same raycaster twice has no effect, so its hits are not doubled. It must be removed
// before it is destroyed, as the list does not own it.
void EventSystem::AddRaycaster(Raycaster* raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
    raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(Raycaster* raycaster) { std::erase(raycasters_, raycaster); }

void EventSystem::SetWorldRaycast(WorldRaycastFunction function) {
  world_->function = std::move(function);
}

void EventSystem::RaycastAll(const PointerData& eventData, std::vector<PointerHit>& out) {
  out.clear();
  // A raycaster may unregister itself while it runs (its object destroyed by a hit test).
  std::vector<Raycaster*> snapshot = raycasters_;
  for (Raycaster* r : snapshot) {
    // The copy may still name a raycaster that has just been removed, so each is checked against
    // the current list before it is called.
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) continue;
    std::size_t first = out.size();
    r->Raycast(eventData, out);
    for (std::size_t i = first; i < out.size(); ++i) {
      out[i].source = r;
      // The hit's place within its own raycaster's results. The stable sort below keeps hits that
      // rank equal in the order they were found.
      out[i].index = int(i - first);
    }
  }
  std::stable_sort(out.begin(), out.end(), RaycastOrder::Above);
}

PointerHit EventSystem::RaycastTop(Vector2 screenPosition) {
  // A throwaway record, so asking what lies at a point leaves the real pointers' hover and press
  // alone.
  PointerData probe;
  probe.position = screenPosition;
  std::vector<PointerHit> hits;
  RaycastAll(probe, hits);
  return hits.empty() ? PointerHit{} : hits.front();
}

bool EventSystem::IsPointerOverWidget(int pointerId) const {
  const PointerData* data = Pointer(pointerId);
  if (!data || !data->hit.object) return false;
  const Raycaster* source = data->hit.source;
  // Answers from the hit of the pointer's last event, without casting again. A raycaster with a
  // priority above 0 counts as one for widgets.
  return source && source->Priority() > 0;
}

const PointerData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

PointerData& EventSystem::Data(int id) {
  auto [it, added] = pointers_.try_emplace(id);
  it->second.pointerId = id;
  return it->second;
}

void EventSystem::SetSelected(SceneObject* object) {
  SceneObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the notices go out, so a handler that asks for the selection already sees the
  // new one. Selecting the same object again sends nothing.
  selected_ = object;
  Notify::Send<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  Notify::Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::HandleEvent(const PlatformEvent& event) {
  if (auto* p = std::get_if<PointerEvent>(&event)) HandlePointer(*p);
  if (auto* s = std::get_if<ScrollEvent>(&event)) HandleScroll(*s);
  if (auto* k = std::get_if<KeyEvent>(&event)) HandleKey(*k);
  if (auto* t = std::get_if<TextEvent>(&event)) HandleText(*t);
  if (auto* w = std::get_if<WindowStateEvent>(&event)) {
    // A lost window lets go of every press without clicks, and its fingers leave.
    if (w->state == WindowStateEvent::State::FocusLost) {
      for (auto& [id, data] : pointers_) {
        if (data.pressed) {
          // Cleared first, as Up would otherwise send a click when the last hit is still over the
          // pressed object. The up and end-drag notices still go out.
          data.mayClick = false;
          Up(data);
        }
        if (data.touch) UpdateHover(data, nullptr);
      }
      // Done after the loop, since erasing a record inside it would invalidate the iteration.
      std::erase_if(pointers_, [](const auto& p) { return p.second.touch; });
    }
  }
}

void EventSystem::HandlePointer(const PointerEvent& event) {
  // Only the left button presses; other buttons only move the pointer.
  bool pressing = event.touch || event.button == PointerButton::Left;
  PointerData& data = Data(event.id);
  data.touch = event.touch;
  data.delta = event.position - data.position;
  // A further button going down during a press is passed on as a move without distance.
  if (event.phase == PointerEvent::Phase::Down && data.pressed) data.delta = Vector2();
  data.position = event.position;
  data.used = false;
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      if (!pressing || data.pressed) return Move(data);
      data.button = PointerButton::Left;
      data.delta = Vector2();
      return Down(data);
    case PointerEvent::Phase::Move:
      return Move(data);
    case PointerEvent::Phase::Up:
      if (!pressing || !data.pressed) return Move(data);
      // Brings the hit, the hover and any drag to the release position before Up reads them.
      Move(data);
      Up(data);
      if (event.touch) {
        // Objects under the finger get their exit notice while the record still exists; `data` is
        // dead after the erase.
        UpdateHover(data, nullptr);
        pointers_.erase(event.id);
      }
      return;
  }
}

void EventSystem::Hit(PointerData& data) {
  std::vector<PointerHit> hits;
  RaycastAll(data, hits);
  data.hit = hits.empty() ? PointerHit{} : hits.front();
}

void EventSystem::Down(PointerData& data) {
  Hit(data);
  SceneObject* hit = data.hit.object;
  UpdateHover(data, hit);
  data.pressed = true;
  data.mayClick = true;
  data.dragging = false;
  data.waitsForThreshold = true;
  // The press is recorded before any handler runs, since the handlers receive this same record.
  data.pressPosition = data.position;
  data.pressHit = data.hit;
  data.pressedHit = hit;

  SceneObject* selectable = Notify::HandlerOf<SelectHandler>(hit);
  // Pressing where nothing can be selected gives null here and so clears the selection.
  if (selectable != selected_.Get()) SetSelected(selectable);

  SceneObject* press = Notify::SendUpward<PointerDownHandler>(
      hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  SceneObject* click = Notify::HandlerOf<PointerClickHandler>(hit);
  // An object that takes clicks but not presses still becomes the press target, so that a drag
  // starting elsewhere can cancel it.
  if (!press) press = click;
  double now = Time::UnscaledTimeSinceStart();
  if (press && press == data.pressTarget.Get() && now - data.clickTime < doubleClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pressTarget = press;
  data.clickTarget = click;
  // Found by DragHandler alone: an object with just a begin or end handler does not become the
  // target.
  data.dragTarget = Notify::HandlerOf<DragHandler>(hit);
  Notify::Send<PreDragHandler>(data.dragTarget.Get(),
                               [&](PreDragHandler& h) { h.OnPreDrag(data); });
}

void EventSystem::Move(PointerData& data) {
  Hit(data);
  // A finger that is not down is over nothing; the mouse hovers whenever it moves.
  if (!data.touch || data.pressed) UpdateHover(data, data.hit.object);
  if (!data.pressed || !data.dragTarget) return;
  bool began = false;
  if (!data.dragging) {
    Vector2 moved = data.position - data.pressPosition;
    // Measured from the press, so slow movement adds up. With a threshold of 10, an offset of (6,
    // 6) is about 8.5 and waits, while (8, 8) is about 11.3 and begins. A handler of OnPreDrag can
    // clear waitsForThreshold to begin at the next move.
    if (data.waitsForThreshold && moved.magnitude() < dragThresholdPixels) return;
    data.dragging = true;
    began = true;
    Notify::Send<BeginDragHandler>(data.dragTarget.Get(),
                                   [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag that begins on something other than the pressed object cancels its press.
    if (data.pressTarget && data.pressTarget.Get() != data.dragTarget.Get()) {
      Notify::Send<PointerUpHandler>(data.pressTarget.Get(),
                                     [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      // Forgotten here because it has had its up notice, which Up would otherwise send again.
      data.pressTarget = nullptr;
      data.mayClick = false;
    }
  }
  // The first drag notice follows the begin even if this event brought no movement.
  if (data.delta.sqrMagnitude() > 0.0f || began)
    Notify::Send<DragHandler>(data.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerData& data) {
  SceneObject* hit = data.hit.object;
  Notify::Send<PointerUpHandler>(data.pressTarget.Get(),
                                 [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clickNow = Notify::HandlerOf<PointerClickHandler>(hit);
  // Handlers are compared, not the hits themselves: pressing a button's label and releasing over
  // its icon is still a click.
  if (data.mayClick && clickNow && clickNow == data.clickTarget.Get())
    Notify::Send<PointerClickHandler>(clickNow,
                                      [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    Notify::Send<EndDragHandler>(data.dragTarget.Get(),
                                 [&](EndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared last, so the handlers above still see the record as pressed or dragging.
  data.pressed = false;
  data.dragging = false;
  data.mayClick = false;
  data.pressTarget = nullptr;
  data.clickTarget = nullptr;
  data.pressedHit = nullptr;
  data.dragTarget = nullptr;
}

// Hovering covers the hit object and all its ancestors, and only the difference between the old
// and new chain is told. Going from child B to child C of A sends an exit to B and an enter to C,
// and nothing to A. Exits run from the inside out, enters from the outside in. The chains hold
// Refs because a handler may destroy objects that are still waiting for their notice.
void EventSystem::UpdateHover(PointerData& data, SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->parent())
    chain.push_back(&t->Owner());
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  std::vector<Ref<SceneObject>> old = std::move(data.hovered);
  // The record takes the new chain before any notice, so handlers read the present hover state.
  data.hovered = chain;
  data.over = hit;
  for (const Ref<SceneObject>& o : old) {
    if (o && !contains(chain, o))
      Notify::Send<PointerExitHandler>(o.Get(),
                                       [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!contains(old, *it))
      Notify::Send<PointerEnterHandler>(it->Get(),
                                        [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::HandleScroll(const ScrollEvent& event) {
  // Scrolling belongs to the mouse's record and uses its last known position; the hit is cast
  // afresh, but hover is left alone.
  PointerData& data = Data(PointerEvent::kMouseId);
  data.scrollDelta = event.delta;
  Hit(data);
  Notify::SendUpward<ScrollHandler>(data.hit.object, [&](ScrollHandler& h) { h.OnScroll(data); });
  // Cleared so that later notices sharing this record do not carry an old scroll.
  data.scrollDelta = Vector2();
}

void EventSystem::HandleKey(const KeyEvent& event) {
  // Releases are dropped; only presses reach the selected object.
  if (!event.down) return;
  Notify::Send<TextInputHandler>(selected_.Get(),
                                 [&](TextInputHandler& h) { h.OnKeyInput(event.key); });
}

void EventSystem::HandleText(const TextEvent& event) {
  Notify::Send<TextInputHandler>(selected_.Get(),
                                 [&](TextInputHandler& h) { h.OnTextInput(event.text); });
}

}  // namespace Engine

#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/event_handlers.h"
#include "engine/input/execute_events.h"
#include "engine/scene/time.h"

namespace Engine {

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

EventSystem::EventSystem() : world_(std::make_unique<WorldRaycaster>()) {
  raycasters_.push_back(world_.get());
}

void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
  world_->function = nullptr;
}

void EventSystem::AddRaycaster(Raycaster* raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
    raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(Raycaster* raycaster) { std::erase(raycasters_, raycaster); }

void EventSystem::SetWorldRaycast(WorldRaycastFunction function) {
  world_->function = std::move(function);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
  out.clear();
  // A raycaster may unregister itself while it runs (its object destroyed by a hit test).
  std::vector<Raycaster*> snapshot = raycasters_;
  for (Raycaster* r : snapshot) {
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) continue;
    std::size_t first = out.size();
    r->Raycast(eventData, out);
    for (std::size_t i = first; i < out.size(); ++i) {
      out[i].module = r;
      out[i].index = int(i - first);
    }
  }
  std::stable_sort(out.begin(), out.end(), RaycastOrder::Above);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPosition) {
  PointerEventData probe;
  probe.position = screenPosition;
  std::vector<RaycastResult> hits;
  RaycastAll(probe, hits);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = Pointer(pointerId);
  if (!data || !data->pointerCurrentRaycast.object) return false;
  const Raycaster* module = data->pointerCurrentRaycast.module;
  return module && module->SortOrderPriority() > 0;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::Data(int id) {
  auto [it, added] = pointers_.try_emplace(id);
  it->second.pointerId = id;
  return it->second;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  SceneObject* old = selected_.Get();
  if (old == object) return;
  selected_ = object;
  ExecuteEvents::Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  ExecuteEvents::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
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
          data.eligibleForClick = false;
          Up(data);
        }
        if (data.touch) UpdateHover(data, nullptr);
      }
      std::erase_if(pointers_, [](const auto& p) { return p.second.touch; });
    }
  }
}

void EventSystem::HandlePointer(const PointerEvent& event) {
  // Only the left button presses; other buttons only move the pointer.
  bool pressing = event.touch || event.button == PointerButton::Left;
  PointerEventData& data = Data(event.id);
  data.touch = event.touch;
  data.delta = event.position - data.position;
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
      Move(data);
      Up(data);
      if (event.touch) {
        UpdateHover(data, nullptr);
        pointers_.erase(event.id);
      }
      return;
  }
}

void EventSystem::Hit(PointerEventData& data) {
  std::vector<RaycastResult> hits;
  RaycastAll(data, hits);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Down(PointerEventData& data) {
  Hit(data);
  SceneObject* hit = data.pointerCurrentRaycast.object;
  UpdateHover(data, hit);
  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.rawPointerPress = hit;

  SceneObject* selectable = ExecuteEvents::GetEventHandler<SelectHandler>(hit);
  if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

  SceneObject* press = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
      hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  SceneObject* click = ExecuteEvents::GetEventHandler<PointerClickHandler>(hit);
  if (!press) press = click;
  double now = Time::UnscaledTimeSinceStart();
  if (press && press == data.pointerPress.Get() && now - data.clickTime < multiClickTime)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = press;
  data.pointerClick = click;
  data.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(hit);
  ExecuteEvents::Execute<InitializePotentialDragHandler>(
      data.pointerDrag.Get(),
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  Hit(data);
  // A finger that is not down is over nothing; the mouse hovers whenever it moves.
  if (!data.touch || data.pressed) UpdateHover(data, data.pointerCurrentRaycast.object);
  if (!data.pressed || !data.pointerDrag) return;
  bool began = false;
  if (!data.dragging) {
    Vector2 moved = data.position - data.pressPosition;
    if (data.useDragThreshold && moved.magnitude() < pixelDragThreshold) return;
    data.dragging = true;
    began = true;
    ExecuteEvents::Execute<BeginDragHandler>(data.pointerDrag.Get(),
                                             [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag that begins on something other than the pressed object cancels its press.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
      ExecuteEvents::Execute<PointerUpHandler>(data.pointerPress.Get(),
                                               [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
      data.eligibleForClick = false;
    }
  }
  if (data.delta.sqrMagnitude() > 0.0f || began)
    ExecuteEvents::Execute<DragHandler>(data.pointerDrag.Get(),
                                        [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerEventData& data) {
  SceneObject* hit = data.pointerCurrentRaycast.object;
  ExecuteEvents::Execute<PointerUpHandler>(data.pointerPress.Get(),
                                           [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  SceneObject* clickNow = ExecuteEvents::GetEventHandler<PointerClickHandler>(hit);
  if (data.eligibleForClick && clickNow && clickNow == data.pointerClick.Get())
    ExecuteEvents::Execute<PointerClickHandler>(
        clickNow, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging)
    ExecuteEvents::Execute<EndDragHandler>(data.pointerDrag.Get(),
                                           [&](EndDragHandler& h) { h.OnEndDrag(data); });
  data.pressed = false;
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.pointerClick = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->parent())
    chain.push_back(&t->Owner());
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  std::vector<Ref<SceneObject>> old = std::move(data.hovered);
  data.hovered = chain;
  data.pointerEnter = hit;
  for (const Ref<SceneObject>& o : old) {
    if (o && !contains(chain, o))
      ExecuteEvents::Execute<PointerExitHandler>(
          o.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!contains(old, *it))
      ExecuteEvents::Execute<PointerEnterHandler>(
          it->Get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::HandleScroll(const ScrollEvent& event) {
  PointerEventData& data = Data(PointerEvent::kMouseId);
  data.scrollDelta = event.delta;
  Hit(data);
  ExecuteEvents::ExecuteHierarchy<ScrollHandler>(data.pointerCurrentRaycast.object,
                                                 [&](ScrollHandler& h) { h.OnScroll(data); });
  data.scrollDelta = Vector2();
}

void EventSystem::HandleKey(const KeyEvent& event) {
  if (!event.down) return;
  ExecuteEvents::Execute<TextInputHandler>(selected_.Get(),
                                           [&](TextInputHandler& h) { h.OnKeyInput(event.key); });
}

void EventSystem::HandleText(const TextEvent& event) {
  ExecuteEvents::Execute<TextInputHandler>(selected_.Get(),
                                           [&](TextInputHandler& h) { h.OnTextInput(event.text); });
}

}  // namespace Engine

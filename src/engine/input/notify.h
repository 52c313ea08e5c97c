#pragma once
// Delivers a notice to the components of an object that implement a handler interface, and finds
// the object that takes a notice: the hit itself or the nearest parent with such a component.

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::Notify {

// Components of the object that implement H and are active and enabled, in component order.
template <class H>
std::vector<H*> Handlers(SceneObject& object) {
  std::vector<H*> found;
  if (!object.Alive() || !object.ActiveInHierarchy()) return found;
  for (const auto& c : object.Components()) {
    if (!c->Alive() || !c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) found.push_back(h);
  }
  return found;
}

template <class H>
bool CanHandle(SceneObject& object) {
  return !Handlers<H>(object).empty();
}

// Calls fn(handler) on each handler of the object; an exception from one is logged and the
// others still run. True when the object had a handler.
template <class H, class F>
bool Send(SceneObject* object, F fn) {
  if (!object) return false;
  std::vector<H*> handlers = Handlers<H>(*object);
  for (H* h : handlers) {
    try {
      fn(*h);
    } catch (const std::exception& e) {
      Log::Exception(e, dynamic_cast<Component*>(h));
    }
  }
  return !handlers.empty();
}

// The object itself, or its nearest parent, that has a handler H; null when none has.
template <class H>
SceneObject* HandlerOf(SceneObject* object) {
  for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->parent()) {
    if (CanHandle<H>(t->Owner())) return &t->Owner();
  }
  return nullptr;
}

// Sends to the first object upward that handles H; returns that object or null.
template <class H, class F>
SceneObject* SendUpward(SceneObject* object, F fn) {
  SceneObject* target = HandlerOf<H>(object);
  if (target) Send<H>(target, fn);
  return target;
}

}  // namespace Engine::Notify

#include "framework/core/runtime/event_dispatcher.h"

#include "engine/scene/scenes.h"

namespace Lumora {

EventDispatcher& EventDispatcher::Instance() {
  // Its listeners go with the scenes when they are reset.
  static const bool hooked = (Engine::Scenes::AddResetHandler([] { instance.reset(); }), true);
  (void)hooked;
  if (!instance) instance = std::make_unique<EventDispatcher>();
  return *instance;
}

void EventDispatcher::AddListener(const std::string& evt, Action::Function action,
                                  const void* owner, std::uintptr_t key) {
  dict[evt].Add(std::move(action), owner, key);
}

void EventDispatcher::RemoveListener(const std::string& evt, const void* owner,
                                     std::uintptr_t key) {
  Action* entry = dict.Find(evt);
  if (!entry) return;
  entry->Remove(owner, key);
  if (entry->Empty()) dict.Remove(evt);
}

void EventDispatcher::RemoveAllListeners(const void* caller, const std::string& evt) {
  // Listeners without a receiver never match, so a null caller removes nothing.
  if (!caller) return;
  std::vector<std::string> names;
  if (!evt.empty()) {
    names.push_back(evt);
  } else {
    for (const auto& [name, action] : dict) names.push_back(name);
  }
  for (const std::string& name : names) {
    Action* entry = dict.Find(name);
    if (!entry) continue;
    entry->RemoveAll(caller);
    if (entry->Empty()) dict.Remove(name);
  }
}

void EventDispatcher::Dispatch(const std::string& evt, const Engine::Value& data) {
  if (Action* entry = dict.Find(evt); entry && !entry->Empty()) entry->Invoke(evt, data);
}

bool EventDispatcher::HasListeners(const std::string& evt) const {
  Action value;
  return dict.TryGetValue(evt, value);
}

}  // namespace Lumora

void EventDispatcher::RegisterListener(EventID eventID, Listener::Function listener,
                                       const void* owner, std::uintptr_t key) {
  _listeners[eventID].Add(std::move(listener), owner, key);
}

void EventDispatcher::RemoveListener(EventID eventID, const void* owner, std::uintptr_t key) {
  auto it = _listeners.find(eventID);
  if (it != _listeners.end()) it->second.Remove(owner, key);
}

void EventDispatcher::PostEvent(EventID eventID, const Engine::Value& param) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  if (it->second.Empty()) {
    _listeners.erase(it);
    return;
  }
  it->second.Invoke(param);
}

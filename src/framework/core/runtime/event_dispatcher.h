#pragma once
// Two process-wide event buses: one keyed by event name whose listeners receive the name and a
// boxed data value, and one of the global namespace keyed by an event id. A listener is a
// (receiver, method) pair or a function with an owner and key, so it can be removed again.

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/value.h"
#include "framework/core/runtime/singleton_object.h"

namespace Lumora {

class EventDispatcher {
 public:
  // The combined listener of one event name: its handlers run in the order they were added.
  using Action = Engine::Event<const std::string&, const Engine::Value&>;

  static EventDispatcher& Instance();

  // Receiver and method, as with any event; the same pair may be added twice.
  template <class T, class R>
  void AddListener(const std::string& evt, T* receiver,
                   R (T::*method)(const std::string&, const Engine::Value&)) {
    dict[evt].Add(receiver, method);
  }
  // A function under (owner, key); a listener without an owner never matches RemoveAllListeners.
  void AddListener(const std::string& evt, Action::Function action, const void* owner = nullptr,
                   std::uintptr_t key = 0);

  // Removes the last occurrence; the entry goes once nothing is left.
  template <class T, class R>
  void RemoveListener(const std::string& evt, T* receiver,
                      R (T::*method)(const std::string&, const Engine::Value&)) {
    Action* entry = dict.Find(evt);
    if (!entry) return;
    entry->Remove(receiver, method);
    if (entry->Empty()) dict.Remove(evt);
  }
  void RemoveListener(const std::string& evt, const void* owner, std::uintptr_t key = 0);

  // Every listener of caller, for evt, or for every event when evt is empty.
  void RemoveAllListeners(const void* caller, const std::string& evt = "");

  // An error from a listener stops the rest of this dispatch and reaches the caller.
  void Dispatch(const std::string& evt, const Engine::Value& data = {});

  bool HasListeners(const std::string& evt) const;

 private:
  static inline std::unique_ptr<EventDispatcher> instance;
  // Kept in the order the names first got a listener, so the walk over every name repeats.
  Engine::OrderedDictionary<std::string, Action> dict;
};

}  // namespace Lumora

// The id-keyed bus; listeners take one boxed object.
class EventDispatcher : public SingletonObject<EventDispatcher> {
 public:
  enum class EventID : int { None = 0, OnClickCharacterMove = 1, OnToggleInteract = 2 };
  using Listener = Engine::Event<const Engine::Value&>;

  void OnCreated() override {}
  ~EventDispatcher() override { ClearAllListener(); }

  void RegisterListener(EventID eventID, Listener::Function listener, const void* owner = nullptr,
                        std::uintptr_t key = 0);
  void RemoveListener(EventID eventID, const void* owner, std::uintptr_t key = 0);
  void PostEvent(EventID eventID, const Engine::Value& param = {});
  void ClearAllListener() { _listeners.clear(); }

  bool HasListeners(EventID eventID) const { return _listeners.contains(eventID); }

 private:
  // Always present, so that no call meets a missing table.
  std::map<EventID, Listener> _listeners;
};

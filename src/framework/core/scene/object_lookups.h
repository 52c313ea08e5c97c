#pragma once
// Component look-ups for framework components: find, get in a direction, and caching forms whose
// cache is a field of the caller, reused until the component in it is destroyed.

#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_object.h"

namespace Lumora::ObjectExtensions {

enum class GetDir : int { Self = 0, Child = 1, Parent = 2 };

// A caller's cache of one T, which may be a component or an interface that components (or plain
// objects) implement. It remembers the engine object's id, so that a destroyed one reads as none.
template <class T>
class Slot {
 public:
  T* Raw() const { return value_; }
  bool Empty() const { return value_ == nullptr; }
  // Plain objects count as alive; engine objects while they have not been destroyed.
  bool HoldsAlive() const {
    if (!value_) return false;
    return !id_ || Engine::Object::Find(id_) != nullptr;
  }
  void Set(T* value) {
    value_ = value;
    const auto* object = dynamic_cast<const Engine::Object*>(value);
    id_ = object ? object->Id() : Engine::ObjectId{};
  }

 private:
  T* value_ = nullptr;
  Engine::ObjectId id_;
};

template <class T>
using ArraySlot = std::optional<std::vector<T*>>;

inline bool IsAlive(const Engine::Object* o) { return o && o->Alive(); }

template <class T>
void AutoFind(const Engine::Component&, Slot<T>& slot) {
  slot.Set(Engine::FindObjectOfType<T>());
}
template <class T>
void AutoFind(const Engine::Component&, ArraySlot<T>& slot) {
  slot = Engine::FindObjectsOfType<T>();
}

template <class T>
void AutoGet(const Engine::Component& o, Slot<T>& slot, GetDir dir, bool includeInactive = false) {
  switch (dir) {
    case GetDir::Self:
      slot.Set(o.Owner().GetComponent<T>());
      break;
    case GetDir::Child:
      slot.Set(o.Owner().GetComponentInChildren<T>(includeInactive));
      break;
    case GetDir::Parent:
      slot.Set(o.Owner().GetComponentInParent<T>(false));
      break;
  }
}
template <class T>
std::vector<T*> AutoGet(const Engine::Component& o, GetDir dir, bool includeInactive = false) {
  switch (dir) {
    case GetDir::Self:
      return o.Owner().GetComponents<T>();
    case GetDir::Child:
      return o.Owner().GetComponentsInChildren<T>(includeInactive);
    case GetDir::Parent:
      return o.Owner().GetComponentsInParent<T>(includeInactive);
  }
  return {};
}

namespace Detail {
template <class T, class Search>
T* GetAndCache(const Engine::Component* o, Slot<T>& slot, Search search) {
  if (!IsAlive(o)) return slot.Raw();
  if (!Engine::ContentFlags::IsPlaying()) return search();
  if (slot.HoldsAlive()) return slot.Raw();
  slot.Set(search());
  return slot.Raw();
}
template <class T, class Search>
const ArraySlot<T>& GetAndCacheAll(const Engine::Component* o, ArraySlot<T>& slot, Search search,
                                   ArraySlot<T>& scratch) {
  if (!IsAlive(o)) return slot;
  if (!Engine::ContentFlags::IsPlaying()) {
    scratch = search();
    return scratch;
  }
  if (!slot) slot = search();
  return slot;
}
}  // namespace Detail

// A found component is reused until destroyed; a search that found nothing runs again next time.
template <class T>
T* AutoGetAndCache(const Engine::Component* o, Slot<T>& slot, bool includeInactive = false) {
  return Detail::GetAndCache(
      o, slot, [&] { return o->Owner().template GetComponentInChildren<T>(includeInactive); });
}
// The array, once stored (empty included), is never searched again.
template <class T>
std::vector<T*> AutoGetAndCache(const Engine::Component* o, ArraySlot<T>& slot,
                                bool includeInactive = false) {
  ArraySlot<T> scratch;
  const ArraySlot<T>& got = Detail::GetAndCacheAll(
      o, slot, [&] { return o->Owner().template GetComponentsInChildren<T>(includeInactive); },
      scratch);
  return got ? *got : std::vector<T*>{};
}
template <class T>
T* AutoGetParentAndCache(const Engine::Component* o, Slot<T>& slot, bool includeInactive = false) {
  return Detail::GetAndCache(o, slot, [&]() -> T* {
    if (!includeInactive) return o->Owner().template GetComponentInParent<T>(false);
    std::vector<T*> all = o->Owner().template GetComponentsInParent<T>(true);
    return all.empty() ? nullptr : all.front();
  });
}
template <class T>
std::vector<T*> AutoGetParentAndCache(const Engine::Component* o, ArraySlot<T>& slot,
                                      bool includeInactive = false) {
  ArraySlot<T> scratch;
  const ArraySlot<T>& got = Detail::GetAndCacheAll(
      o, slot, [&] { return o->Owner().template GetComponentsInParent<T>(includeInactive); },
      scratch);
  return got ? *got : std::vector<T*>{};
}
// Any sequence the getter makes, kept in the caller's optional while playing.
template <class S, class Getter>
S AutoIEAndCache(const Engine::Object*, std::optional<S>& slot, Getter getter) {
  if (!Engine::ContentFlags::IsPlaying()) return getter();
  if (!slot) slot = getter();
  return *slot;
}

template <class T>
T& GetOrAddComponent(Engine::SceneObject& go) {
  return go.GetOrAddComponent<T>();
}

}  // namespace Lumora::ObjectExtensions

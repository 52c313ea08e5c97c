#pragma once
// Destruction of scene objects and components. Destroy waits for the end of the frame (or a
// delay in game time); DestroyImmediate acts at once. Either way the memory stays until the
// frame's end, so a component may destroy itself or its object inside its own callback.
//
// Order: OnDisable on every enabled component of the object and its descendants, then OnDestroy
// on every component that had OnCreate; both walks go parent first, components in the order
// they were added. Handles to all of them test false once the walks are done.

#include "engine/base/object.h"

namespace Engine {

// Destroys a scene object (with its children) or a component at the end of the frame in which
// `delay` seconds of game time have run out. A null or dead object is ignored. A transform
// cannot be destroyed apart from its object: that throws std::invalid_argument, as does an
// object that is neither a scene object nor a component.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);

template <class T>
void Destroy(const Ref<T>& object, float delay = 0) {
  Destroy(static_cast<Object*>(object.Get()), delay);
}
template <class T>
void DestroyImmediate(const Ref<T>& object) {
  DestroyImmediate(static_cast<Object*>(object.Get()));
}

}  // namespace Engine

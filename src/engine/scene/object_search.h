#pragma once
// Searches over every loaded scene: components of a type or interface, in hierarchy order
// (scenes in load order, then the scene of kept objects; roots in order; depth first).

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

// Root objects of every loaded scene, in the order described above.
std::vector<SceneObject*> AllRootObjects();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (SceneObject* root : AllRootObjects())
    root->VisitInChildren(includeInactive, &SceneSearch::All<T>, &found);
  return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  for (SceneObject* root : AllRootObjects()) {
    root->VisitInChildren(includeInactive, &SceneSearch::First<T>, &found);
    if (found) break;
  }
  return found;
}

}  // namespace Engine

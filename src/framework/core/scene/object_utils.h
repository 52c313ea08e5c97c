#pragma once
// Searches for components in the active scene, inactive objects included, for code that needs
// an instance before anything registered it (singletons, marker objects).

#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Lumora::ObjectUtils {

// Root by root in the scene's order, each root's subtree depth first.
template <class T>
std::vector<T*> GetSceneObjectsOfType() {
  std::vector<T*> found;
  Engine::Scene* scene = Engine::SceneManager::ActiveScene();
  if (!scene) return found;
  for (Engine::SceneObject* root : scene->RootObjects())
    for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
  return found;
}

template <class T>
T* GetSceneObjectOfType() {
  Engine::Scene* scene = Engine::SceneManager::ActiveScene();
  if (!scene) return nullptr;
  for (Engine::SceneObject* root : scene->RootObjects())
    if (T* t = root->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

}  // namespace Lumora::ObjectUtils

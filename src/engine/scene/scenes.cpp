#include "engine/scene/scenes.h"

#include "engine/scene/object_search.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

std::vector<SceneObject*> AllRootObjects() {
  std::vector<SceneObject*> roots;
  for (Scene* scene : SceneInternals::AllScenes())
    for (SceneObject* root : scene->RootObjects()) roots.push_back(root);
  return roots;
}

void SceneInternals::ClearAll() {
  SceneState& s = State();
  s.loadingDepth = 0;
  s.loadingHeld.clear();
  // Callbacks of dying objects may make new ones; a few rounds catch those.
  for (int round = 0; round < 8 && !s.objects.empty(); ++round) {
    for (Scene* scene : AllScenes()) {
      std::vector<Transform*> roots = scene->roots_;
      for (Transform* root : roots)
        if (root->Owner().Alive()) DestroyObjectNow(root->Owner());
    }
  }
  ReleaseDestroyed();
  for (Scene* scene : AllScenes()) scene->MarkDestroyed();
  s = SceneState{};
}

namespace Scenes {

void ResetAll() {
  SceneInternals::ClearAll();
  Time::Reset();
}

}  // namespace Scenes

}  // namespace Engine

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
namespace {

std::vector<std::function<void()>>& ResetHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

}  // namespace

void ResetAll() {
  SceneInternals::ClearAll();
  Time::Reset();
  // By index: a handler may add another, which then runs too.
  for (std::size_t i = 0; i < ResetHandlers().size(); ++i) ResetHandlers()[i]();
}

void AddResetHandler(std::function<void()> handler) {
  ResetHandlers().push_back(std::move(handler));
}

}  // namespace Scenes

}  // namespace Engine

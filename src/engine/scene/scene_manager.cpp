/*
 * Keeps the loaded scenes and the active one in the shared SceneState, and runs loading, unloading
 * and moves between scenes. A load copies its builder from the build list, fills a new scene
 * inside a loading scope, then settles the active scene and raises SceneLoaded. Unloading goes
 * through RemoveScene, which destroys the objects and parks the scene in deadScenes. The scene of
 * kept objects sits outside the loaded list, which is why single loads pass it by.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/scene/scene_internals.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace Engine {

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> roots;
  for (Transform* t : roots_)
    if (t->Owner().Alive()) roots.push_back(&t->Owner());
  return roots;
}

std::vector<Scene*> SceneInternals::AllScenes() {
  SceneState& s = State();
  std::vector<Scene*> all;
  for (const auto& scene : s.scenes) all.push_back(scene.get());
  if (s.persistent) all.push_back(s.persistent.get());
  return all;
}

namespace {

SceneState& S() { return SceneInternals::State(); }

Scene& NewScene(std::string name, int buildIndex) {
  S().scenes.push_back(SceneInternals::MakeScene(std::move(name), buildIndex));
  return *S().scenes.back();
}

// The new value is stored before the event, so handlers that ask ActiveScene() already get it.
// Setting the same scene again raises nothing.
void ChangeActive(Scene* scene) {
  Scene* old = S().active;
  if (old == scene) return;
  S().active = scene;
  S().activeSceneChanged.Invoke(old, scene);
}

}  // namespace

std::unique_ptr<Scene> SceneInternals::MakeScene(std::string name, int buildIndex) {
  std::unique_ptr<Scene> scene(new Scene());
  scene->SetName(std::move(name));
  scene->buildIndex_ = buildIndex;
  return scene;
}

Scene& SceneInternals::ActiveOrDefault() {
  if (!State().active) SceneManager::CreateScene("Untitled");
  return *State().active;
}

void SceneInternals::RemoveScene(Scene& scene, bool notify) {
  // OnDestroy may make objects in the dying scene; keep clearing until none is left.
  for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
    // A copy, as destroying a root can change roots_ during the loop. The limit of eight rounds
    // stops an OnDestroy that makes new objects each time from looping forever.
    std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots)
      if (root->Owner().Alive()) DestroyObjectNow(root->Owner());
  }
  scene.loaded_ = false;
  // Handlers run while the scene is still alive and listed, but IsLoaded() is already false, so
  // calling UnloadScene on it again from a handler throws.
  if (notify) State().sceneUnloaded.Invoke(scene);
  scene.MarkDestroyed();
  auto& scenes = State().scenes;
  for (auto it = scenes.begin(); it != scenes.end(); ++it) {
    if (it->get() != &scene) continue;
    State().deadScenes.push_back(std::move(*it));
    scenes.erase(it);
    break;
  }
  // Comes after the erase, so front() is a scene that remains. The old pointer given to handlers
  // still points at an object held in deadScenes.
  if (State().active == &scene) ChangeActive(scenes.empty() ? nullptr : scenes.front().get());
}

namespace SceneManager {

int AddScene(std::string name, SceneBuilder builder) {
  if (BuildIndexOf(name) >= 0)
    throw std::invalid_argument("a scene named '" + name + "' is already in the build list");
  S().build.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(S().build.size()) - 1;
}

int SceneCountInBuild() { return static_cast<int>(S().build.size()); }

int BuildIndexOf(std::string_view name) {
  for (std::size_t i = 0; i < S().build.size(); ++i)
    if (S().build[i].name == name) return static_cast<int>(i);
  return -1;
}

Scene& LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0)
    throw std::invalid_argument("no scene named '" + std::string(name) + "' in the build list");
  return LoadScene(index, mode);
}

Scene& LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuild())
    throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
  if (mode == LoadSceneMode::Single) {
    // Pointers are copied first because RemoveScene erases from the list. With A active and B
    // loaded after it, ActiveSceneChanged goes from A to B, B to null, then null to the new scene.
    std::vector<Scene*> loaded;
    for (const auto& scene : S().scenes) loaded.push_back(scene.get());
    for (Scene* scene : loaded) SceneInternals::RemoveScene(*scene, true);
  }
  // Copied, since a builder that calls AddScene may make the build list reallocate while it runs.
  SceneBuilder builder = S().build[static_cast<std::size_t>(buildIndex)].builder;
  Scene& scene = NewScene(S().build[static_cast<std::size_t>(buildIndex)].name, buildIndex);
  {
    // The scope ends with this block, before the events below; widening it would raise SceneLoaded
    // with the life moments still held back.
    LoadingScope scope;
    try {
      if (builder) builder(scene);
    } catch (...) {
      // Still inside the scope, so the half-built objects never hear a life moment.
      SceneInternals::RemoveScene(scene, false);
      throw;
    }
  }
  if (mode == LoadSceneMode::Single || !S().active) ChangeActive(&scene);
  S().sceneLoaded.Invoke(scene, mode);
  return scene;
}

Scene& CreateScene(std::string name) {
  Scene& scene = NewScene(std::move(name), -1);
  if (!S().active) ChangeActive(&scene);
  return scene;
}

void UnloadScene(Scene& scene) {
  if (!scene.IsLoaded() || scene.IsPersistent())
    throw std::invalid_argument("UnloadScene needs a loaded scene other than the kept objects'");
  SceneInternals::RemoveScene(scene, true);
}

Scene* ActiveScene() { return S().active; }

void SetActiveScene(Scene& scene) {
  if (!scene.IsLoaded() || scene.IsPersistent())
    throw std::invalid_argument("only a loaded scene can be the active one");
  ChangeActive(&scene);
}

int SceneCount() { return static_cast<int>(S().scenes.size()); }

Scene& GetSceneAt(int index) {
  if (index < 0 || index >= SceneCount()) throw std::out_of_range("scene index out of range");
  return *S().scenes[static_cast<std::size_t>(index)];
}

Scene* GetSceneByName(std::string_view name) {
  for (const auto& scene : S().scenes)
    if (scene->Name() == name) return scene.get();
  return nullptr;
}

Scene* GetSceneByBuildIndex(int buildIndex) {
  // Scenes made at run time carry -1, so without the second test a query for -1 would return one
  // of them.
  for (const auto& scene : S().scenes)
    if (scene->BuildIndex() == buildIndex && buildIndex >= 0) return scene.get();
  return nullptr;
}

Scene& PersistentScene() {
  auto& persistent = S().persistent;
  if (!persistent) {
    persistent = SceneInternals::MakeScene("DontDestroyOnLoad", -1);
    SceneInternals::MarkPersistent(*persistent);
  }
  return *persistent;
}

void DontDestroyOnLoad(SceneObject& object) {
  SceneObject& root = object.GetTransform().root().Owner();
  root.SetFlags(root.Flags() | static_cast<unsigned>(ObjectFlags::DontDestroyOnLoad));
  Scene& kept = PersistentScene();
  if (&root.GetScene() != &kept) SceneInternals::MoveRoot(root, kept);
}

void MoveObjectToScene(SceneObject& object, Scene& scene) {
  if (object.GetTransform().parent())
    throw std::invalid_argument("only a root object moves to another scene");
  if (!scene.IsLoaded()) throw std::invalid_argument("the target scene is not loaded");
  // Skipped for the same scene, where MoveRoot would put the root last and change the hierarchy
  // order.
  if (&object.GetScene() != &scene) SceneInternals::MoveRoot(object, scene);
}

Event<Scene&, LoadSceneMode>& SceneLoaded() { return S().sceneLoaded; }
Event<Scene&>& SceneUnloaded() { return S().sceneUnloaded; }
Event<Scene*, Scene*>& ActiveSceneChanged() { return S().activeSceneChanged; }

}  // namespace SceneManager

void SceneInternals::MarkPersistent(Scene& scene) { scene.persistent_ = true; }

void SceneInternals::MoveRoot(SceneObject& root, Scene& scene) {
  // The old list is reached through scene_, so this comes before SetScene. The object must have no
  // parent, and it joins the new scene as its last root.
  auto& roots = root.scene_->roots_;
  std::erase(roots, root.transform_);
  scene.roots_.push_back(root.transform_);
  SetScene(root, scene);
}

}  // namespace Engine

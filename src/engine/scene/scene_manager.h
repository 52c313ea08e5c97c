#pragma once
// Loads and unloads scenes by name or build index. Content comes from a builder function that
// the content loader registers for each scene name; a load runs it inside a loading scope, so
// life moments start once the whole scene is built.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Engine {

class Scene;
class SceneObject;

enum class LoadSceneMode {
  Single,    // unload every loaded scene first (objects kept across loads stay)
  Additive,  // keep the loaded scenes; the active scene stays the active one
};

using SceneBuilder = std::function<void(Scene& scene)>;

namespace SceneManager {

// Adds a scene to the build list under the next build index, which it returns. Throws
// std::invalid_argument when the name is taken.
int AddScene(std::string name, SceneBuilder builder);
int SceneCountInBuild();
// The build index of a scene name, -1 when it is not in the build list.
int BuildIndexOf(std::string_view name);

// Loads at once and returns the new scene. Throws std::invalid_argument for a name or index that
// is not in the build list. If the builder throws, the half-built scene is unloaded again and
// the exception goes on to the caller.
Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
// An empty scene made at run time, loaded additively.
Scene& CreateScene(std::string name);
// Destroys the scene's objects (their OnDisable and OnDestroy run now) and forgets the scene.
// When it was the active scene, the first loaded scene left becomes the active one.
void UnloadScene(Scene& scene);

// Null only while no scene is loaded.
Scene* ActiveScene();
// Throws std::invalid_argument for a scene that is not loaded or holds the kept objects.
void SetActiveScene(Scene& scene);
// Loaded scenes in load order, without the scene of kept objects.
int SceneCount();
Scene& GetSceneAt(int index);
Scene* GetSceneByName(std::string_view name);
Scene* GetSceneByBuildIndex(int buildIndex);

// Moves the object's root to the scene that survives single loads, and flags it.
void DontDestroyOnLoad(SceneObject& object);
// Moves a root object, with its children, to another loaded scene.
void MoveObjectToScene(SceneObject& object, Scene& scene);
// The scene of kept objects (made on first use).
Scene& PersistentScene();

// Raised after a scene is built and its objects are enabled; after a scene's objects are
// destroyed; and when the active scene changes (the old one may be null).
Event<Scene&, LoadSceneMode>& SceneLoaded();
Event<Scene&>& SceneUnloaded();
Event<Scene*, Scene*>& ActiveSceneChanged();

}  // namespace SceneManager

}  // namespace Engine

#pragma once
// Scene-wide switches: loading scopes, which hold back life moments while a scene or an instance
// is being built, and the reset that puts every global of the scene module back to its start.

#include <functional>

namespace Engine {

// While a scope is open, components that are added (or whose activation changes) get no life
// moments. When the outermost scope closes, the components added meanwhile get OnLoaded, in the
// order they were added, and then every held-back component gets OnCreate and OnEnable as its
// state asks. Scene loads open one around the scene's builder.
class LoadingScope {
 public:
  LoadingScope();
  ~LoadingScope();
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;
};

namespace Scenes {

// Destroys every object of every scene (their OnDisable and OnDestroy run), frees them, forgets
// the scenes, the build list, the hooks and the events' subscribers, and resets Time.
void ResetAll();
// Adds a handler that every later ResetAll runs once the scenes are gone, so that a module's own
// globals go back to their start with the scenes. Handlers stay for the whole process and run in
// the order they were added.
void AddResetHandler(std::function<void()> handler);

}  // namespace Scenes

}  // namespace Engine

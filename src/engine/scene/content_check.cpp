#include "engine/scene/content_check.h"

#include "engine/scene/content_errors.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Engine::ContentCheck {

std::vector<std::string> Run() {
  Resources::Unload();
  Resources::LoadAllValues("data");
  std::vector<std::string> scenes = ContentScenes::BuildList();
  {
    // Built inside one loading scope and unloaded before it closes, so nothing runs.
    LoadingScope scope;
    Scene& scratch = SceneManager::CreateScene("content check");
    Scene* active = SceneManager::ActiveScene();
    SceneManager::SetActiveScene(scratch);
    for (const Value& value : Resources::LoadAllValues("templates"))
      if (auto* t = value.As<Template*>()) Instantiate(*t);
    for (const std::string& name : scenes) ContentScenes::Build(name, scratch);
    if (active && active != &scratch) SceneManager::SetActiveScene(*active);
    SceneManager::UnloadScene(scratch);
  }
  return ContentErrors::Lines();
}

}  // namespace Engine::ContentCheck

/*
 * Exposes a scene load by name to reflection; no mode is passed, so the default, Single, applies.
 */
#include "engine/scene/scene_switch.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

void SceneSwitch::Load(std::string sceneName) { SceneManager::LoadScene(sceneName); }

void SceneSwitch::Describe(TypeBuilder<SceneSwitch>& type) {
  type.Name("Engine.SceneSwitch").Base<Component>().Method("Load", &SceneSwitch::Load);
}

}  // namespace Engine

/*
 * Makes the routine host's object outlast scene loads, once per instance, after the base hook that
 * overrides are to call first.
 */
#include "framework/core/runtime/singleton_mono.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"

namespace Lumora {

void SingletonRoutineRunner::OnNewSingletonInstance() {
  SingletonMono::OnNewSingletonInstance();
  Engine::SceneManager::DontDestroyOnLoad(Owner());
}

void SingletonRoutineRunner::Describe(Engine::TypeBuilder<SingletonRoutineRunner>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

}  // namespace Lumora

#include "framework/core/runtime/component_extension.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"

namespace Lumora::ComponentExtension {
namespace {

Engine::Routine Delayed(std::function<void()> action, float delay, bool ignoreTimeScale) {
  if (ignoreTimeScale)
    co_await Engine::WaitRealSeconds{delay};
  else
    co_await Engine::WaitSeconds{delay};
  if (action) action();
}

}  // namespace

void DelayAction(Engine::Component& mono, std::function<void()> action, float delay,
                 bool ignoreTimeScale) {
  Engine::StartRoutine(mono, Delayed(std::move(action), delay, ignoreTimeScale));
}

void ChangeLayerRecursively(Engine::SceneObject& obj, int newLayer) {
  obj.SetLayer(newLayer);
  Engine::Transform& t = obj.GetTransform();
  for (int i = 0; i < t.childCount(); ++i) ChangeLayerRecursively(t.GetChild(i).Owner(), newLayer);
}

}  // namespace Lumora::ComponentExtension

namespace Lumora::Initialization {

void OnBeforeSceneLoadRuntimeMethod() {}
void OnAfterSceneLoadRuntimeMethod() {}

}  // namespace Lumora::Initialization

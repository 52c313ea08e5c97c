#pragma once
// Delayed calls on a component's routine, and a layer change over a whole subtree. A static
// class: its calls read as extensions of components and objects.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Lumora::ComponentExtension {

// Calls action after delay seconds (real time when ignoreTimeScale). The routine belongs to
// mono: deactivating or destroying its object first drops the call without a message.
void DelayAction(Engine::Component& mono, std::function<void()> action, float delay,
                 bool ignoreTimeScale = false);
// Depth first, in child order.
void ChangeLayerRecursively(Engine::SceneObject& obj, int newLayer);

}  // namespace Lumora::ComponentExtension

namespace Lumora::Initialization {

// Hooks that the app runs right before and right after it loads the first scene; neither has
// work yet.
void OnBeforeSceneLoadRuntimeMethod();
void OnAfterSceneLoadRuntimeMethod();

}  // namespace Lumora::Initialization

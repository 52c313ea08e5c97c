#pragma once
// Scene-object helpers of the widgets: clearing a container before it is filled again.

namespace Engine {
class SceneObject;
}

namespace Lumora::SceneObjectExtension {

// Destroys every child at once, from the last to the first.
void DestroyAllChildren(Engine::SceneObject& object);

}  // namespace Lumora::SceneObjectExtension

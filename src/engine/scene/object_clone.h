#pragma once
// Cloning a live object and its subtree through reflection. Only the scene module's .cpp files
// include this; others call Instantiate (instantiate.h).

namespace Engine {

class SceneObject;
class Transform;

namespace ObjectClone {

// The copy is made under `parent` (with the source's local placement), else as a root of the
// active scene. Members marked "Transient" are not copied.
SceneObject& Clone(const SceneObject& source, Transform* parent);

}  // namespace ObjectClone

}  // namespace Engine

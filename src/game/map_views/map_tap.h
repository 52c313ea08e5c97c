#pragma once
// A tap on the map: the primary pointer (the mouse's first button or a first finger) went down
// this frame over the world, and the ray from the camera through it hit a collider. Balloons and
// the investor ask this every frame.

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class CameraComponent;
}

namespace Mirou::MapTap {

// The collider that this frame's press hit, of unlimited length against the default layers;
// null without a press, without a camera, or when an interface element covers the spot, so that
// a press on a button or an open popup never reaches the map behind it.
Engine::Collider* PressedCollider(const Engine::CameraComponent* camera);

// The component of type T on the object of the collider that this frame's press hit.
template <class T>
T* Pressed(const Engine::CameraComponent* camera) {
  Engine::Collider* collider = PressedCollider(camera);
  return collider ? collider->Owner().GetComponent<T>() : nullptr;
}

}  // namespace Mirou::MapTap

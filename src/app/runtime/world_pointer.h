#pragma once
// What a pointer touches in the world rather than on the interface: a ray from the main camera
// through the screen point, against the 3D colliders first and then the 2D ones.
#include "engine/input/raycaster.h"

namespace Mirou::Runtime {

// Fills `hit` with the nearest collider's object under the point; false when there is none or
// no main camera.
bool WorldPointerHit(Engine::Vector2 screenPosition, Engine::PointerHit& hit);

}  // namespace Mirou::Runtime

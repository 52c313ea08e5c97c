/*
 * Turns this frame's press into the collider under it, testing the interface before casting a ray
 * into the world.
 */
#include "game/map_views/map_tap.h"

#include "engine/graphics/camera_component.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/raycaster.h"
#include "engine/physics/physics.h"

namespace Mirou::MapTap {

Engine::Collider* PressedCollider(const Engine::CameraComponent* camera) {
  Engine::Vector2 at;
  if (!camera || !Engine::Input::GetPrimaryPressDown(at)) return nullptr;
  const Engine::PointerHit top = Engine::EventSystem::Current().RaycastTop(at);
  // Only a hit from a raycaster with a priority above 0 blocks the tap; one at 0 or below lets it
  // through.
  if (top.object && top.source && top.source->Priority() > 0) return nullptr;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(at.x, at.y, 0)), hit))
    return nullptr;
  return hit.collider.Get();
}

}  // namespace Mirou::MapTap

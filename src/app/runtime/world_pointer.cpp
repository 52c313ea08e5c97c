/*
 * Finds the world object under a screen point; Session hands this function to the event system as
 * its world raycast. `hit` is written only on success.
 */
#include "app/runtime/world_pointer.h"

#include "engine/graphics/camera_component.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scene_object.h"

namespace Mirou::Runtime {

bool WorldPointerHit(Engine::Vector2 screenPosition, Engine::PointerHit& hit) {
  Engine::CameraComponent* camera = Engine::CameraComponent::Main();
  if (!camera) return false;
  const Engine::Vector3 screen(screenPosition.x, screenPosition.y, 0.0f);
  Engine::RaycastHit hit3d;
  if (Engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit3d) && hit3d.collider) {
    hit.object = &hit3d.collider->Owner();
    hit.distance = hit3d.distance;
    hit.worldPosition = hit3d.point;
    hit.worldNormal = hit3d.normal;
    return true;
  }
  // Reached only when the ray met no 3D collider, so a 3D hit wins over a 2D one, whichever is
  // nearer.
  const Engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  if (Engine::Collider2D* collider = Engine::Physics2D::OverlapPoint({world.x, world.y})) {
    // distance and worldNormal keep what the caller put there.
    hit.object = &collider->Owner();
    hit.worldPosition = world;
    return true;
  }
  return false;
}

}  // namespace Mirou::Runtime

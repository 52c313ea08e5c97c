#include "framework/core/scene/object_bounds.h"

namespace Lumora::ObjectUtils {

Engine::Bounds DefaultBounds(Engine::Component& c) {
  if (auto* collider = dynamic_cast<Engine::Collider*>(&c)) return collider->bounds();
  if (auto* collider2d = dynamic_cast<Engine::Collider2D*>(&c)) return collider2d->bounds();
  if (auto* renderer = dynamic_cast<Engine::RendererComponent*>(&c)) return renderer->bounds();
  return {};
}

bool CountsForBounds(Engine::Component& c, bool includeInactive) {
  // Every component carries its own enabled flag here, scripts included.
  return includeInactive || c.Enabled();
}

Engine::Bounds GetRendererBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::RendererComponent>(go, includeInactive);
}
Engine::Bounds GetColliderBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::Collider>(go, includeInactive);
}
Engine::Bounds GetCollider2DBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::Collider2D>(go, includeInactive);
}

Engine::SceneObject* GetSceneObject(Engine::Object* obj) {
  if (auto* go = dynamic_cast<Engine::SceneObject*>(obj)) return go;
  if (auto* c = dynamic_cast<Engine::Component*>(obj)) return &c->Owner();
  return nullptr;
}

void CopyRigidbody(const Engine::Rigidbody& from, Engine::Rigidbody& to) {
  to.SetMass(from.mass());
  to.SetDrag(from.drag());
  to.SetAngularDrag(from.angularDrag());
  to.SetConstraints(from.constraints());
  to.SetFreezeRotation(from.freezeRotation());
  to.SetUseGravity(from.useGravity());
  to.SetIsKinematic(from.isKinematic());
  to.SetCollisionDetectionMode(from.collisionDetectionMode());
}

}  // namespace Lumora::ObjectUtils

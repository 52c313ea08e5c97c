/*
 * Forwards each physics callback to its matching public event through one helper, which adds the
 * transform of the detector's own object. Nothing is stored between callbacks, so a notice that
 * arrives while its event has no listener is dropped, not queued. Describe registers the events
 * under string names, which do not follow when a member is renamed.
 */
#include "framework/core/scene/collision_detector.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Lumora {
namespace {

// The trigger handlers let A be deduced as a plain pointer. The collision handlers must spell out
// the reference type, because deduction would drop it and copy the collision for each notice.
template <class E, class A>
void Relay(E& event, A argument, Engine::Transform& own) {
  if (!event.Empty()) event.Invoke(argument, own);
}

}  // namespace

void CollisionDetector::OnCollisionEnter(const Engine::Collision& collision) {
  Relay<CollisionEvent, const Engine::Collision&>(CollisionEnterCallback, collision,
                                                  GetTransform());
}

void CollisionDetector::OnCollisionStay(const Engine::Collision& collision) {
  Relay<CollisionEvent, const Engine::Collision&>(CollisionStayCallback, collision, GetTransform());
}

void CollisionDetector::OnCollisionExit(const Engine::Collision& collision) {
  Relay<CollisionEvent, const Engine::Collision&>(CollisionExitCallback, collision, GetTransform());
}

void CollisionDetector::OnTriggerEnter(Engine::Collider* other) {
  Relay(TriggerEnterCallback, other, GetTransform());
}

void CollisionDetector::OnTriggerStay(Engine::Collider* other) {
  Relay(TriggerStayCallback, other, GetTransform());
}

void CollisionDetector::OnTriggerExit(Engine::Collider* other) {
  Relay(TriggerExitCallback, other, GetTransform());
}

void CollisionDetector::Describe(Engine::TypeBuilder<CollisionDetector>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Event("CollisionEnterCallback", &CollisionDetector::CollisionEnterCallback)
      .Event("CollisionStayCallback", &CollisionDetector::CollisionStayCallback)
      .Event("CollisionExitCallback", &CollisionDetector::CollisionExitCallback)
      .Event("TriggerEnterCallback", &CollisionDetector::TriggerEnterCallback)
      .Event("TriggerStayCallback", &CollisionDetector::TriggerStayCallback)
      .Event("TriggerExitCallback", &CollisionDetector::TriggerExitCallback);
}

}  // namespace Lumora

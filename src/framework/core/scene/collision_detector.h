#pragma once
// Relays the physics notices of its own object as events, so that other objects can hear of
// contacts and trigger overlaps without a component of their own on it. Each event also passes
// the detector's own transform.

#include "engine/base/event.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

class CollisionDetector : public Engine::Component,
                          public Engine::CollisionHandler,
                          public Engine::TriggerHandler {
 public:
  using CollisionEvent = Engine::Event<const Engine::Collision&, Engine::Transform&>;
  // The other collider; null only at an exit whose collider was destroyed.
  using TriggerEvent = Engine::Event<Engine::Collider*, Engine::Transform&>;

  CollisionEvent CollisionEnterCallback;
  CollisionEvent CollisionStayCallback;
  CollisionEvent CollisionExitCallback;
  TriggerEvent TriggerEnterCallback;
  TriggerEvent TriggerStayCallback;
  TriggerEvent TriggerExitCallback;

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionStay(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  static void Describe(Engine::TypeBuilder<CollisionDetector>& type);
};

}  // namespace Lumora

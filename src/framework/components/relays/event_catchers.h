/*
 * Turns engine callbacks into events that can be wired up in content. Each catcher is a component
 * that also implements the matching handler interface; the engine calls an override, and the
 * override at once invokes the event member of the same moment with the argument it was given. The
 * catchers neither filter nor queue, and hold no state besides their events. Each nests its own
 * event class, which adds just a Describe so that the event has a registered type of its own.
 */
#pragma once
// Relays for content of what the engine tells an object: the pointer entering, pressing,
// clicking, releasing and leaving it, and contacts and trigger volumes beginning, going on (once
// a physics step) and ending, in 3D and in 2D. Each raises its event with the engine's record.

#include "engine/input/event_handlers.h"
#include "engine/input/pointer_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

// Pointer input has one handler interface for each callback, so all five are inherited, whereas
// the physics catchers each get their three callbacks from a single interface.
class EventCatcherPointer : public Engine::Component,
                            public Engine::PointerEnterHandler,
                            public Engine::PointerDownHandler,
                            public Engine::PointerClickHandler,
                            public Engine::PointerUpHandler,
                            public Engine::PointerExitHandler {
 public:
  // Adds no data to OneValueEvent. The subclass exists to carry its own Describe, and all five
  // members below share it.
  class PointerEvent : public Detail::OneValueEvent<Engine::PointerData> {
   public:
    static void Describe(Engine::TypeBuilder<PointerEvent>& type);
  };

  PointerEvent pointerEnter;
  PointerEvent pointerDown;
  PointerEvent pointerClick;
  PointerEvent pointerUp;
  PointerEvent pointerExit;

  void OnPointerEnter(Engine::PointerData& eventData) override { pointerEnter.Invoke(eventData); }
  void OnPointerDown(Engine::PointerData& eventData) override { pointerDown.Invoke(eventData); }
  void OnPointerClick(Engine::PointerData& eventData) override { pointerClick.Invoke(eventData); }
  void OnPointerUp(Engine::PointerData& eventData) override { pointerUp.Invoke(eventData); }
  void OnPointerExit(Engine::PointerData& eventData) override { pointerExit.Invoke(eventData); }

  static void Describe(Engine::TypeBuilder<EventCatcherPointer>& type);
};

// The events say "contact" where the engine's callbacks say "collision", so a listener wired to
// onContactEnter is reached through OnCollisionEnter.
class EventCatcherCollision : public Engine::Component, public Engine::CollisionHandler {
 public:
  class CollisionEvent : public Detail::OneValueEvent<Engine::Collision> {
   public:
    static void Describe(Engine::TypeBuilder<CollisionEvent>& type);
  };

  CollisionEvent onContactEnter;
  CollisionEvent onContactStay;
  CollisionEvent onContactExit;

  void OnCollisionEnter(const Engine::Collision& c) override { onContactEnter.Invoke(c); }
  // With a listener wired here, the work is repeated on every physics step for as long as the
  // contact goes on, so it should stay light.
  void OnCollisionStay(const Engine::Collision& c) override { onContactStay.Invoke(c); }
  void OnCollisionExit(const Engine::Collision& c) override { onContactExit.Invoke(c); }

  static void Describe(Engine::TypeBuilder<EventCatcherCollision>& type);
};

// A separate class and not an option of the 3D one, because the 2D callbacks come from another
// interface and carry another record type, Collision2D.
class EventCatcherCollision2D : public Engine::Component, public Engine::CollisionHandler2D {
 public:
  class CollisionEvent2D : public Detail::OneValueEvent<Engine::Collision2D> {
   public:
    static void Describe(Engine::TypeBuilder<CollisionEvent2D>& type);
  };

  CollisionEvent2D onContactEnter2D;
  CollisionEvent2D onContactStay2D;
  CollisionEvent2D onContactExit2D;

  void OnCollisionEnter2D(const Engine::Collision2D& c) override { onContactEnter2D.Invoke(c); }
  void OnCollisionStay2D(const Engine::Collision2D& c) override { onContactStay2D.Invoke(c); }
  void OnCollisionExit2D(const Engine::Collision2D& c) override { onContactExit2D.Invoke(c); }

  static void Describe(Engine::TypeBuilder<EventCatcherCollision2D>& type);
};

// The other collider travels with each event; it is none at an exit whose collider is gone.
class EventCatcherTrigger : public Engine::Component, public Engine::TriggerHandler {
 public:
  // The value is a pointer to the other collider, not a full contact record as in the collision
  // catchers, so listeners get no contact details.
  class TriggerEvent : public Detail::OneValueEvent<Engine::Collider*> {
   public:
    static void Describe(Engine::TypeBuilder<TriggerEvent>& type);
  };

  TriggerEvent onVolumeEnter;
  TriggerEvent onVolumeStay;
  TriggerEvent onVolumeExit;

  void OnTriggerEnter(Engine::Collider* other) override { onVolumeEnter.Invoke(other); }
  void OnTriggerStay(Engine::Collider* other) override { onVolumeStay.Invoke(other); }
  // The pointer is passed on unchecked, so the event is raised even when there is no collider.
  // Listeners on exit must test it before use.
  void OnTriggerExit(Engine::Collider* other) override { onVolumeExit.Invoke(other); }

  static void Describe(Engine::TypeBuilder<EventCatcherTrigger>& type);
};

// Follows the 3D trigger catcher with Collider2D in place of Collider.
class EventCatcherTrigger2D : public Engine::Component, public Engine::TriggerHandler2D {
 public:
  class TriggerEvent2D : public Detail::OneValueEvent<Engine::Collider2D*> {
   public:
    static void Describe(Engine::TypeBuilder<TriggerEvent2D>& type);
  };

  TriggerEvent2D onVolumeEnter2D;
  TriggerEvent2D onVolumeStay2D;
  TriggerEvent2D onVolumeExit2D;

  void OnTriggerEnter2D(Engine::Collider2D* other) override { onVolumeEnter2D.Invoke(other); }
  void OnTriggerStay2D(Engine::Collider2D* other) override { onVolumeStay2D.Invoke(other); }
  // Forwards the pointer as it comes, without a null test, like the 3D version.
  void OnTriggerExit2D(Engine::Collider2D* other) override { onVolumeExit2D.Invoke(other); }

  static void Describe(Engine::TypeBuilder<EventCatcherTrigger2D>& type);
};

}  // namespace Lumora

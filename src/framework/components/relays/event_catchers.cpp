/*
 * Supplies the reflection descriptions for the pointer, collision and trigger relays and for the
 * event type nested in each. A macro writes the five event descriptions, which differ in name
 * alone, and each catcher then lists its events as fields. The forwarding itself is inline in the
 * header, so nothing here runs when an event is raised.
 */
#include "framework/components/relays/event_catchers.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

// Content reads each event as the call list it is.
#define LUMORA_CATCHER_EVENT(OUTER, EVENT)                                                     \
  void OUTER::EVENT::Describe(Engine::TypeBuilder<EVENT>& type) {                              \
    type.Name("Lumora." #OUTER "." #EVENT).Base<Engine::PersistentCallList>().Constructor<>(); \
  }
// The macro turns its arguments into text: EventCatcherPointer and PointerEvent give the name
// "Lumora.EventCatcherPointer.PointerEvent". Renaming either class therefore changes the
// registered name as well.
LUMORA_CATCHER_EVENT(EventCatcherPointer, PointerEvent)
LUMORA_CATCHER_EVENT(EventCatcherCollision, CollisionEvent)
LUMORA_CATCHER_EVENT(EventCatcherCollision2D, CollisionEvent2D)
LUMORA_CATCHER_EVENT(EventCatcherTrigger, TriggerEvent)
LUMORA_CATCHER_EVENT(EventCatcherTrigger2D, TriggerEvent2D)
#undef LUMORA_CATCHER_EVENT

void EventCatcherPointer::Describe(Engine::TypeBuilder<EventCatcherPointer>& type) {
  // The base given is Component; the five pointer handler interfaces are C++ bases that are not
  // described.
  type.Name("Lumora.EventCatcherPointer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("pointerEnter", &EventCatcherPointer::pointerEnter)
      .Field("pointerDown", &EventCatcherPointer::pointerDown)
      .Field("pointerClick", &EventCatcherPointer::pointerClick)
      .Field("pointerUp", &EventCatcherPointer::pointerUp)
      .Field("pointerExit", &EventCatcherPointer::pointerExit);
}

void EventCatcherCollision::Describe(Engine::TypeBuilder<EventCatcherCollision>& type) {
  // Field names are written out by hand, so renaming a member does not rename its field.
  type.Name("Lumora.EventCatcherCollision")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onContactEnter", &EventCatcherCollision::onContactEnter)
      .Field("onContactStay", &EventCatcherCollision::onContactStay)
      .Field("onContactExit", &EventCatcherCollision::onContactExit);
}

void EventCatcherCollision2D::Describe(Engine::TypeBuilder<EventCatcherCollision2D>& type) {
  type.Name("Lumora.EventCatcherCollision2D")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onContactEnter2D", &EventCatcherCollision2D::onContactEnter2D)
      .Field("onContactStay2D", &EventCatcherCollision2D::onContactStay2D)
      .Field("onContactExit2D", &EventCatcherCollision2D::onContactExit2D);
}

void EventCatcherTrigger::Describe(Engine::TypeBuilder<EventCatcherTrigger>& type) {
  type.Name("Lumora.EventCatcherTrigger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onVolumeEnter", &EventCatcherTrigger::onVolumeEnter)
      .Field("onVolumeStay", &EventCatcherTrigger::onVolumeStay)
      .Field("onVolumeExit", &EventCatcherTrigger::onVolumeExit);
}

void EventCatcherTrigger2D::Describe(Engine::TypeBuilder<EventCatcherTrigger2D>& type) {
  // The 2D suffix is part of each field name, which keeps these distinct from the 3D catcher's
  // fields.
  type.Name("Lumora.EventCatcherTrigger2D")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onVolumeEnter2D", &EventCatcherTrigger2D::onVolumeEnter2D)
      .Field("onVolumeStay2D", &EventCatcherTrigger2D::onVolumeStay2D)
      .Field("onVolumeExit2D", &EventCatcherTrigger2D::onVolumeExit2D);
}

}  // namespace Lumora

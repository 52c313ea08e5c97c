/*
 * Reads a time scale from an object's components by reflection: it resolves the type and the
 * member by name, takes the value from the first live component that fits, and yields 1 when a
 * step finds nothing.
 */
#include "framework/movement/movers/tween_speed.h"

#include <typeinfo>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Lumora::TweenSpeed {

float GetTweenSpeed(const Engine::Object* obj) {
  const Engine::SceneObject* object = dynamic_cast<const Engine::SceneObject*>(obj);
  if (auto* component = dynamic_cast<const Engine::Component*>(obj)) object = &component->Owner();
  const Engine::Type* speedup = Engine::TypeRegistry::Instance().Find("Lumora.TweenSpeedup");
  if (!object || !speedup) return 1;
  const Engine::Member* timeScale = speedup->FindMember("TimeScale");
  if (!timeScale) return 1;
  for (const auto& c : object->Components()) {
    if (!c->Alive()) continue;
    const Engine::Type* type = Engine::TypeRegistry::Instance().Find(typeid(*c));
    // A component of a derived type counts too; later matches are ignored, not multiplied in.
    if (type && speedup->IsAssignableFrom(type))
      return timeScale->Get(Engine::Value::From(static_cast<Engine::Object*>(c.get()))).As<float>();
  }
  return 1;
}

}  // namespace Lumora::TweenSpeed

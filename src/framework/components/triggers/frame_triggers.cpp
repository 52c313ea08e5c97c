/*
 * Holds two components driven by Updater and one driven by its callers. The frame-driven ones
 * register in OnEnable, unregister in OnDisable with the same arguments, and work in DoUpdate from
 * state kept between calls: a dirty flag or the last two distances. The enum trigger instead
 * stores a number and, when Trigger runs, sends it to onEnum and then works through its entries.
 */
#include "framework/components/triggers/frame_triggers.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene_object.h"

namespace Lumora {

void DirtyTrigger::DoUpdate(float, UpdateType updateType, bool) {
  if (updateType == UpdateType::Normal) {
    if (_dirty) onUpdateDirty.Invoke();
  } else if (updateType == UpdateType::Late) {
    if (_dirty) onLateUpdateDirty.Invoke();
    // Cleared after the late event: a mark made in onUpdateDirty still reaches the late pass,
    // while one made in onLateUpdateDirty is wiped here.
    _dirty = false;
  }
}

void DirtyTrigger::OnEnable() {
  Updater::Register(this, UpdateType::Normal, false);
  Updater::Register(this, UpdateType::Late, false);
}

// The flag is left as it is, so a mark made while disabled is reported after the next enable.
void DirtyTrigger::OnDisable() {
  Updater::Unregister(this, UpdateType::Normal, false);
  Updater::Unregister(this, UpdateType::Late, false);
}

void DirtyTrigger::Describe(Engine::TypeBuilder<DirtyTrigger>& type) {
  type.Name("Lumora.DirtyTrigger")
      .Base<Engine::Component>()
      .Interface<IUpdatee>()
      .Constructor<>()
      .Field("onUpdateDirty", &DirtyTrigger::onUpdateDirty)
      .Field("onLateUpdateDirty", &DirtyTrigger::onLateUpdateDirty)
      .Method("SetDirty", &DirtyTrigger::SetDirty)
      .Method("SetDirty_", &DirtyTrigger::SetDirty_);
}

void PositionPassingTrigger::SetReference(Engine::Transform* value) {
  if (reference.Get() == value) return;
  reference = value;
  PrevDistSqr1.reset();
  PrevDistSqr2.reset();
}

void PositionPassingTrigger::DoUpdate(float, UpdateType, bool) {
  Engine::Transform* ref = reference.Get();
  if (!ref || !ref->Alive()) return;
  // Squares keep the order of distances, so the trend can be read without a square root, and the
  // range test uses the squared radius to match.
  const float d = (ref->position() - Owner().GetTransform().position()).sqrMagnitude();
  // Three samples are needed. With radius 2 and squares 4, 1, 4 the last step rises by 3 after a
  // fall of 3, and 4 is within 2 squared, so onPassing is raised one frame after the closest
  // point.
  if (PrevDistSqr1 && PrevDistSqr2) {
    auto sign = [](float x) { return x >= 0 ? 1 : -1; };
    // A reversal of the trend, an unchanged distance counting as rising.
    if (sign(d - *PrevDistSqr1) != sign(*PrevDistSqr1 - *PrevDistSqr2) && d <= radius * radius)
      onPassing.Invoke();
  }
  // The older sample is shifted first, or both would hold d.
  PrevDistSqr2 = PrevDistSqr1;
  PrevDistSqr1 = d;
}

void PositionPassingTrigger::OnEnable() { Updater::Register(this, UpdateType::Normal, false); }
void PositionPassingTrigger::OnDisable() { Updater::Unregister(this, UpdateType::Normal, false); }

void PositionPassingTrigger::OnDrawGizmos() {
  Engine::DebugDraw::GizmoWireSphere(GetTransform().position(), radius);
}

// The Reference property goes through SetReference, so a change made that way clears the history.
void PositionPassingTrigger::Describe(Engine::TypeBuilder<PositionPassingTrigger>& type) {
  type.Name("Lumora.PositionPassingTrigger")
      .Base<Engine::Component>()
      .Interface<IUpdatee>()
      .Constructor<>()
      .Field("reference", &PositionPassingTrigger::reference)
      .Private()
      .Field("radius", &PositionPassingTrigger::radius)
      .Field("onPassing", &PositionPassingTrigger::onPassing)
      .Property("Reference", &PositionPassingTrigger::Reference,
                &PositionPassingTrigger::SetReference);
}

// The value is stored first because Trigger reads it from LastSetValue.
void EnumTrigger::SetEnum_Int(int value) {
  LastSetValue = value;
  Trigger();
}

void EnumTrigger::SetEnum_Object(const Engine::Value& value) {
  SetEnum_Int(value.IsNull() ? 0 : value.As<int>());
}

void EnumTrigger::SetEnum_Enum(const Engine::Value& value) { SetEnum_Object(value); }

// With 2 set and entries for 1, 2 and 3, SetBool writes false, true, false; SetObj writes the obj
// of entry 2 and leaves the other targets alone. LastSetValue is read afresh at each entry, so a
// listener or target that sets a new value changes what the rest of the walk writes.
void EnumTrigger::Trigger() {
  onEnum.Invoke(LastSetValue);
  // An entry's write may call back into this trigger and change the list: walk by index over
  // what is there, each entry a copy. A target without an object is reported by the target
  // itself, and the walk goes on.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry entry = entries[i];
    if (mode == Modes::SetBool)
      entry.target.SetValue(Engine::Value::From(LastSetValue == entry.value));
    else if (mode == Modes::SetObj && entry.value == LastSetValue)
      entry.targetObj.SetValue(Engine::Value::From(entry.obj));
  }
}

const Engine::Type* EnumTrigger::GetEnumType() const {
  if (enumType.empty()) return nullptr;
  return Engine::TypeRegistry::Instance().Find(enumType);
}

// The reset comes before triggerOnEnable is looked at, so that trigger sends startValue rather
// than a value left from before.
void EnumTrigger::OnEnable() {
  if (resetOnEnable) {
    LastSetValue = startValue;
    Trigger();
  }
  if (triggerOnEnable) Trigger();
}

void EnumTrigger::Entry::Describe(Engine::TypeBuilder<Entry>& type) {
  type.Name("Lumora.EnumTrigger.Entry")
      .Attr("Serializable")
      .Field("value", &Entry::value)
      .Field("target", &Entry::target)
      .Field("targetObj", &Entry::targetObj)
      .Field("obj", &Entry::obj);
}

void EnumTrigger::Describe(Engine::TypeBuilder<EnumTrigger>& type) {
  type.Name("Lumora.EnumTrigger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("triggerOnEnable", &EnumTrigger::triggerOnEnable)
      .Field("resetOnEnable", &EnumTrigger::resetOnEnable)
      .Field("mode", &EnumTrigger::mode)
      .Field("onEnum", &EnumTrigger::onEnum)
      .Field("enumType", &EnumTrigger::enumType)
      .Field("startValue", &EnumTrigger::startValue)
      .Field("entries", &EnumTrigger::entries)
      .Field("LastSetValue", &EnumTrigger::LastSetValue)
      .Attr("Transient")
      .Method("SetEnum_Int", &EnumTrigger::SetEnum_Int)
      .Method("SetEnum_Object", &EnumTrigger::SetEnum_Object)
      .Method("SetEnum_Enum", &EnumTrigger::SetEnum_Enum)
      .Method("Trigger", &EnumTrigger::Trigger);
}

}  // namespace Lumora

#pragma once
// Triggers that work with the frame or with reflected members: DirtyTrigger folds any number of
// change marks in a frame into one call in its update and late passes, PositionPassingTrigger
// notices when a reference object passes closest to (or farthest from) this one within a radius,
// and EnumTrigger holds a whole number or enumeration value and, when set, writes derived values
// into members of other objects.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/core/runtime/updater.h"
#include "framework/data/reflection/reflection_target.h"

namespace Lumora {

class DirtyTrigger : public Engine::Component, public IUpdatee {
 public:
  Engine::PersistentCallList onUpdateDirty;
  Engine::PersistentCallList onLateUpdateDirty;

  void SetDirty() { _dirty = true; }
  void SetDirty_(const Engine::Value&) { SetDirty(); }
  bool IsDirty() const { return _dirty; }

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<DirtyTrigger>& type);

 private:
  bool _dirty = false;
};

class PositionPassingTrigger : public Engine::Component, public IUpdatee {
 public:
  float radius = 1;
  Engine::PersistentCallList onPassing;
  // Squared distances of the last two frames, newest first.
  std::optional<float> PrevDistSqr1;
  std::optional<float> PrevDistSqr2;

  Engine::Transform* Reference() const { return reference.Get(); }
  // A different reference starts a fresh history; the same one changes nothing.
  void SetReference(Engine::Transform* value);

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  void OnEnable() override;
  void OnDisable() override;
  // The radius as a wire sphere around this object, for the gizmo overlay.
  void OnDrawGizmos() override;

  static void Describe(Engine::TypeBuilder<PositionPassingTrigger>& type);

 private:
  Engine::Ref<Engine::Transform> reference;
};

class EnumTrigger : public Engine::Component {
 public:
  enum class Modes { SetBool = 0, SetObj = 1 };

  struct Entry {
    int value = 0;
    // Receives whether this entry matches, in SetBool.
    DataArchitecture::SingleReflectionTarget target;
    // Receives obj when this entry matches, in SetObj.
    DataArchitecture::SingleReflectionTarget targetObj;
    Engine::Ref<Engine::Object> obj;
    static void Describe(Engine::TypeBuilder<Entry>& type);
  };

  bool triggerOnEnable = false;
  bool resetOnEnable = false;
  Modes mode = Modes::SetBool;
  IntEvent onEnum;
  // The full name of an enumeration type, for tools that list its members.
  std::string enumType;
  int startValue = 0;
  std::vector<Entry> entries;

  int LastSetValue = 0;

  void SetEnum_Int(int value);
  // None gives 0; anything else is converted to a whole number as values convert.
  void SetEnum_Object(const Engine::Value& value);
  void SetEnum_Enum(const Engine::Value& value);
  void Trigger();
  const Engine::Type* GetEnumType() const;

  void OnCreate() override { LastSetValue = startValue; }
  void OnEnable() override;

  static void Describe(Engine::TypeBuilder<EnumTrigger>& type);
};

}  // namespace Lumora

/*
 * Copies a value from a data object into a named member of a target object through reflection
 * accessors. Init must come before Bind: it resolves the source accessor for the data's type and
 * the target's accessor for its own type, and Bind then reads, converts and writes through them.
 */
#include "framework/core/views/binding_target.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::DataBinder {

Engine::Value BindingMember::Boxed() const {
  return Engine::Value::From(Engine::Ref<Engine::Object>(Target()));
}

const Engine::Type* BindingMember::TargetType() const {
  // Without a target there is nothing to box, so the type is null.
  return Target() ? Boxed().GetType() : nullptr;
}

void BindingMember::Setup(const Engine::Object* context) {
  // A fresh wrapper drops whatever an earlier setup resolved.
  accessor = Wrapper();
  accessor.Init(TargetType(), member, context);
}

Engine::Value BindingMember::GetValue() const { return accessor.GetValue(Boxed()); }

void BindingMember::SetValue(const Engine::Value& value) const {
  accessor.SetValue(Boxed(), value);
}

Engine::Value BindingMember::EditorGetValue() {
  // Resolving again on each read picks up a target or member changed since the last one.
  Setup(nullptr);
  return GetValue();
}

void BindingMember::Describe(Engine::TypeBuilder<BindingMember>& type) {
  type.Constructor<>()
      .Field("target", &BindingMember::target)
      .Field("member", &BindingMember::member);
}

void BindingTarget::Init(const Engine::Type* type, const Engine::Object* context) {
  accessor = Wrapper();
  Target.Setup(nullptr);
  accessor.Init(type, Value, context);
}

void BindingTarget::Bind(const Engine::Value& data) {
  Target.SetValue(Converter.Convert(accessor.GetValue(data)));
}

void BindingTarget::Describe(Engine::TypeBuilder<BindingTarget>& type) {
  type.Constructor<>()
      .Field("Value", &BindingTarget::Value)
      .Field("Target", &BindingTarget::Target)
      .Field("Converter", &BindingTarget::Converter);
}

}  // namespace Lumora::DataBinder

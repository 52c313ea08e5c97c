/*
 * Gives the reflection system the value holders, references, events and run-time sets. Plain
 * classes set their name in their own Describe. The templates' descriptions set none, since one
 * template stands for many types, so RegisterHolderTypes names their instances one by one. Family
 * covers the layers beneath the concrete kinds, which follow after it.
 */
#include "engine/reflect/type_builder.h"
#include "framework/data/values/reference_value.h"
#include "framework/data/values/runtime_set.h"
#include "framework/data/values/scriptable_event.h"
#include "framework/data/values/value_holders.h"

namespace Lumora::DataArchitecture {

// Toggle writes through SetValue, so a flip runs the whole notification chain and then raises
// OnGivingValueChanged(0), where true reads as 1 and false as 0.
void MonoBool::Describe(Engine::TypeBuilder<MonoBool>& type) {
  type.Name("Lumora.DataArchitecture.MonoBool")
      .Base<NumberGiver<MonoValue<bool>>>()
      .Constructor<>()
      .Method("Toggle", &MonoBool::Toggle);
}

void ReferenceValueBase::Describe(Engine::TypeBuilder<ReferenceValueBase>& type) {
  type.Name("Lumora.DataArchitecture.ReferenceValue")
      .Abstract()
      .Field("useConstant", &ReferenceValueBase::useConstant);
}

void ScriptableEvent::Describe(Engine::TypeBuilder<ScriptableEvent>& type) {
  type.Name("Lumora.DataArchitecture.ScriptableEvent")
      .Base<Engine::DataAsset>()
      .Interface<IEvent>()
      .Constructor<>()
      .Event("OnEvent", &ScriptableEvent::OnEvent)
      .Method("InvokeMainEvent", &ScriptableEvent::InvokeMainEvent);
}

void ReflectionEventListener::Describe(Engine::TypeBuilder<ReflectionEventListener>& type) {
  type.Name("Lumora.DataArchitecture.ReflectionEventListener")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("targets", &ReflectionEventListener::targets)
      .Private()
      .Attr("ReflectionTargetMeta", false, true, 90.0f);
}

// Adding an item already in the set or removing an absent one stays silent, but a direct
// InvokeMainEvent raises OnSetChanged with no change of membership.
void RuntimeSetBase::Describe(Engine::TypeBuilder<RuntimeSetBase>& type) {
  type.Name("Lumora.DataArchitecture.RuntimeSet")
      .Abstract()
      .Base<Engine::DataAsset>()
      .Interface<IEvent>()
      .Event("OnSetChanged", &RuntimeSetBase::OnSetChanged)
      .Method("InvokeMainEvent", &RuntimeSetBase::InvokeMainEvent);
}

namespace {

template <class T>
void Named(const std::string& name) {
  Engine::TypeBuilder<T>().Name("Lumora.DataArchitecture." + name);
}

// The holder of one value kind in both hosts, with its layers named as the family names them.
template <class T>
void Family(const std::string& kind) {
  // Components need two names and assets one: MonoValue is a class of its own above the
  // component's ValueHolder, while ScriptableValue is just an alias of the asset's ValueHolder. A
  // new value type also needs its ValueEventOf entry, or its MonoValue does not compile.
  Named<ValueHolder<Engine::Component, T>>("MonoValue<" + kind + ">");
  Named<MonoValue<T>>("MonoValueOf<" + kind + ">");
  Named<ScriptableValue<T>>("ScriptableValue<" + kind + ">");
}

}  // namespace

void RegisterHolderTypes() {
  Engine::Register<IDataHolder>();
  Engine::Register<IValuesGiver>();
  Named<MonoValueBase>("MonoValue");
  Named<ScriptableValueBase>("ScriptableValue");
  Family<bool>("Boolean");
  Family<std::int32_t>("Int32");
  Family<float>("Single");
  Family<double>("Double");
  Family<std::string>("String");
  Family<Engine::Color>("Color");
  Family<Engine::Vector2>("Vector2");
  Family<Engine::Vector3>("Vector3");
  Family<Engine::Ref<Engine::Object>>("EngineObject");
  // Only MonoBool itself is placed in content.
  Named<NumberGiver<MonoValue<bool>>>("MonoBoolBase");
  // The description of NumberGiver includes a constructor, which suits the kinds that are used
  // directly, such as MonoInt. This instance serves as the base of MonoBool, so it is marked
  // abstract on top of that.
  Engine::TypeBuilder<NumberGiver<MonoValue<bool>>>().Abstract();
  Engine::Register<MonoBool>();
  // Number kinds are NumberGiver instances and the others Holding instances; both add the
  // constructor that the abstract layers named by Family lack.
  Named<MonoInt>("MonoInt");
  Named<MonoFloat>("MonoFloat");
  Named<MonoDouble>("MonoDouble");
  Named<MonoString>("MonoString");
  Named<MonoColor>("MonoColor");
  Named<MonoVector2>("MonoVector2");
  Named<MonoVector3>("MonoVector3");
  Named<MonoEngineObject>("MonoEngineObject");
  Named<ScriptableBool>("ScriptableBool");
  Named<ScriptableInt>("ScriptableInt");
  Named<ScriptableFloat>("ScriptableFloat");
  Named<ScriptableDouble>("ScriptableDouble");
  Named<ScriptableString>("ScriptableString");
  Named<ScriptableColor>("ScriptableColor");
  Named<ScriptableVector2>("ScriptableVector2");
  Named<ScriptableVector3>("ScriptableVector3");
  Named<ScriptableEngineObject>("ScriptableEngineObject");
  Named<ReferenceValueBase>("ReferenceValue");
  Named<ReferenceDouble>("ReferenceDouble");
  Named<ReferenceFloat>("ReferenceFloat");
  Named<ReferenceInt>("ReferenceInt");
  Named<ReferenceString>("ReferenceString");
  Named<ReferenceObject>("ReferenceObject");
  Named<ReferenceColor>("ReferenceColor");
  Named<ReferenceVector2>("ReferenceVector2");
  Named<ReferenceVector3>("ReferenceVector3");
  Engine::Register<ScriptableEvent>();
  Engine::Register<ReflectionEventListener>();
  Engine::Register<RuntimeSetBase>();
  Named<SceneObjectRuntimeSet>("SceneObjectRuntimeSet");
}

}  // namespace Lumora::DataArchitecture

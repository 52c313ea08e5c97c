/*
 * Describes the evented value types to the reflection system. The interfaces and the common base
 * carry fixed names in their own descriptions, while the instances of the one holder template
 * share a description and differ by the name given in a helper. RegisterValueTypes runs both
 * parts, the shared types first.
 */
#include "framework/data/values/evented_value.h"

namespace Lumora::DataArchitecture {

void IValue::Describe(Engine::TypeBuilder<IValue>& type) {
  type.Name("Lumora.DataArchitecture.IValue").Kind(Engine::TypeKind::Interface);
}

void IEvent::Describe(Engine::TypeBuilder<IEvent>& type) {
  type.Name("Lumora.DataArchitecture.IEvent")
      .Kind(Engine::TypeKind::Interface)
      .Method("InvokeMainEvent", &IEvent::InvokeMainEvent);
}

// The chain goes on with the untyped base, so the typed value members are out of reach after the
// first call.
EventedValueBase& EventedValueBase::AddCallback(Engine::Event<>::Function callback) {
  OnValueChanged.Add(std::move(callback));
  return *this;
}

void EventedValueBase::Describe(Engine::TypeBuilder<EventedValueBase>& type) {
  type.Name("Lumora.DataArchitecture.EventedValue")
      .Attr("Serializable")
      .Abstract()
      .Interface<IValue>()
      .Interface<IEvent>()
      .Field("checkEquals", &EventedValueBase::checkEquals)
      .Event("OnValueChanged", &EventedValueBase::OnValueChanged)
      .Method("InvokeMainEvent", &EventedValueBase::InvokeMainEvent);
}

namespace {
template <class T>
void Named(const char* name) {
  Engine::TypeBuilder<EventedValue<T>>()
      .Name(std::string("Lumora.DataArchitecture.") + name)
      .Attr("Serializable");
}
}  // namespace

void RegisterValueTypes() {
  Engine::Register<IValue>();
  Engine::Register<IEvent>();
  Engine::Register<BigInt>();
  Engine::Register<EventedValueBase>();
  Named<bool>("EventedBool");
  Named<std::int32_t>("EventedInt");
  Named<std::int64_t>("EventedLong");
  Named<BigInt>("EventedBigInt");
  Named<float>("EventedFloat");
  Named<double>("EventedDouble");
  // An absent text is a value of its own here, but SetObjectValue cannot write it, because it
  // ignores a null box.
  Named<std::optional<std::string>>("EventedString");
}

}  // namespace Lumora::DataArchitecture

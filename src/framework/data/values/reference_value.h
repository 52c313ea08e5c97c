#pragma once
// A field that content fills either with a constant or with a reference to a value asset, so
// that one setting can be shared between otherwise unrelated objects.

#include "engine/reflect/type_builder.h"
#include "framework/data/values/value_holders.h"

namespace Lumora::DataArchitecture {

class ReferenceValueBase {
 public:
  bool useConstant = false;
  static void Describe(Engine::TypeBuilder<ReferenceValueBase>& type);
};

// K is a ScriptableValue<T> kind.
template <class T, class K>
class ReferenceValue : public ReferenceValueBase {
 public:
  T constant{};
  Engine::Ref<K> reference;

  // The constant, or the asset's value as its own getter gives it; the zero value when no asset
  // is set.
  T Value() const {
    if (useConstant) return constant;
    return reference ? reference->Value() : T{};
  }

  static void Describe(Engine::TypeBuilder<ReferenceValue>& type) {
    type.template Base<ReferenceValueBase>()
        .template Constructor<>()
        .Attr("Serializable")
        .Field("constant", &ReferenceValue::constant)
        .Field("reference", &ReferenceValue::reference)
        .Property("Value", &ReferenceValue::Value);
  }
};

using ReferenceDouble = ReferenceValue<double, ScriptableDouble>;
using ReferenceFloat = ReferenceValue<float, ScriptableFloat>;
using ReferenceInt = ReferenceValue<std::int32_t, ScriptableInt>;
using ReferenceString = ReferenceValue<std::string, ScriptableString>;
using ReferenceObject = ReferenceValue<Engine::Ref<Engine::Object>, ScriptableEngineObject>;
using ReferenceColor = ReferenceValue<Engine::Color, ScriptableColor>;
using ReferenceVector2 = ReferenceValue<Engine::Vector2, ScriptableVector2>;
using ReferenceVector3 = ReferenceValue<Engine::Vector3, ScriptableVector3>;

}  // namespace Lumora::DataArchitecture

/*
 * Draws random numbers for two components, one from a list and one from a range, and describes
 * both to the reflection system.
 */
#include "framework/data/values/random_values.h"

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/array_extensions.h"

namespace Lumora::DataArchitecture {

float MonoRandomNumbers::RandomFloat() const { return ArrayExtensions::GetRandom(randomValues); }

void MonoRandomNumbers::Describe(Engine::TypeBuilder<MonoRandomNumbers>& type) {
  type.Name("Lumora.DataArchitecture.MonoRandomNumbers")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("randomValues", &MonoRandomNumbers::randomValues)
      .Private()
      .Method("RandomFloat", &MonoRandomNumbers::RandomFloat);
}

float MonoRandomValue::RandomFloat() const { return range.Rnd(); }
int MonoRandomValue::RandomInt() const { return Engine::Mathf::ToIntChecked<int>(range.Rnd()); }

void MonoRandomValue::Describe(Engine::TypeBuilder<MonoRandomValue>& type) {
  type.Name("Lumora.DataArchitecture.MonoRandomValue")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("range", &MonoRandomValue::range)
      .Method("RandomFloat", &MonoRandomValue::RandomFloat)
      .Method("RandomInt", &MonoRandomValue::RandomInt);
}

}  // namespace Lumora::DataArchitecture

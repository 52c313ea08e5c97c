/*
 * Enters the composed data assets in the reflection registry, one call for each type. A type
 * stands after those of its bases that are listed too: ComposedSO leads, the value kinds follow
 * ValueCSOBase, and the concrete assets follow their kind.
 */
#include "framework/core/data/register_data_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/data/domain.h"
#include "framework/core/data/goals.h"
#include "framework/core/data/variables.h"

namespace Lumora {

void RegisterDataTypes() {
  Engine::Register<Composition::ComposedSO>();
  Engine::Register<Composition::Domain>();
  Engine::Register<Composition::ValueCSOBase>();
  // These kinds name a ValueCSO of their value type as base; that template layer has no call of
  // its own in this list.
  Engine::Register<Composition::BoolCSO>();
  Engine::Register<Composition::IntCSO>();
  Engine::Register<Composition::DoubleCSO>();
  Engine::Register<Composition::StringCSO>();
  Engine::Register<Composition::ColorCSO>();
  Engine::Register<Composition::VariableBoolCSO>();
  Engine::Register<Composition::NumberCSO>();
  Engine::Register<Composition::VariableNumberCSO>();
  Engine::Register<Composition::VariableDoubleCSO>();
  Engine::Register<Composition::VariableLevelCSO>();
  Engine::Register<Composition::VarialbleDoubleTempCSO>();
  Engine::Register<Composition::VariableDescriptionCSO>();
  Engine::Register<Composition::ARewardCSO>();
  Engine::Register<Composition::VariableCoinRewardCSO>();
  Engine::Register<Composition::AConditionCSO>();
  Engine::Register<Composition::ConditionGroupCSO>();
}

}  // namespace Lumora

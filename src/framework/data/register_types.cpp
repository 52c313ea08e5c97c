/*
 * Registers the data module's types for reflection and, separately, puts its shared static state
 * back to a starting point. RegisterTypes runs its registrations in sequence inside one module
 * scope, some directly and some through a function for a whole family. ResetState touches caches,
 * static events and the random seed, and leaves the registrations alone.
 */
#include "framework/data/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/data/channels/comparison.h"
#include "framework/data/channels/data_setter.h"
#include "framework/data/formula/formula_parser.h"
#include "framework/data/idle/levelables.h"
#include "framework/data/idle/universe.h"
#include "framework/data/parameters/parameter_pack.h"
#include "framework/data/reflection/converter.h"
#include "framework/data/reflection/invokers.h"
#include "framework/data/reflection/reflection_target.h"
#include "framework/data/reflection/reflection_viewers.h"
#include "framework/data/values/chasing_values.h"
#include "framework/data/values/combiner.h"
#include "framework/data/values/evented_value.h"
#include "framework/data/values/random_values.h"
#include "framework/data/values/value_holders.h"

namespace Lumora::Data {

void RegisterTypes() {
  // Has to be a named local: it then lives until the function returns and covers every
  // registration below, where an unnamed temporary would end on this line.
  Engine::TypeRegistry::ModuleScope module("Lumora.Data");
  using namespace DataArchitecture;
  Engine::Register<ReflectionTarget>();
  Engine::Register<SingleReflectionTarget>();
  Engine::Register<ReflectionTargetMetaAttribute>();
  Engine::Register<Converter>();
  Engine::Register<ReflectionTargetViewer>();
  Engine::Register<ReflectionTargetViewerMulti>();
  // From here to the combiner and comparison calls, each function registers a family;
  // RegisterCombinerTypes, for one, adds an enum and both combiner classes.
  RegisterInvokerTypes();
  RegisterValueTypes();
  RegisterHolderTypes();
  RegisterPackTypes();
  Idle::RegisterUniverseTypes();
  Idle::RegisterLevelableTypes();
  RegisterCombinerTypes();
  RegisterComparisonTypes();
  Engine::Register<SetRule>();
  Engine::Register<DataSetter>();
  Engine::Register<TestDataGiver>();
  Engine::Register<MonoRandomNumbers>();
  Engine::Register<MonoRandomValue>();
  Engine::Register<MonoSlider>();
  Engine::Register<MonoChaseFloat>();
  Engine::Register<MonoChaseSlider>();
}

void ResetState() {
  FormulaParser::ClearCache();
  // A fixed seed gives the same starting point after each reset.
  FormulaFunctionUtils::SeedRnd(0);
  Idle::Universes::ResetStatics();
  // These events are static and outlive their subscribers' scene objects; whoever still needs them
  // must subscribe again after a reset.
  Idle::ALevelableBase::OnAnyLevelChanged.Clear();
  Idle::APowerupBase::OnAnyDurationChanged.Clear();
  Idle::APowerupBase::OnAnyActiveChanged.Clear();
  DataArchitecture::ParameterPackLookupHelper::BeginGroupLog();
  DataArchitecture::ParameterPackLookupHelper::_lookupInfoDict.clear();
}

}  // namespace Lumora::Data

/*
 * Hands the view layer's types to the reflection registry in one run: interfaces, the view base,
 * sub-view records, data binding and character animation.
 */
#include "framework/core/views/register_view_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/views/character_visuals.h"
#include "framework/core/views/data_binder.h"
#include "framework/core/views/data_converter.h"
#include "framework/core/views/sub_view.h"
#include "framework/core/views/view.h"

namespace Lumora {

// The two interfaces go in ahead of ViewBase, whose description names both of them as implemented.
void RegisterViewTypes() {
  Engine::Register<IViewBase>();
  Engine::Register<IDataProvider>();
  Engine::Register<ViewBase>();
  Engine::Register<SubView>();
  Engine::Register<SubViews>();
  // This type is described through a builder by DataConverter's own function, ahead of
  // DataConverter itself.
  Engine::TypeBuilder<DataConverter::Type> converterType;
  DataConverter::DescribeType(converterType);
  Engine::Register<DataConverter>();
  Engine::Register<DataBinder::BindingMember>();
  Engine::Register<DataBinder::BindingTarget>();
  Engine::Register<DataBinder::DataBinder>();
  Engine::Register<DataBinder::DataBinder_MBProvider>();
  // Text names are paired with enumerators by hand, so a new or renamed enumerator needs its line
  // changed here too.
  Engine::TypeBuilder<AnimationState>()
      .Entry("WaitingIdle", AnimationState::WaitingIdle)
      .Entry("WaitingUncomfortable", AnimationState::WaitingUncomfortable)
      .Entry("WaitingAngry", AnimationState::WaitingAngry)
      .Entry("Move", AnimationState::Move)
      .Entry("Drink", AnimationState::Drink)
      .Entry("Happy", AnimationState::Happy)
      .Entry("Idle", AnimationState::Idle)
      .Entry("Nausea", AnimationState::Nausea);
  Engine::Register<CharacterAnimation>();
  Engine::Register<CharacterAnimationRandom>();
  Engine::Register<CharacterAnimationDictionary>();
  Engine::Register<CharacterVisualConfig>();
  Engine::Register<RandomChangeMaterial>();
}

}  // namespace Lumora

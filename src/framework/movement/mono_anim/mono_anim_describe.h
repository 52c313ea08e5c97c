/*
 * Registers a kind's members in two layers: the tween version runs the plain one first and then
 * adds the tween settings.
 */
#pragma once
// The members that every animation kind shows to content, for the kinds' own descriptions.

#include <type_traits>

#include "engine/reflect/type_builder.h"
#include "framework/movement/mono_anim/mono_tween_anim.h"

namespace Lumora::MonoAnim {

template <class T>
void AMonoAnimBase::DescribeCommon(Engine::TypeBuilder<T>& type) {
  // Decided at compile time: a tween kind links to the tween base, others such as MonoWait to the
  // plain one.
  if constexpr (std::is_base_of_v<AMonoTweenAnimBase, T>)
    type.template Base<AMonoTweenAnimBase>();
  else
    type.template Base<AMonoAnimBase>();
  // T needs a member called animConfig even when it has nothing to set, or this does not compile.
  type.template Constructor<>()
      .Field("baseConfig", &T::baseConfig)
      .Field("eventConfig", &T::eventConfig)
      .Field("animConfig", &T::animConfig)
      .Property("IsRunning", &T::IsRunning)
      .Method("Run", &T::Run)
      .Method("Revert", &T::Revert)
      .Method("Stop", &T::Stop)
      .Method("Pause", &T::Pause)
      .Method("Resume", &T::Resume);
}

template <class T>
void AMonoTweenAnimBase::DescribeCommon(Engine::TypeBuilder<T>& type) {
  AMonoAnimBase::DescribeCommon(type);
  type.Field("tweenConfig", &T::tweenConfig);
}

}  // namespace Lumora::MonoAnim

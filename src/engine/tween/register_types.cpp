/*
 * Gives the reflection registry the names and values of four tween enums, using one TypeBuilder
 * per enum inside the "Tween" module scope.
 */
#include "engine/tween/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace Engine::Tweens {

void RegisterTypes() {
  TypeRegistry::ModuleScope module("Tween");
  TypeBuilder<Ease> ease;
  // Entries come from casting 0 up to InOutBounce, so the eases must be numbered from 0 without
  // gaps and end with InOutBounce; one placed after it would get no name.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    ease.Entry(EaseName(static_cast<Ease>(i)), static_cast<Ease>(i));
  TypeBuilder<LoopType>()
      .Entry("Restart", LoopType::Restart)
      .Entry("Yoyo", LoopType::Yoyo)
      .Entry("Incremental", LoopType::Incremental);
  TypeBuilder<UpdateStep>()
      .Entry("Normal", UpdateStep::Normal)
      .Entry("Late", UpdateStep::Late)
      .Entry("Fixed", UpdateStep::Fixed)
      .Entry("Manual", UpdateStep::Manual);
  TypeBuilder<LinkBehaviour>()
      .Entry("KillOnDestroy", LinkBehaviour::KillOnDestroy)
      .Entry("PauseWhileInactive", LinkBehaviour::PauseWhileInactive)
      .Entry("KillOnInactive", LinkBehaviour::KillOnInactive);
}

}  // namespace Engine::Tweens

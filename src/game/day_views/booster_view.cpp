/*
 * Two subscriptions made at setup drive the booster through the day. The start handler may leave
 * early and do nothing, while the end handler runs in full whether or not the booster was turned
 * on.
 */
#include "game/day_views/booster_view.h"

#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "game/data/celebs.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"

namespace Mirou {

void BoosterControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &BoosterControllerView::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel, &BoosterControllerView::Data_OnEndLevel);
}

void BoosterControllerView::Data_OnStartLevel() {
  // With no boosted days left, neither the confetti nor the booster starts. The confetti is
  // optional: without it the booster still works.
  if (Data()->BoosterManager()->DayLeft == 0) return;
  if (_confetiEffect) _confetiEffect->Play();
  Data()->Activate();
}

void BoosterControllerView::Data_OnEndLevel(EndLevelType) {
  Data()->Deactivate();
  if (_confetiEffect) _confetiEffect->Stop();
}

void BoosterControllerView::Describe(Engine::TypeBuilder<BoosterControllerView>& type) {
  type.Base<Lumora::View<BoosterController>>()
      .Constructor<>()
      .Field("_confetiEffect", &BoosterControllerView::_confetiEffect)
      .Method("Data_OnStartLevel", &BoosterControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &BoosterControllerView::Data_OnEndLevel);
}

}  // namespace Mirou

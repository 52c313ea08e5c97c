/*
 * Switches the day's customer and speed modifiers between 1 and 2. Activate also asks the booster
 * manager, reached through the universe data, to consume a booster, while Deactivate resets the
 * modifiers without touching the manager.
 */
#include "game/day/booster_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/celebs.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"

namespace Mirou {

BoosterManagerCSO* BoosterController::BoosterManager() const {
  return UniverseController::Data().BoosterManager();
}

void BoosterController::Activate() {
  IsActive = true;
  // Nothing here tests IsActive first, so a second call asks for another booster although the
  // modifiers stay at 2.
  BoosterManager()->ConsumeBooster();
  CustomersModifier = SpeedModifier = 2;
}

void BoosterController::Deactivate() {
  CustomersModifier = SpeedModifier = 1;
  IsActive = false;
}

void BoosterController::Describe(Engine::TypeBuilder<BoosterController>& type) {
  type.Field("LevelController", &BoosterController::_levelController)
      .Field("IsActive", &BoosterController::IsActive)
      .Field("CustomersModifier", &BoosterController::CustomersModifier)
      .Field("SpeedModifier", &BoosterController::SpeedModifier)
      .Method("Activate", &BoosterController::Activate)
      .Method("Deactivate", &BoosterController::Deactivate);
}

}  // namespace Mirou

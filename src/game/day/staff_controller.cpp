/*
 * Fetches the staff manager from the universe controller at each call, keeping no copy here, and
 * registers the hire event and its trigger for reflection under the quoted names.
 */
#include "game/day/staff_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"

namespace Mirou {

StaffManagerCSO* StaffController::StaffManager() const {
  return UniverseController::Data().StaffManager();
}

void StaffController::Describe(Engine::TypeBuilder<StaffController>& type) {
  type.Field("LevelController", &StaffController::_levelController)
      .Event("OnHireStaff", &StaffController::OnHireStaff)
      .Method("InvokeHireStaff", &StaffController::InvokeHireStaff);
}

}  // namespace Mirou

#pragma once
// Shows the hired staff on the map when one is hired and on every return home, and checks the
// staff's contracts at the day's end.

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/end_level_type.h"
#include "game/day/staff_controller.h"

namespace Mirou {

class StaffControllerView : public Lumora::View<StaffController> {
 public:
  void HideStaff();
  void ShowStaff();
  void Data_OnEndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<StaffControllerView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;
};

}  // namespace Mirou

#pragma once
// Places the hired staff on the map at every hire and every return home: a marketer and an
// entertainer as figures at their spots, and a barista, who opens the second serving counter. At
// the day's end the staff manager counts their days and the barista leaves the counter.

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
};

}  // namespace Mirou

#pragma once
// Places the hired staff on the map: a marketer and an entertainer as figures at their spots,
// and a barista, who opens the second serving counter.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/end_level_type.h"

namespace Mirou {

class LevelController;
class StaffManagerCSO;

class StaffController {
 public:
  explicit StaffController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  Engine::Event<> OnHireStaff;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  StaffManagerCSO* StaffManager() const;
  void InvokeHireStaff() { OnHireStaff.Invoke(); }

  static void Describe(Engine::TypeBuilder<StaffController>& type);

 private:
  Mirou::LevelController* _levelController;
};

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

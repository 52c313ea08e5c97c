#pragma once
// Places the hired staff on the map: a marketer and an entertainer as figures at their spots,
// and a barista, who opens the second serving counter.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"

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

}  // namespace Mirou

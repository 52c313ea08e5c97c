#pragma once
// The shop's hired staff: a marketer, an entertainer and a barista, who opens the second serving
// counter. The controller raises OnHireStaff on every hire; its view places the staff on the map.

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

#pragma once
// The modifiers of a boosted day: with booster days left, the next business day consumes one and
// doubles the customers and the shop's speed.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/end_level_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Mirou {

class LevelController;
class BoosterManagerCSO;

class BoosterController {
 public:
  explicit BoosterController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  bool IsActive = false;
  int CustomersModifier = 1;
  int SpeedModifier = 1;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  BoosterManagerCSO* BoosterManager() const;

  void Activate();
  void Deactivate();

  static void Describe(Engine::TypeBuilder<BoosterController>& type);

 private:
  Mirou::LevelController* _levelController;
};

class BoosterControllerView : public Lumora::View<BoosterController> {
 public:
  Engine::Ref<Engine::ParticleSystem> _confetiEffect;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<BoosterControllerView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou

#pragma once
// The booster's view: on a boosted day it plays the confetti and turns the booster on, and at
// the day's end turns it off again.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/booster_controller.h"
#include "game/day/end_level_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Mirou {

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

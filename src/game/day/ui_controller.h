#pragma once
// The plain controller of the screens: the return to the home state, and the slide of the coin
// figure that the top bar shows while the stored balance stays as it is.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Mirou {

class LevelController;

class UIController {
 public:
  explicit UIController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  Engine::Event<> OnBackToHome;
  Engine::Event<double> OnSetCurrencyVisual;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  UIController& Self() { return *this; }

  void InvokeBackToHome() { OnBackToHome.Invoke(); }
  void InvokeSetCurrencyVisual(double value) { OnSetCurrencyVisual.Invoke(value); }

  static void Describe(Engine::TypeBuilder<UIController>& type);

 private:
  Mirou::LevelController* _levelController;
};

}  // namespace Mirou

#pragma once
// The root of the day's view tree and the day's countdown; and the injector that builds the
// level controller once the data registry is set up and sets the root view up on it.

#include <memory>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/level_controller.h"

namespace Mirou {

class Universe;

class LevelControllerView : public Lumora::View<LevelController> {
 public:
  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<LevelControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  // Reads the day length once, at its start, so that a boosted day lasts as long as any other.
  Engine::Task<> CountdownTask(Engine::CancellationToken token);

  // Replaced at every day start; the old one is dropped, not cancelled.
  Engine::CancellationSource levelToken;
};

class LevelControllerView_Injecter : public Engine::Component {
 public:
  Engine::Ref<LevelControllerView> levelController;

  Mirou::Universe* Universe() const;
  void Inject();

  void OnStart() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<LevelControllerView_Injecter>& type);

 private:
  void Data_OnSetupCompleted(Mirou::Universe* universe);
};

}  // namespace Mirou

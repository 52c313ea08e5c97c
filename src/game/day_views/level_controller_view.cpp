/*
 * The day ends by the clock through a countdown that starts with the level and is cancelled when
 * the level ends for another reason. The injecter creates the level controller and hands it to the
 * view, at once if the universe is set up, or else when its setup event arrives. Disabling the
 * injecter tears the view down and drops a subscription still waiting.
 */
#include "game/day_views/level_controller_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/wait.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"

using namespace Engine;

namespace Mirou {

void LevelControllerView::OnSetup() {
  Subscribe(Data()->OnStartLevel, &LevelControllerView::Data_OnStartLevel);
  Subscribe(Data()->OnEndLevel, &LevelControllerView::Data_OnEndLevel);
}

void LevelControllerView::Data_OnStartLevel() {
  // A new source for each day, since the one cancelled at the last day's end would cut the new
  // countdown short.
  levelToken = CancellationSource();
  CountdownTask(levelToken.Token()).Forget(this);
}

void LevelControllerView::Data_OnEndLevel(EndLevelType) { levelToken.Cancel(); }

Task<> LevelControllerView::CountdownTask(CancellationToken token) {
  std::shared_ptr<LevelController> level = Data();
  // Try lets the task go on after a cancelled wait too, so the flag below decides whether the
  // clock still has a day to end.
  co_await Try(Delay(level->LevelDuration(), token));
  if (!level->EndOfTheDay) level->InvokeEndLevel(EndLevelType::OutOfTime);
}

void LevelControllerView::Describe(TypeBuilder<LevelControllerView>& type) {
  type.Base<Lumora::View<LevelController>>()
      .Constructor<>()
      .Method("Data_OnStartLevel", &LevelControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &LevelControllerView::Data_OnEndLevel);
}

Mirou::Universe* LevelControllerView_Injecter::Universe() const {
  UniverseController* controller = UniverseController::Current();
  return controller ? controller->Universe.Get() : nullptr;
}

void LevelControllerView_Injecter::OnStart() {
  Mirou::Universe* universe = Universe();
  if (!universe) return;
  if (universe->IsSetup) return Inject();
  // Removed before it is added, so a repeated start leaves one subscription and a single
  // injection.
  universe->OnSetupCompleted.Remove(this, &LevelControllerView_Injecter::Data_OnSetupCompleted);
  universe->OnSetupCompleted.Add(this, &LevelControllerView_Injecter::Data_OnSetupCompleted);
}

// Works once: after injecting it unsubscribes, so a later setup event does not replace the running
// level.
void LevelControllerView_Injecter::Data_OnSetupCompleted(Mirou::Universe* universe) {
  Inject();
  if (universe)
    universe->OnSetupCompleted.Remove(this, &LevelControllerView_Injecter::Data_OnSetupCompleted);
}

void LevelControllerView_Injecter::Inject() {
  // Every injection builds a fresh controller, so no state carries over from an earlier one.
  if (levelController) levelController->Setup(std::make_shared<LevelController>());
}

void LevelControllerView_Injecter::OnDisable() {
  if (levelController) levelController->Teardown();
  if (Mirou::Universe* universe = Universe())
    universe->OnSetupCompleted.Remove(this, &LevelControllerView_Injecter::Data_OnSetupCompleted);
}

void LevelControllerView_Injecter::Describe(TypeBuilder<LevelControllerView_Injecter>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("levelController", &LevelControllerView_Injecter::levelController)
      .Property("Universe", &LevelControllerView_Injecter::Universe)
      .Method("Inject", &LevelControllerView_Injecter::Inject);
}

}  // namespace Mirou

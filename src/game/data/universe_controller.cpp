#include "game/data/universe_controller.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/wait.h"

namespace Mirou {

Mirou::Universe& UniverseController::Data() {
  UniverseController* controller = Current();
  if (!controller || !controller->Universe)
    throw std::logic_error("no UniverseController with a Universe in the scene");
  return *controller->Universe;
}

void UniverseController::OnEnable() {
  // Every screen reads the managers without asking: rather than fall over at the first one
  // missing, the game says once which file is broken and ends before anything is set up.
  if (const std::string missing = Universe->MissingContent(); !missing.empty()) {
    Engine::Log::Error(missing);
    Engine::FrameLoop::Quit(1);
    return;
  }
  Universe->Setup();
  _saving = Engine::StartRoutine(*this, SaveRoutine());
}

Engine::Routine UniverseController::SaveRoutine() {
  // Game time: while the time scale is 0 the wait holds, and so do the timed saves.
  while (true) {
    co_await Engine::WaitSeconds{10};
    Universe->SaveAllData();
  }
}

void UniverseController::OnPause(bool paused) {
  if (!paused || !Universe->IsSetup) return;
  Engine::Log::Info("UniverseController OnApplicationPause");
  Universe->SaveAllData();
}

void UniverseController::OnDisable() {
  Engine::StopRoutine(_saving);
  if (Universe->IsSetup) Universe->Teardown();
}

void UniverseController::Describe(Engine::TypeBuilder<UniverseController>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("Universe", &UniverseController::Universe);
}

}  // namespace Mirou

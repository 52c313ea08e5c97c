#pragma once
// The busiest business day the game can have, set up on the live game scene: two stored days of
// five stars, the marketing upgrade at its top, a barista and two marketers hired, a booster day
// and every celebrity sure to visit. Shared by the customer tests and the day's benchmark.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/runtime/session.h"

namespace Mirou {
class LevelController;
}

namespace CustomerTesting {

// The data and the level's controllers as that day wants them; the day is not started. The
// restock is large enough that the day ends by the countdown.
void PrepareBusiestDay(Mirou::LevelController& level);

// Goes from the home screen to the business panel as a player does, by the home screen's button
// and each recipe panel's next button, calling `settle` after each press to let the panels move.
void OpenShop(const std::function<void()>& settle);

// Presses the business panel's start button.
void StartDay();

// The level controller of the running game scene.
Mirou::LevelController& Level();

// Starts the runtime on a fresh save folder and loads the game scene off screen on the virtual
// clock, past its loading overlay; Stop ends both.
std::unique_ptr<Mirou::Runtime::Session> StartGameScene(const std::filesystem::path& folder);
void StopGameScene(std::unique_ptr<Mirou::Runtime::Session>& session);

}  // namespace CustomerTesting

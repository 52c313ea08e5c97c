#pragma once
// The hub of a play session: it owns the day's sub-controllers, knows whether a business day is
// running and raises the two events on which the whole day turns. Every participant of the day
// is a view that listens to OnStartLevel and OnEndLevel and starts or stops its own work.

#include <memory>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "game/day/end_level_type.h"

namespace Mirou {

class UIController;
class BoosterController;
class MapController;
class CustomerController;
class ShopkeeperController;
class ReportController;
class ProductController;
class StaffController;
class LevelManagerCSO;

class LevelController {
 public:
  LevelController();
  ~LevelController();
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  // True while no business day runs, from construction until the first day starts.
  bool EndOfTheDay = true;
  std::shared_ptr<Mirou::UIController> UIController;
  std::shared_ptr<Mirou::BoosterController> BoosterController;
  std::shared_ptr<Mirou::MapController> MapController;
  std::shared_ptr<Mirou::CustomerController> CustomerController;
  std::shared_ptr<Mirou::ShopkeeperController> ShopkeeperController;
  std::shared_ptr<Mirou::ReportController> ReportController;
  std::shared_ptr<Mirou::ProductController> ProductController;
  std::shared_ptr<Mirou::StaffController> StaffController;
  Engine::Event<> OnStartLevel;
  Engine::Event<EndLevelType> OnEndLevel;

  LevelManagerCSO* LevelManager() const;
  // The base day length in seconds of game time: the daily time over the game speed and the
  // booster's speed. The Overtime upgrade's extra time is not in it.
  float LevelDuration() const;

  void InvokeStartLevel();
  // Callers test EndOfTheDay first, so that a day ends once.
  void InvokeEndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<LevelController>& type);
};

}  // namespace Mirou

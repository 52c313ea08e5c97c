/*
 * Gives access to the current map's template and to its live instance. The template is asked of
 * the level manager on each call, while the instance is whatever was last handed in.
 */
#include "game/day/map_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/template.h"
#include "game/data/level_manager.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"

namespace Mirou {

// Only stores the reference; OnMapChanged is raised separately, through InvokeOnMapChanged.
void MapController::SetMapConfig(MapConfig* config) { MapConfigView = config; }

Engine::Template* MapController::CurrentMapConfig() const {
  return LevelController().LevelManager()->CurrentMapConfig();
}

void MapController::Describe(Engine::TypeBuilder<MapController>& type) {
  type.Field("LevelController", &MapController::_levelController)
      .Field("MapConfigView", &MapController::MapConfigView)
      .Event("OnMapChanged", &MapController::OnMapChanged)
      .Property("CurrentMapConfig", &MapController::CurrentMapConfig)
      .Method("SetMapConfig", &MapController::SetMapConfig)
      .Method("InvokeOnMapChanged", &MapController::InvokeOnMapChanged);
}

}  // namespace Mirou

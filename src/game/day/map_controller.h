#pragma once
// The plain controller of the map: the current map's template and the live instance that the
// map view made of it, with the event that a move to another map raises.

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Engine {
class Template;
}

namespace Mirou {

class LevelController;
class MapConfig;

class MapController {
 public:
  explicit MapController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  // The live map instance's root; empty until the map view has made the first one.
  Engine::Ref<MapConfig> MapConfigView;
  Engine::Event<> OnMapChanged;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  MapController& Self() { return *this; }
  // The template of the map the player is on.
  Engine::Template* CurrentMapConfig() const;

  void SetMapConfig(MapConfig* config);
  void InvokeOnMapChanged() { OnMapChanged.Invoke(); }

  static void Describe(Engine::TypeBuilder<MapController>& type);

 private:
  Mirou::LevelController* _levelController;
};

}  // namespace Mirou

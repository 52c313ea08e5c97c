#pragma once
// The views of the map: MapControllerView puts the current map's template into the scene and
// names the live instance, again at every map change; DayNightControllerView turns and tints
// the map's light over a business day and lights the spotlight for the night.

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/map_controller.h"

namespace Engine {
class Light;
class Transform;
}  // namespace Engine

namespace Mirou {

class MapControllerView : public Lumora::View<MapController> {
 public:
  Engine::Ref<Engine::Transform> _mapContainer;

  void SpawnMap();

  static void Describe(Engine::TypeBuilder<MapControllerView>& type);

 protected:
  void OnSetup() override;
};

class DayNightControllerView : public Lumora::View<MapController> {
 public:
  Engine::Ref<Engine::Light> _mapLight;
  Engine::Vector3 _starRotation{50, -30, 0};
  Engine::Vector3 _endRotation{50, 30, 0};
  Engine::Color _dayColor = Engine::Color::white;
  Engine::Color _noonColor = Engine::Color::white;
  Engine::Color _nightColor = Engine::Color::white;

  void Data_OnStartLevel();
  // Subscribed to the return home: the light goes back to its morning state.
  void Data_OnEndLevel();

  static void Describe(Engine::TypeBuilder<DayNightControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  Engine::Task<> DayLightTask(float duration, Engine::CancellationToken token);
  void ShowSpotlight(bool on);

  Engine::CancellationSource dayNightToken;
};

}  // namespace Mirou

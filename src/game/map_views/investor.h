#pragma once
// The investor on the map: once a business day, a few seconds after the shop opens, a figure
// comes to stand at the map's investor anchor; tapping it opens the investor's offer and sends it
// away, and an investor nobody tapped leaves at the day's end.

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/end_level_type.h"
#include "game/day/map_controller.h"

namespace Engine {
class CameraComponent;
class Collider;
class Transform;
}  // namespace Engine

namespace Mirou {

class InvestorItem : public Engine::Component {
 public:
  static inline const std::string Pool = "MapItem";
  static inline const std::string Template = "Investor";

  Engine::Ref<Engine::Collider> colider;

  // Stands at the position, turned a random way toward the front of the map.
  void Initialize(Engine::Vector3 spawnPosition);
  // Untappable at once, back in the pool a second later.
  void DeSpawn();

  void OnEnable() override;
  // Editing the template fills the collider from the object's own.
  void OnValidate() override;

  static void Describe(Engine::TypeBuilder<InvestorItem>& type);
};

class InvestorControllerView : public Lumora::View<MapController> {
 public:
  Engine::Ref<Engine::Transform> _mapContainer;
  Engine::Ref<Engine::CameraComponent> _camera;
  // The day's investor while it stands on the map.
  Engine::Ref<InvestorItem> _investorItem;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType obj);

  void OnLoaded() override;
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<InvestorControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  // The day's wait for the investor, and its arrival.
  Engine::Task<> SpawnBalloonTask(Engine::CancellationToken token);

  Engine::CancellationSource spawnToken;
};

}  // namespace Mirou

#pragma once
// Balloons over the map during a business day: BalloonControllerView lets one rise at a steady
// pace, pops the one that a tap hits for a few coins of extra income, and clears them at the
// day's end; BalloonItem is the pooled balloon itself.

#include <vector>

#include "engine/base/object.h"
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
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Mirou {

class BalloonItem : public Engine::Component {
 public:
  static inline const std::string Pool = "MapItem";
  static inline const std::string Template = "Balloon";

  // The coins that popping this balloon earns.
  int Value = 0;
  // How far in front of the camera the spawn point is taken.
  float spawnDistance = 5;
  // The spawn point's largest offset from its anchor, as a fraction of the screen's size.
  float screenRange = 0.3f;
  // Shown while the balloon can be tapped.
  Engine::Ref<Engine::SceneObject> objTrash;
  Engine::Ref<Engine::ParticleSystem> fx_Click;
  Engine::Ref<Engine::Collider> colider;

  // Draws the value, a spot around the middle of the screen a third of the way up, and a turn.
  void Initialize(const Engine::CameraComponent& camera);
  void OnClicked();
  // Untappable at once, back in the pool a second later, when the pop has played out.
  void DeSpawn();

  void OnEnable() override;

  static void Describe(Engine::TypeBuilder<BalloonItem>& type);
};

class BalloonControllerView : public Lumora::View<MapController> {
 public:
  Engine::Ref<Engine::Transform> _mapContainer;
  Engine::Ref<Engine::CameraComponent> _camera;
  // The day's live balloons.
  std::vector<Engine::Ref<BalloonItem>> _balloons;

  // Seconds between two balloons: 10, halved on a boosted day.
  float _spawnTimer() const;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType obj);

  void OnLoaded() override;
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<BalloonControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  Engine::Task<> SpawnBalloonTask(Engine::CancellationToken token);
  void Pop(BalloonItem& balloon);

  Engine::CancellationSource spawnToken;
};

}  // namespace Mirou

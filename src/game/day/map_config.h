#pragma once
// The root component of every map template: where customers enter, queue, drink and wait, the
// progress arcs of the two counters, the staff figures with their spots, the night spotlight,
// the out-of-stock particles and the place of the customers' payment labels.

#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Transform;
class SceneObject;
class SpriteRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Mirou {

class MapConfig : public Engine::Component {
 public:
  // The material property that the arcs draw: degrees left, 360 to 0.
  static constexpr const char* Arc1 = "_Arc2";

  Engine::Ref<Engine::Transform> _waitSpot;
  Engine::Ref<Engine::Transform> _drinkSpot;
  Engine::Ref<Engine::Transform> _queueSpot;
  Engine::Ref<Engine::Transform> _queueSpot2;
  Engine::Ref<Engine::Transform> _spawnerSpot;
  Engine::Ref<Engine::Transform> _shipSpot;
  Engine::Ref<Engine::Transform> _investorSpot;
  Engine::Ref<Engine::SpriteRenderer> _shopProgress;
  Engine::Ref<Engine::SpriteRenderer> _baristaProgress;
  Engine::Ref<Engine::SceneObject> _spotLight;
  Engine::Ref<Engine::Transform> _profitPos;
  Engine::Ref<Engine::ParticleSystem> _outOfStockParticles;
  std::vector<Engine::Ref<Engine::Transform>> _marketingSpot;
  std::vector<Engine::Ref<Engine::Transform>> _entertainerSpot;
  Engine::Ref<Engine::SceneObject> _marketingStaff;
  Engine::Ref<Engine::SceneObject> _entertainerStaff;
  Engine::Ref<Engine::SceneObject> _baristaStaff;

  Engine::Vector3 QueuePosition() const;
  Engine::Vector3 Queue2Position() const;
  Engine::Vector3 SpawnerPosition() const;
  Engine::Vector3 ShipperPosition() const;
  // The anchor with x and z each moved by up to half a unit; a new draw on every call.
  Engine::Vector3 GetRandomWaitSpot() const;
  Engine::Vector3 GetRandomDrinkSpot() const;
  Engine::Vector3 GetRandomShipSpot() const;
  Engine::Vector3 GetRandomInvestorSpot() const;

  // The marketer and the entertainer move to a random spot of their own also when hidden.
  void ActiveMarketingSpot(bool enabled);
  void ActiveEntertainerSpot(bool enabled);
  void ActiveBaristaSpot(bool enabled);
  void SetupSpotlight(bool state);
  void SetProfitText(int profit);
  // Each arc has its own material copy, so the two never share a value.
  void SetShopProgress(float angle);
  void SetBaristaProgress(float angle);
  void EnableShopProgress(bool enabled);
  void EnableBaristaProgress(bool enabled);
  void PlayOutOfStockParticles();

  static void Describe(Engine::TypeBuilder<MapConfig>& type);
};

}  // namespace Mirou

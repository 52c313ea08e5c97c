#pragma once
// What an eye sees across a flat sector about its up axis: a fan of line casts against
// obstruction layers, each shortened where it is blocked and then tested against target layers
// up to that point, and a mesh of the visible area that can be drawn every frame.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Lumora {

struct ConeData {
  float angle = 30;  // the full opening, degrees
  float distance = 8;
  float arcLength() const { return distance * angle * 0.017453292f; }
  static void Describe(Engine::TypeBuilder<ConeData>& type);
};

enum class MeshType { Fan = 0, Quads = 1 };

struct LOSLine {
  float angle = 0;       // degrees from the view direction, the first ray most negative
  float sweepRatio = 0;  // 0 for the first ray to 1 for the last
  Engine::Vector3 start, farEnd, nearEnd;
  float nearDistance = 0;
  bool isHitObstruct = false;
  Engine::RaycastHit hitObstruct;
  bool isHitTarget = false;
  Engine::RaycastHit hitTarget;
};

struct LOSCastData {
  Engine::Vector3 position, direction, up;
  ConeData coneData;
  std::vector<LOSLine> lines;
};

class LOSCaster : public Engine::Component {
 public:
  ConeData cone;
  float arcLengthPerRay = 1;
  int obstructionMask = 0;
  int targetMask = 0;
  Engine::QueryTriggerInteraction castQuery = Engine::QueryTriggerInteraction::Ignore;
  MeshType meshType = MeshType::Fan;
  bool localMesh = true;
  bool autoRender = false;
  std::shared_ptr<Engine::Material> material;

  const std::shared_ptr<Engine::Mesh>& mesh() const { return mesh_; }
  const LOSCastData& lastCastData() const { return lastCastData_; }
  float coneDistanceReduction = 0;

  void CastAndBake(Engine::Vector3 position, Engine::Vector3 direction, Engine::Vector3 up);
  void Render();
  LOSCastData Cast(Engine::Vector3 position, Engine::Vector3 direction, Engine::Vector3 up) const;
  void UpdateMesh(const LOSCastData& castData);

  static void Describe(Engine::TypeBuilder<LOSCaster>& type);

 protected:
  void OnUpdate() override;
  void OnDestroy() override { mesh_.reset(); }

 private:
  std::shared_ptr<Engine::Mesh> mesh_;
  LOSCastData lastCastData_;
  std::vector<Engine::Vector3> verts, norms;
  std::vector<Engine::Vector2> uvs, uvs2;
  std::vector<int> tris;
};

// Casts from its own object every frame, for trying the caster out.
class LOSEditorDebug : public Engine::Component {
 public:
  bool isOn = false;
  bool inGame = false;
  float eyeHeight = 1.35f;

  LOSCaster* Caster();
  bool IsWorking();
  static void Describe(Engine::TypeBuilder<LOSEditorDebug>& type);

 protected:
  void OnUpdate() override;

 private:
  Engine::Ref<LOSCaster> caster_;
};

}  // namespace Lumora

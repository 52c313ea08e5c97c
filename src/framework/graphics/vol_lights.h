#pragma once
// Invisible shapes that say where light fills space: each answers how strongly it lights a
// world point (0 to 1) and which box it occupies. A box, a capsule along local x, a cone along
// local up and any closed mesh; all follow the transform they sit on. The volume light baker
// adds them up over a voxel grid.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/bounds.h"
#include "engine/base/lazy_sequence.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/graphics/mesh_detail.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Lumora {

class AVolLight : public Engine::Component {
 public:
  float softness = 0.25f;

  virtual float GetValue(Engine::Vector3 pos) = 0;
  virtual Engine::Bounds GetLocalBounds() = 0;
  Engine::Bounds GetWorldBounds();

  static void Describe(Engine::TypeBuilder<AVolLight>& type);

 protected:
  Engine::Vector3 ToLocal(Engine::Vector3 pos) const;
};

class VolLightBox : public AVolLight {
 public:
  Engine::Bounds localBounds{Engine::Vector3(), Engine::Vector3(5, 5, 5)};
  float GetValue(Engine::Vector3 pos) override;
  Engine::Bounds GetLocalBounds() override { return localBounds; }
  static void Describe(Engine::TypeBuilder<VolLightBox>& type);
};

class VolLightCapsule : public AVolLight {
 public:
  float radius = 1;
  float length = 1;
  float GetValue(Engine::Vector3 pos) override;
  Engine::Bounds GetLocalBounds() override;
  static void Describe(Engine::TypeBuilder<VolLightCapsule>& type);
};

class VolLightCone : public AVolLight {
 public:
  static constexpr Engine::Vector3 LConeStart{0, 0, 0};
  static constexpr Engine::Vector3 LConeForward{0, 1, 0};
  static constexpr Engine::Vector3 LConeRight{1, 0, 0};

  bool softAtEnd = false;
  float radius = 0.5f;
  float length = 2;
  float angle = 35;
  float GetValue(Engine::Vector3 pos) override;
  Engine::Bounds GetLocalBounds() override;
  Engine::LazySequence<Engine::Vector3> GetLocalCornerPoints() const;
  static void Describe(Engine::TypeBuilder<VolLightCone>& type);
};

class VolLightMesh : public AVolLight {
 public:
  std::shared_ptr<Engine::Mesh> mesh;
  Engine::Ref<Engine::MeshFilter> mf;

  std::shared_ptr<Engine::Mesh> Mesh() const;
  // Built from Mesh() on first use and again once the mesh is another or its geometry changed;
  // null while there is no mesh.
  const MeshDetail* Detail();
  Engine::Bounds LocalBounds() const;
  float GetValue(Engine::Vector3 pos) override;
  Engine::Bounds GetLocalBounds() override { return LocalBounds(); }
  static void Describe(Engine::TypeBuilder<VolLightMesh>& type);

 protected:
  void OnReset() override;

 private:
  std::unique_ptr<MeshDetail> _detail;
  // The mesh and the version of it that _detail was built from.
  std::uint64_t _detailMeshId = 0;
  std::uint32_t _detailVersion = 0;
};

}  // namespace Lumora

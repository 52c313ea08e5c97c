#pragma once
// Flat meshes from outlines drawn in content: a closed outer outline and optional hole outlines,
// in the object's local horizontal plane (y is ignored), triangulated and shown on the object's
// mesh filter. The cached drawer shares one mesh among drawers with the same outlines.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/graphics/polygon_triangulator.h"
#include "framework/movement/pathing/linear_path.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Lumora {

class SimpleMeshDrawer : public Engine::Component {
 public:
  Pathing::LinearPath path;
  std::vector<Pathing::LinearPath> holes;
  bool reverseTriangles = false;
  bool bakeOnStart = true;

  Engine::MeshFilter* MF();
  virtual void Bake();
  virtual void ClearBaked();
  virtual std::shared_ptr<Engine::Mesh> DoBake();
  static std::vector<Engine::Vector2> ToContour(const std::vector<Engine::Vector3>& localPoints);

  const std::shared_ptr<Engine::Mesh>& BakedMesh() const { return bakedMesh; }

  static void Describe(Engine::TypeBuilder<SimpleMeshDrawer>& type);

 protected:
  void OnReset() override;
  void OnStart() override;
  void OnDestroy() override { ClearBaked(); }
  // Lets the filter go of the mesh when it still shows it.
  void Unshow(const std::shared_ptr<Engine::Mesh>& mesh);

  std::shared_ptr<Engine::Mesh> bakedMesh;

 private:
  ObjectExtensions::Slot<Engine::MeshFilter> _mf;
};

class CachedMeshDrawer : public SimpleMeshDrawer {
 public:
  void Bake() override;
  void ClearBaked() override;
  std::shared_ptr<Engine::Mesh> DoBake() override;

  static std::shared_ptr<Engine::Mesh> TryGet(CachedMeshDrawer& obj);
  static void Cache(CachedMeshDrawer& obj, const std::shared_ptr<Engine::Mesh>& mesh);
  static void Register(CachedMeshDrawer& obj, const std::shared_ptr<Engine::Mesh>& mesh);
  static void Release(CachedMeshDrawer& obj, const std::shared_ptr<Engine::Mesh>& mesh);
  static std::int64_t GetDictKey(const CachedMeshDrawer& obj);
  static std::int64_t Hash(const std::vector<Engine::Vector3>& points);
  static std::int64_t AddHash(std::int64_t h0, std::int64_t h2);

  // A key can hold several outlines whose hashes collide; each keeps its own mesh.
  struct Entry {
    std::vector<std::vector<Engine::Vector3>> outlines;  // the path first, then the holes
    bool reverse = false;
    std::shared_ptr<Engine::Mesh> mesh;
  };
  static std::unordered_map<std::int64_t, std::vector<Entry>> CachedDict;
  static std::map<const Engine::Mesh*, std::set<CachedMeshDrawer*>> UsersDict;

  static void Describe(Engine::TypeBuilder<CachedMeshDrawer>& type);
};

}  // namespace Lumora

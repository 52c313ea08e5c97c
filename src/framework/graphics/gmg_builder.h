#pragma once
// A blocky ground from a grid of slot heights: equal neighbours merge into rectangles, so a flat
// area costs one quad; walls stand where heights differ and a skirt runs round the border.
// Every quad's vertices share one texture coordinate, so a small palette texture colours the
// tops by height and the walls and skirt at two fixed spots. The hub puts the mesh into a mesh
// filter and a mesh collider and drops the mesh it replaces.

#include <memory>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/scene/object_lookups.h"

namespace Engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Lumora {

class GMGHub;

class GMGBuilder : public Engine::Component {
 public:
  class Data {
   public:
    int defaultHeight = 1;
    Engine::Vector3Int gridSize{10, 2, 10};
    Engine::Vector3 modelScale{1, 1, 1};
    bool hasOuterEdge = true;

    int GetHeight(int x, int z) const;
    int GetHeight(Engine::Vector2Int v) const { return GetHeight(v.x, v.y); }
    int GetHeight(Engine::Vector3Int v) const { return GetHeight(v.x, v.z); }
    // A negative height returns the slot to the default.
    void SetHeight(int x, int z, int h);
    void SetHeight(Engine::Vector2Int v, int h) { SetHeight(v.x, v.y, h); }
    void SetHeight(Engine::Vector3Int v) { SetHeight(v.x, v.z, v.y); }
    bool IsInGrid(Engine::Vector3Int v, bool includeFarEnd) const;
    bool AreAllSlotsModified() const;
    // The default height when no slot is stored.
    int GetMaxHeight() const;
    Engine::Bounds FlatTopBounds() const;
    Data Clone() const { return *this; }

    const std::vector<Engine::Vector3Int>& Heights() const { return heights; }
    static void Describe(Engine::TypeBuilder<Data>& type);

   private:
    std::vector<Engine::Vector3Int> heights;
  };

  Data data;

  GMGHub* hub();
  // Logs "No GMGHub" and gives null without a hub.
  std::shared_ptr<Engine::Mesh> Build();
  std::shared_ptr<Engine::Mesh> CreateMesh() const;
  static bool IsMeshFromBuilder(const std::shared_ptr<Engine::Mesh>& mesh);

  static void Describe(Engine::TypeBuilder<GMGBuilder>& type);

 protected:
  // A content scene cannot keep a mesh built beforehand, so a hub that shows none yet gets one
  // when the scene starts.
  void OnStart() override;

 private:
  ObjectExtensions::Slot<GMGHub> hub_;
};

namespace GMGMeshBuilder {

struct Region {
  Engine::Vector3Int minSlot, maxSlot;
  bool hasOuterEdge = false;
  int height() const { return minSlot.y; }
  bool IsValid() const { return true; }
};

struct Quad {
  Engine::Vector3 verts[4];
  Engine::Vector3 norms[4];
  Engine::Vector2 uvs[4];
};

struct Edge {
  const Region* r1 = nullptr;
  const Region* r2 = nullptr;
  bool isOuterEdge = false;
  bool alongZ = false;
  Engine::Vector3Int edgeMin, edgeMax;
  Engine::Vector3 normal;
  Quad ToQuad(Engine::Vector2 uv) const;
};

Quad ToQuad(const Region& region, Engine::Vector2 uv);

struct QuickMesh {
  std::vector<Engine::Vector3> verts, norms;
  std::vector<Engine::Vector2> uvs;
  std::vector<int> tris;
  void AddQuad(const Quad& q);
  // Centres the grid on the origin in x and z and scales slots and height levels.
  void FollowGrid(const GMGBuilder::Data& grid);
  std::shared_ptr<Engine::Mesh> ToMesh() const;
};

std::vector<Region> GetRegions(const GMGBuilder::Data& data);
std::vector<Edge> GetRegionEdges(const std::vector<Region>& regions);
std::optional<Edge> TryCreateEdge(const Region& r1, const Region& r2);
std::vector<Edge> GetOuterEdges(const GMGBuilder::Data& data);
void AddOuterEdges(const GMGBuilder::Data& data, Engine::Vector3Int slotOrigin,
                   Engine::Vector3Int posOffset, Engine::Vector3Int direction,
                   Engine::Vector3 normal, std::vector<Edge>& edges);
std::shared_ptr<Engine::Mesh> Build(const GMGBuilder::Data& data);

}  // namespace GMGMeshBuilder

class GMGHub : public Engine::Component {
 public:
  Engine::Ref<Engine::MeshFilter> mf;
  Engine::Ref<Engine::MeshRenderer> mr;
  Engine::Ref<Engine::MeshCollider> mc;
  Engine::Ref<GMGBuilder> builder;

  void SetMesh(std::shared_ptr<Engine::Mesh> m);
  void GetComps();
  // Adds what is missing: a "root/ground" child with filter, renderer and collider, a builder.
  void Setup();

  static void Describe(Engine::TypeBuilder<GMGHub>& type);

 protected:
  void OnReset() override { GetComps(); }

 private:
  // The collider holds triangles, not the drawn mesh; this is the mesh they came from.
  std::shared_ptr<Engine::Mesh> colliderMesh_;
};

}  // namespace Lumora

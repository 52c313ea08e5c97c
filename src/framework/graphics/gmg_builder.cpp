/*
 * Turns a grid of column heights into a stepped ground mesh and puts it on a mesh filter and a
 * collider. GetRegions merges neighbouring columns of equal height into rectangles, which become
 * the top faces; height differences between them and the rim of the grid become walls. QuickMesh
 * collects these quads in grid units, and FollowGrid scales and centres them at the end.
 * GMGBuilder then hands the mesh to its GMGHub, which replaces the one in use.
 */
#include "framework/graphics/gmg_builder.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/super_log.h"
#include "framework/core/scene/hierarchy_extensions.h"
#include "framework/util/array_2d.h"

using namespace Engine;

namespace Lumora {

int GMGBuilder::Data::GetHeight(int x, int z) const {
  // The list is sparse: x and z name the column and y is its height. Stored heights are limited on
  // reading, so a smaller gridSize.y lowers columns without changing their entries.
  for (const Vector3Int& h : heights) {
    if (h.x == x && h.z == z) return std::clamp(h.y, 0, gridSize.y);
  }
  return std::max(defaultHeight, 0);
}

void GMGBuilder::Data::SetHeight(int x, int z, int h) {
  // Removing the old entry first keeps one entry per column. A negative h adds nothing afterwards,
  // which returns the column to the default height.
  std::erase_if(heights, [&](const Vector3Int& e) { return e.x == x && e.z == z; });
  if (h >= 0) heights.push_back(Vector3Int(x, std::min(h, gridSize.y), z));
}

bool GMGBuilder::Data::IsInGrid(Vector3Int v, bool includeFarEnd) const {
  // The far end admits grid corners as well as cells: on a grid 4 wide, x = 4 is inside only with
  // includeFarEnd. The y of v is not tested.
  const int extra = includeFarEnd ? 1 : 0;
  return v.x >= 0 && v.z >= 0 && v.x < gridSize.x + extra && v.z < gridSize.z + extra;
}

bool GMGBuilder::Data::AreAllSlotsModified() const {
  // The count stands for the cells only while the list has one entry per cell and none outside the
  // grid.
  return int(heights.size()) == gridSize.x * gridSize.z;
}

int GMGBuilder::Data::GetMaxHeight() const {
  if (heights.empty()) return defaultHeight;
  int m = heights[0].y;
  for (const Vector3Int& h : heights) m = std::max(m, h.y);
  // The default counts only while some column still uses it: with a default of 3 and stored
  // heights up to 2, a partly filled grid gives 3 and a full one 2.
  return !AreAllSlotsModified() && m <= defaultHeight ? defaultHeight : m;
}

Bounds GMGBuilder::Data::FlatTopBounds() const {
  return Bounds(Vector3(0, float(gridSize.y), 0),
                Vector3(float(gridSize.x) * modelScale.x, 0, float(gridSize.z) * modelScale.z));
}

void GMGBuilder::Data::Describe(TypeBuilder<Data>& type) {
  type.Name("Lumora.GMGBuilder.Data")
      .Constructor<>()
      .Field("defaultHeight", &Data::defaultHeight)
      .Field("gridSize", &Data::gridSize)
      .Field("modelScale", &Data::modelScale)
      .Field("hasOuterEdge", &Data::hasOuterEdge)
      .Field("heights", &Data::heights)
      .Private();
}

namespace GMGMeshBuilder {

std::vector<Region> GetRegions(const GMGBuilder::Data& data) {
  const int gx = std::max(data.gridSize.x, 0), gz = std::max(data.gridSize.z, 0);
  Array2D<int> height(gx, gz);
  Array2D<bool> taken(gx, gz);
  for (int x = 0; x < gx; x++) {
    for (int z = 0; z < gz; z++) height(x, z) = data.GetHeight(x, z);
  }
  std::vector<Region> regions;
  // The first free cell starts a rectangle, which grows by one strip per side and pass until no
  // side can move. Each cell ends up in exactly one region, so the tops neither overlap nor leave
  // holes. On a 2 by 2 grid where only cell 1, 1 is higher, the first region takes 0, 0 and 1, 0,
  // and the other two cells stand alone.
  for (int x = 0; x < gx; x++) {
    for (int z = 0; z < gz; z++) {
      if (taken(x, z)) continue;
      taken(x, z) = true;
      const int h = height(x, z);
      // Both slots are inclusive, and their y carries the common height.
      Region r{{x, h, z}, {x, h, z}, false};
      enum Dir { PX, NX, PZ, NZ };
      std::vector<Dir> remaining{PX, NX, PZ, NZ};
      while (!remaining.empty()) {
        // Blocked sides are collected and erased after the pass, because erasing from remaining
        // inside its own loop would invalidate the iteration.
        std::vector<Dir> dropped;
        for (Dir d : remaining) {
          // The cells just outside the rectangle on side d, with z kept in the y of Vector2Int.
          // They are worked out from the bounds as the sides before it in this pass left them.
          std::vector<Vector2Int> strip;
          if (d == PX || d == NX) {
            int sx = d == PX ? r.maxSlot.x + 1 : r.minSlot.x - 1;
            for (int sz = r.minSlot.z; sz <= r.maxSlot.z; sz++) strip.push_back({sx, sz});
          } else {
            int sz = d == PZ ? r.maxSlot.z + 1 : r.minSlot.z - 1;
            for (int sx = r.minSlot.x; sx <= r.maxSlot.x; sx++) strip.push_back({sx, sz});
          }
          // The range tests stand first so that taken and height are read only inside the grid.
          bool free = std::all_of(strip.begin(), strip.end(), [&](Vector2Int s) {
            return s.x >= 0 && s.y >= 0 && s.x < gx && s.y < gz && !taken(s.x, s.y) &&
                   height(s.x, s.y) == h;
          });
          // A blocked side never opens again: its strip only gets longer as the rectangle grows,
          // and taken cells are not released.
          if (!free) {
            dropped.push_back(d);
            continue;
          }
          for (Vector2Int s : strip) taken(s.x, s.y) = true;
          if (d == PX) r.maxSlot.x++;
          if (d == NX) r.minSlot.x--;
          if (d == PZ) r.maxSlot.z++;
          if (d == NZ) r.minSlot.z--;
        }
        std::erase_if(remaining, [&](Dir d) {
          return std::find(dropped.begin(), dropped.end(), d) != dropped.end();
        });
      }
      r.hasOuterEdge =
          r.minSlot.x == 0 || r.minSlot.z == 0 || r.maxSlot.x == gx - 1 || r.maxSlot.z == gz - 1;
      regions.push_back(r);
    }
  }
  return regions;
}

std::optional<Edge> TryCreateEdge(const Region& r1, const Region& r2) {
  if (r1.height() == r2.height()) return std::nullopt;
  const int lo = std::min(r1.height(), r2.height()), hi = std::max(r1.height(), r2.height());
  Edge e;
  // These point into the caller's regions, so that vector must stay alive and unchanged for as
  // long as the pointers are used.
  e.r1 = &r1;
  e.r2 = &r2;
  // Slots are inclusive, so 0 to 2 and 3 to 5 touch, and the wall stands at x = 3, the lower bound
  // of the region on the plus side.
  if (r1.maxSlot.x + 1 == r2.minSlot.x || r1.minSlot.x == r2.maxSlot.x + 1) {
    const Region& plus = r1.maxSlot.x + 1 == r2.minSlot.x ? r2 : r1;
    // The wall spans the z range both regions share, with 1 added to reach the far corner of the
    // last cell: 0 to 4 and 3 to 8 give 3 to 5. Regions that meet only at a corner share none and
    // get no wall.
    int z0 = std::max(r1.minSlot.z, r2.minSlot.z), z1 = std::min(r1.maxSlot.z, r2.maxSlot.z) + 1;
    if (z1 <= z0) return std::nullopt;
    e.alongZ = true;
    e.edgeMin = Vector3Int(plus.minSlot.x, lo, z0);
    e.edgeMax = Vector3Int(plus.minSlot.x, hi, z1);
    // The wall faces the lower region, the side on which it is exposed.
    e.normal = plus.height() == lo ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
    return e;
  }
  if (r1.minSlot.z == r2.maxSlot.z + 1 || r1.maxSlot.z + 1 == r2.minSlot.z) {
    const Region& plus = r1.maxSlot.z + 1 == r2.minSlot.z ? r2 : r1;
    int x0 = std::max(r1.minSlot.x, r2.minSlot.x), x1 = std::min(r1.maxSlot.x, r2.maxSlot.x) + 1;
    if (x1 <= x0) return std::nullopt;
    e.alongZ = false;
    e.edgeMin = Vector3Int(x0, lo, plus.minSlot.z);
    e.edgeMax = Vector3Int(x1, hi, plus.minSlot.z);
    e.normal = plus.height() == lo ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
    return e;
  }
  return std::nullopt;
}

std::vector<Edge> GetRegionEdges(const std::vector<Region>& regions) {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < regions.size(); i++) {
    // Starting at i + 1 tries each pair once, so no wall is built twice.
    for (std::size_t j = i + 1; j < regions.size(); j++) {
      if (auto e = TryCreateEdge(regions[i], regions[j])) edges.push_back(*e);
    }
  }
  return edges;
}

void AddOuterEdges(const GMGBuilder::Data& data, Vector3Int s, Vector3Int off, Vector3Int step,
                   Vector3 normal, std::vector<Edge>& edges) {
  while (data.IsInGrid(s, false)) {
    // Cells of equal height are merged into one wall; e stops at the first cell that differs or
    // lies outside the grid, and the next run starts there.
    Vector3Int e = s + step;
    while (data.IsInGrid(e, false) && data.GetHeight(e) == data.GetHeight(s)) e = e + step;
    Edge edge;
    edge.isOuterEdge = true;
    edge.alongZ = step.z != 0;
    // This is where the walk began, not always the smaller corner: along the far side of a grid 3
    // wide, x runs from 3 to 0. The order matters to Edge::ToQuad.
    edge.edgeMin = Vector3Int(s.x + off.x, 0, s.z + off.z);
    edge.edgeMax = Vector3Int(e.x + off.x, data.GetHeight(s), e.z + off.z);
    edge.normal = normal;
    edges.push_back(edge);
    s = e;
  }
}

std::vector<Edge> GetOuterEdges(const GMGBuilder::Data& data) {
  std::vector<Edge> edges;
  const Vector3Int g = data.gridSize, far(g.x - 1, g.y, g.z - 1);
  AddOuterEdges(data, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, edges);
  AddOuterEdges(data, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {-1, 0, 0}, edges);
  // far is the last cell, and the offset of 1 in x and z moves the wall from that cell to the
  // outer rim.
  AddOuterEdges(data, far, {1, 0, 1}, {-1, 0, 0}, {0, 0, 1}, edges);
  AddOuterEdges(data, far, {1, 0, 1}, {0, 0, -1}, {1, 0, 0}, edges);
  return edges;
}

namespace {
Vector3 V(int x, int y, int z) { return Vector3(float(x), float(y), float(z)); }
// One normal and one uv for all four corners keep the face flat and evenly coloured, so
// neighbouring quads cannot share vertices.
Quad Flat(const Vector3 (&corners)[4], Vector3 normal, Vector2 uv) {
  Quad q;
  for (int i = 0; i < 4; i++) {
    q.verts[i] = corners[i];
    q.norms[i] = normal;
    q.uvs[i] = uv;
  }
  return q;
}
}  // namespace

Quad ToQuad(const Region& r, Vector2 uv) {
  const int h = r.height();
  // Two corners at the low x, then two at the high x: with the triangle order in AddQuad this
  // makes the face look up.
  const Vector3 corners[4] = {V(r.minSlot.x, h, r.minSlot.z), V(r.minSlot.x, h, r.maxSlot.z + 1),
                              V(r.maxSlot.x + 1, h, r.minSlot.z),
                              V(r.maxSlot.x + 1, h, r.maxSlot.z + 1)};
  return Flat(corners, Vector3(0, 1, 0), uv);
}

Quad Edge::ToQuad(Vector2 uv) const {
  Vector3 corners[4] = {V(edgeMin.x, edgeMin.y, edgeMin.z), V(edgeMin.x, edgeMax.y, edgeMin.z),
                        V(edgeMax.x, edgeMin.y, edgeMax.z), V(edgeMax.x, edgeMax.y, edgeMax.z)};
  // The triangles must face the same way as the normal. Unswapped, a wall running towards +z faces
  // +x and one towards +x faces -z. Inner walls run towards plus, so the sign of the normal
  // decides; outer walls from the far corner run backwards, which leaves only the two x sides to
  // swap.
  const bool swap = isOuterEdge ? normal.x != 0 : (normal.x < 0 || normal.z > 0);
  if (swap) std::swap(corners[1], corners[2]);
  return Flat(corners, normal, uv);
}

void QuickMesh::AddQuad(const Quad& q) {
  // Read before the new vertices go in, so the indices start at this quad: the second one gets 4,
  // 5, 6 and 5, 7, 6.
  const int b = int(verts.size());
  for (int i = 0; i < 4; i++) {
    verts.push_back(q.verts[i]);
    norms.push_back(q.norms[i]);
    uvs.push_back(q.uvs[i]);
  }
  tris.insert(tris.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
}

void QuickMesh::FollowGrid(const GMGBuilder::Data& grid) {
  const Vector3 s = grid.modelScale;
  const float hx = float(grid.gridSize.x) / 2, hz = float(grid.gridSize.z) / 2;
  // This must run once, after the last quad. On a grid 10 wide with a scale of 2, x = 0 becomes
  // -10 and x = 10 becomes 10, while height 0 stays at 0.
  for (Vector3& v : verts) v = Vector3((v.x - hx) * s.x, v.y * s.y, (v.z - hz) * s.z);
}

std::shared_ptr<Mesh> QuickMesh::ToMesh() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(verts);
  mesh->SetNormals(norms);
  mesh->SetUv(uvs);
  mesh->SetTriangles(tris);
  return mesh;
}

std::shared_ptr<Mesh> Build(const GMGBuilder::Data& data) {
  const std::vector<Region> regions = GetRegions(data);
  QuickMesh mesh;
  for (const Region& r : regions) {
    // A grid of height 0 would divide by zero. The clamp is needed because the default height is
    // not limited by gridSize.y; height 5 of 10 gives a u of 0.5.
    float t = data.gridSize.y == 0
                  ? 0
                  : std::clamp(float(r.height()) / float(data.gridSize.y), 0.0f, 1.0f);
    mesh.AddQuad(ToQuad(r, Vector2(0.1f + 0.8f * t, 0.8f)));
  }
  for (const Edge& e : GetRegionEdges(regions)) mesh.AddQuad(e.ToQuad(Vector2(0.2f, 0.2f)));
  for (const Edge& e : GetOuterEdges(data)) mesh.AddQuad(e.ToQuad(Vector2(0.8f, 0.2f)));
  mesh.FollowGrid(data);
  return mesh.ToMesh();
}

}  // namespace GMGMeshBuilder

GMGHub* GMGBuilder::hub() { return ObjectExtensions::AutoGetAndCache<GMGHub>(this, hub_); }

std::shared_ptr<Mesh> GMGBuilder::CreateMesh() const {
  std::shared_ptr<Mesh> mesh = GMGMeshBuilder::Build(data);
  // IsMeshFromBuilder looks for this prefix, so the two strings must change together.
  mesh->name = "gmg-temp-" + std::to_string(Time::TimeSinceStart());
  return mesh;
}

std::shared_ptr<Mesh> GMGBuilder::Build() {
  GMGHub* h = hub();
  if (!h) {
    SuperLog::LogError("No GMGHub", this);
    return nullptr;
  }
  std::shared_ptr<Mesh> mesh = CreateMesh();
  h->SetMesh(mesh);
  return mesh;
}

void GMGBuilder::OnStart() {
  GMGHub* h = hub();
  // A mesh already on the filter is kept, so building at start happens only for an empty one.
  if (h && h->mf && !h->mf->sharedMesh) Build();
}

bool GMGBuilder::IsMeshFromBuilder(const std::shared_ptr<Mesh>& mesh) {
  return mesh && mesh->name.rfind("gmg-temp-", 0) == 0;
}

void GMGBuilder::Describe(TypeBuilder<GMGBuilder>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("data", &GMGBuilder::data)
      .Method("Build", &GMGBuilder::Build);
}

void GMGHub::SetMesh(std::shared_ptr<Mesh> m) {
  // The collider's mesh counts as the current one only when the filter shows none.
  std::shared_ptr<Mesh> current = mf && mf->sharedMesh ? mf->sharedMesh : colliderMesh_;
  if (GMGBuilder::IsMeshFromBuilder(current)) {
    if (mf && mf->sharedMesh == current) mf->sharedMesh.reset();
    if (colliderMesh_ == current) colliderMesh_.reset();
  }
  if (mf) mf->sharedMesh = m;
  if (mc) {
    colliderMesh_ = m;
    std::shared_ptr<CollisionMesh> triangles;
    // The collider gets its own copy of the geometry, and a null m leaves it without a shape.
    if (m) {
      triangles = std::make_shared<CollisionMesh>();
      triangles->vertices = m->Vertices();
      triangles->triangles = m->Triangles();
    }
    mc->SetSharedMesh(std::move(triangles));
  }
}

void GMGHub::GetComps() {
  auto first = [&]<class T>(Ref<T>& slot) {
    // The slot is overwritten even when nothing is found, so a reference to a component outside
    // this object's children does not last.
    slot = Ref<T>(Owner().GetComponentInChildren<T>(false));
  };
  first(mf);
  first(mr);
  first(mc);
  first(builder);
}

void GMGHub::Setup() {
  GetComps();
  // New objects are made only when all three are missing. With some present, the others stay
  // empty, which SetMesh allows for.
  if (!mf && !mr && !mc) {
    Transform& root = ObjectExtensions::GetOrCreateChildTransform(Owner().GetTransform(), "root");
    Transform& ground = ObjectExtensions::GetOrCreateChildTransform(root, "ground");
    SceneObject& o = ground.Owner();
    mf = Ref<MeshFilter>(&o.AddComponent<MeshFilter>());
    mr = Ref<MeshRenderer>(&o.AddComponent<MeshRenderer>());
    mc = Ref<MeshCollider>(&o.AddComponent<MeshCollider>());
  }
  if (!builder) builder = Ref<GMGBuilder>(&Owner().AddComponent<GMGBuilder>());
}

void GMGHub::Describe(TypeBuilder<GMGHub>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("mf", &GMGHub::mf)
      .Field("mr", &GMGHub::mr)
      .Field("mc", &GMGHub::mc)
      .Field("builder", &GMGHub::builder)
      .Method("SetMesh", &GMGHub::SetMesh)
      .Method("GetComps", &GMGHub::GetComps)
      .Method("Setup", &GMGHub::Setup);
}

}  // namespace Lumora

/*
 * Turns outlines into flat triangle meshes and puts them on the object's mesh filter, with a
 * variant that shares equal meshes between drawers. Baking first lets go of the old mesh, then
 * makes or finds the new one and shows it. The sharing variant keeps two static tables, one from
 * outline hash to meshes and one from mesh to the drawers using it; the last drawer to let go
 * removes the mesh from the cache. Both tables are changed without locking, so baking and clearing
 * must not run on several threads at once.
 */
#include "framework/graphics/mesh_drawers.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

namespace Lumora {

MeshFilter* SimpleMeshDrawer::MF() {
  return ObjectExtensions::AutoGetAndCache<MeshFilter>(this, _mf, true);
}

void SimpleMeshDrawer::OnReset() {
  ObjectExtensions::GetOrAddComponent<MeshRenderer>(Owner());
  ObjectExtensions::GetOrAddComponent<MeshFilter>(Owner());
}

void SimpleMeshDrawer::OnStart() {
  if (bakeOnStart) Bake();
}

void SimpleMeshDrawer::Bake() {
  ClearBaked();
  // DoBake is virtual: for a cached drawer this also stores the new mesh in the shared table.
  // Without a filter the mesh is still kept in bakedMesh.
  bakedMesh = DoBake();
  if (MeshFilter* mf = MF()) mf->sharedMesh = bakedMesh;
}

void SimpleMeshDrawer::Unshow(const std::shared_ptr<Mesh>& mesh) {
  // Destruction also leads here through ClearBaked, so the filter is looked up only while this
  // object is alive. The comparison leaves alone a mesh that something else has put on the filter.
  MeshFilter* mf = ObjectExtensions::IsAlive(this) ? MF() : nullptr;
  if (mf && mf->sharedMesh == mesh) mf->sharedMesh.reset();
}

void SimpleMeshDrawer::ClearBaked() {
  if (!bakedMesh) return;
  Unshow(bakedMesh);
  bakedMesh.reset();
}

std::vector<Vector2> SimpleMeshDrawer::ToContour(const std::vector<Vector3>& localPoints) {
  std::vector<Vector2> contour;
  contour.reserve(localPoints.size());
  // The plane's second axis is z: (3, 5, 7) becomes (3, 7). DoBake puts it back into z with height
  // 0.
  for (const Vector3& p : localPoints) contour.push_back(Vector2(p.x, p.z));
  return contour;
}

std::shared_ptr<Mesh> SimpleMeshDrawer::DoBake() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "drawn_mesh_" + Owner().Name() + "_" + std::to_string(Random::value());
  // With fewer than three points the result is an empty mesh, not null. Holes that short are
  // skipped in the same way.
  if (path.points.size() > 2) {
    std::vector<std::vector<Vector2>> contours;
    for (const auto& hole : holes) {
      if (hole.points.size() > 2) contours.push_back(ToContour(hole.points));
    }
    Triangulation result = TriangulatePolygon(ToContour(path.points), contours);
    std::vector<Vector3> verts;
    for (const auto& v : result.vertices) verts.push_back(Vector3(float(v.x), 0, float(v.y)));
    std::vector<int> tris;
    for (const auto& t : result.triangles) tris.insert(tris.end(), t.begin(), t.end());
    // Reversing the whole list flips the winding and keeps the triples together: 0,1,2, 0,2,3
    // becomes 3,2,0, 2,1,0.
    if (reverseTriangles) std::reverse(tris.begin(), tris.end());
    mesh->SetVertices(verts);
    mesh->SetNormals(std::vector<Vector3>(verts.size(), Vector3(0, 1, 0)));
    mesh->SetTriangles(tris);
  }
  mesh->Optimize();
  return mesh;
}

void SimpleMeshDrawer::Describe(TypeBuilder<SimpleMeshDrawer>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("path", &SimpleMeshDrawer::path)
      .Field("holes", &SimpleMeshDrawer::holes)
      .Field("reverseTriangles", &SimpleMeshDrawer::reverseTriangles)
      .Field("bakeOnStart", &SimpleMeshDrawer::bakeOnStart)
      .Method("Bake", &SimpleMeshDrawer::Bake)
      .Method("ClearBaked", &SimpleMeshDrawer::ClearBaked);
}

std::unordered_map<std::int64_t, std::vector<CachedMeshDrawer::Entry>> CachedMeshDrawer::CachedDict;
// Holds plain pointers, so a drawer must be taken out before it goes away; OnDestroy does this
// through ClearBaked and Release.
std::map<const Mesh*, std::set<CachedMeshDrawer*>> CachedMeshDrawer::UsersDict;

namespace {

std::vector<std::vector<Vector3>> Outlines(const CachedMeshDrawer& obj) {
  std::vector<std::vector<Vector3>> all{obj.path.points};
  for (const auto& hole : obj.holes) all.push_back(hole.points);
  return all;
}

std::int32_t FloatHash(float f) {
  // 0 and -0 compare equal but differ in their bits, so both hash to 0. The next line likewise
  // gives the many NaN patterns one hash.
  if (f == 0) return 0;
  if (std::isnan(f)) f = INFINITY;
  return std::bit_cast<std::int32_t>(f);
}

// Wrapping arithmetic: the key is a hash, overflow is part of it.
std::int64_t Wrap(std::uint64_t v) { return std::bit_cast<std::int64_t>(v); }

}  // namespace

std::int64_t CachedMeshDrawer::AddHash(std::int64_t h0, std::int64_t h2) {
  // Order counts: starting from 0, adding 1 then 2 gives 33, while 2 then 1 gives 63.
  return Wrap(std::uint64_t(h0) * 31u + std::uint64_t(h2));
}

std::int64_t CachedMeshDrawer::Hash(const std::vector<Vector3>& points) {
  std::int64_t h = 0;
  for (const Vector3& p : points) {
    std::int32_t e =
        FloatHash(p.x) ^ std::int32_t(std::uint32_t(FloatHash(p.y)) << 2) ^ (FloatHash(p.z) >> 2);
    h = AddHash(h, std::int64_t(e));
  }
  return h;
}

std::int64_t CachedMeshDrawer::GetDictKey(const CachedMeshDrawer& obj) {
  std::int64_t h = obj.reverseTriangles ? 1 : 0;
  h = AddHash(h, Hash(obj.path.points));
  for (const auto& hole : obj.holes) {
    std::int64_t x = Hash(hole.points);
    // A hole hashing to 0, such as an empty one, leaves the key as it was. TryGet still tells the
    // two shapes apart, because it compares the outlines themselves.
    if (x != 0) h = AddHash(h, x);
  }
  return h;
}

std::shared_ptr<Mesh> CachedMeshDrawer::TryGet(CachedMeshDrawer& obj) {
  auto found = CachedDict.find(GetDictKey(obj));
  if (found == CachedDict.end()) return nullptr;
  auto outlines = Outlines(obj);
  for (const Entry& e : found->second) {
    if (e.reverse == obj.reverseTriangles && e.outlines == outlines) return e.mesh;
  }
  return nullptr;
}

void CachedMeshDrawer::Cache(CachedMeshDrawer& obj, const std::shared_ptr<Mesh>& mesh) {
  auto& entries = CachedDict[GetDictKey(obj)];
  auto outlines = Outlines(obj);
  // Replaces an entry for the same shape instead of adding a second. Drawers still showing the
  // older mesh keep it alive through their own pointers.
  std::erase_if(entries, [&](const Entry& e) {
    return e.reverse == obj.reverseTriangles && e.outlines == outlines;
  });
  entries.push_back({std::move(outlines), obj.reverseTriangles, mesh});
}

void CachedMeshDrawer::Register(CachedMeshDrawer& obj, const std::shared_ptr<Mesh>& mesh) {
  UsersDict[mesh.get()].insert(&obj);
}

void CachedMeshDrawer::Release(CachedMeshDrawer& obj, const std::shared_ptr<Mesh>& mesh) {
  auto users = UsersDict.find(mesh.get());
  if (users != UsersDict.end()) {
    users->second.erase(&obj);
    // Other drawers still show this mesh, so its cache entry stays. With two users the first
    // release stops here and the second goes on to remove the entry.
    if (!users->second.empty()) return;
    UsersDict.erase(users);
  }
  // Found by the mesh itself rather than by the drawer's current outlines, so a drawer whose
  // outlines changed since its bake still frees what it baked.
  for (auto it = CachedDict.begin(); it != CachedDict.end();) {
    std::erase_if(it->second, [&](const Entry& e) { return e.mesh == mesh; });
    it = it->second.empty() ? CachedDict.erase(it) : std::next(it);
  }
}

void CachedMeshDrawer::Bake() {
  // Clearing comes before the lookup, so a drawer that was the mesh's only user triangulates
  // afresh, while one that shares it can find it again.
  ClearBaked();
  if (std::shared_ptr<Mesh> mesh = TryGet(*this)) {
    bakedMesh = mesh;
    if (MeshFilter* mf = MF()) mf->sharedMesh = mesh;
  } else {
    SimpleMeshDrawer::Bake();
    if (!bakedMesh) return;
  }
  // Reached from both branches, so a found mesh and a new one are counted alike; without this,
  // another drawer's release could drop the entry while this one still uses the mesh.
  Register(*this, bakedMesh);
}

std::shared_ptr<Mesh> CachedMeshDrawer::DoBake() {
  std::shared_ptr<Mesh> mesh = SimpleMeshDrawer::DoBake();
  if (mesh) Cache(*this, mesh);
  return mesh;
}

void CachedMeshDrawer::ClearBaked() {
  if (!bakedMesh) return;
  // Both calls identify the mesh through bakedMesh, so the reset has to come last.
  Release(*this, bakedMesh);
  Unshow(bakedMesh);
  bakedMesh.reset();
}

void CachedMeshDrawer::Describe(TypeBuilder<CachedMeshDrawer>& type) {
  type.Base<SimpleMeshDrawer>().Constructor<>();
}

}  // namespace Lumora

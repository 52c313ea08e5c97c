/*
 * Flattens the meshes of the target objects onto a horizontal plane and merges their footprint
 * into one mesh. The component's Bake gathers renderers and passes their mesh filters to
 * ShadowMeshMakerUtils, which collects projected triangles in world space. FindHull then works in
 * the plane's own two dimensions: it rasterises the triangles, has the grid traced and
 * triangulated, and turns the result back to world space. The last step moves the vertices into
 * the maker's local space. The component keeps the result in bakedMesh_, which ClearBaked releases
 * before each new bake and on destruction.
 */
#include "framework/graphics/shadow_mesh_maker.h"

#include <cmath>
#include <limits>

#include "engine/base/quaternion.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/graphics/tex_to_mesh.h"
#include "framework/graphics/tex_to_mesh_builder.h"
#include "framework/util/array_utils.h"
#include "framework/util/math_2d_utils.h"
#include "framework/util/rect_extensions.h"

using namespace Engine;

namespace Lumora {

MeshFilter* ShadowMeshMaker::MF() {
  return ObjectExtensions::AutoGetAndCache<MeshFilter>(this, _mf, true);
}

void ShadowMeshMaker::OnReset() {
  // The baked mesh needs both components to be seen: the filter holds it and the renderer draws
  // it.
  ObjectExtensions::GetOrAddComponent<MeshRenderer>(Owner());
  ObjectExtensions::GetOrAddComponent<MeshFilter>(Owner());
}

void ShadowMeshMaker::OnStart() {
  if (bakeOnStart) Bake();
}

void ShadowMeshMaker::Bake() {
  Light* light = FindObjectOfType<Light>();
  // Neither direction needs unit length here, because Project normalises it.
  Bake(light ? light->Owner().GetTransform().forward() : Vector3(1, -1, 1));
}

void ShadowMeshMaker::Bake(Vector3 dir) {
  ClearBaked();
  const Transform& own = Owner().GetTransform();
  // The plane is level whatever the rotation of this object; only its position matters.
  Plane plane(Vector3(0, 1, 0), own.position());
  std::vector<MeshRenderer*> renderers;
  for (const auto& target : targets) {
    if (!target) continue;
    for (MeshRenderer* r : target->GetComponentsInChildren<MeshRenderer>(true)) {
      const Transform& t = r->Owner().GetTransform();
      // This object and its children are left out, so that the shadow mesh does not become a
      // caster in its own bake.
      if (!r->Enabled() || &r->Owner() == &Owner() || t.IsChildOf(own)) continue;
      // Overlapping targets can list a renderer twice. That costs time but does not change the
      // shape, since covering a grid cell again has no further effect.
      renderers.push_back(r);
    }
  }
  std::vector<MeshFilter*> found;
  for (MeshRenderer* r : renderers) {
    if (MeshFilter* f = r->Owner().GetComponent<MeshFilter>()) found.push_back(f);
  }
  auto& filters = ArrayUtils::ToCachedList(found, 124795861);
  bakedMesh_ = ShadowMeshMakerUtils::Bake(*this, resolution, dir, plane, filters);
  bakedMesh_->name =
      "baked_shadow_mesh_" + Owner().Name() + "_" + std::to_string(Time::FrameCount());
  if (MeshFilter* mf = MF()) mf->sharedMesh = bakedMesh_;
  // Outside play the scene's renderers keep their setting. In play the flag stays off after
  // ClearBaked, which touches only the mesh.
  if (disableOriginalCastShadow && ContentFlags::IsPlaying()) {
    for (MeshRenderer* r : renderers) r->castShadows = false;
  }
}

void ShadowMeshMaker::ClearBaked() {
  if (!bakedMesh_) return;
  // OnDestroy also comes through here, so the filter is looked up only while this component is
  // still alive.
  MeshFilter* mf = ObjectExtensions::IsAlive(this) ? MF() : nullptr;
  // The filter is emptied only if it still shows this mesh; one assigned by other code since the
  // bake stays in place.
  if (mf && mf->sharedMesh == bakedMesh_) mf->sharedMesh.reset();
  bakedMesh_.reset();
}

void ShadowMeshMaker::Describe(TypeBuilder<ShadowMeshMaker>& type) {
  // Bake is overloaded, so the static_cast is needed to pick the version without parameters.
  type.Base<Component>()
      .Constructor<>()
      .Field("targets", &ShadowMeshMaker::targets)
      .Field("resolution", &ShadowMeshMaker::resolution)
      .Field("offset", &ShadowMeshMaker::offset)
      .Field("bakeOnStart", &ShadowMeshMaker::bakeOnStart)
      .Field("disableOriginalCastShadow", &ShadowMeshMaker::disableOriginalCastShadow)
      .Property("BakedMesh", &ShadowMeshMaker::BakedMesh, &ShadowMeshMaker::SetBakedMesh)
      .Attr("Transient")
      .Method("Bake", static_cast<void (ShadowMeshMaker::*)()>(&ShadowMeshMaker::Bake))
      .Method("ClearBaked", &ShadowMeshMaker::ClearBaked);
}

namespace ShadowMeshMakerUtils {

std::shared_ptr<Mesh> Bake(ShadowMeshMaker& maker, int resolution, Vector3 direction,
                           const Plane& plane, const std::vector<MeshFilter*>& mfs) {
  std::vector<Vector3> verts, newVerts;
  std::vector<int> tris, newTris;
  // Both lists grow across all filters, so separate objects end up as one triangle soup and their
  // shadows merge.
  for (MeshFilter* mf : mfs) Bake(direction, plane, *mf, verts, tris);
  FindHull(verts, tris, resolution, plane, newVerts, newTris);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "baked_shadow";
  const Transform& t = maker.Owner().GetTransform();
  // The offset is added after the change to local space, so it follows this object's rotation and
  // scale. With the default offset, a vertex on the plane of an unrotated object gets the local
  // height 0.05.
  for (Vector3& v : newVerts) v = t.InverseTransformPoint(v) + maker.offset;
  mesh->SetVertices(newVerts);
  mesh->SetNormals(std::vector<Vector3>(newVerts.size(), Vector3(0, 1, 0)));
  mesh->SetTriangles(newTris);
  mesh->Optimize();
  return mesh;
}

void Bake(Vector3 direction, const Plane& plane, MeshFilter& mf, std::vector<Vector3>& verts,
          std::vector<int>& tris) {
  const Mesh* mesh = ContentFlags::IsPlaying() ? mf.mesh() : mf.sharedMesh.get();
  if (!mesh) return;
  // Indices are shifted past the vertices already collected, so this must be read before any are
  // appended. After a first mesh of 24 vertices, index 3 of the second becomes 27.
  const int base = int(verts.size());
  for (int i : mesh->Triangles()) tris.push_back(i + base);
  const Matrix4x4& toWorld = mf.Owner().GetTransform().localToWorldMatrix();
  for (Vector3 v : mesh->Vertices())
    verts.push_back(Project(toWorld.MultiplyPoint3x4(v), direction, plane));
}

Vector3 Project(Vector3 worldVert, Vector3 direction, const Plane& plane) {
  direction = direction.normalized();
  const float vdot = Vector3::Dot(direction, plane.normal);
  // Solves dot(normal, vert + direction * t) + distance = 0 for t. For the plane y = 0, the vertex
  // (0, 2, 0) and the direction (1, -1, 0), vdot is about -0.707 and ndot is -2, so t is about
  // 2.83 and the result is (2, 0, 0).
  const float ndot = -Vector3::Dot(worldVert, plane.normal) - plane.distance;
  float t = 0;
  // The first term of the max is never above the left side, so the tiny second term decides. Only
  // a practically zero vdot counts as parallel; a grazing direction still gives a very long
  // shadow.
  if (std::abs(vdot) >= std::max(1e-6f * std::abs(vdot), 8 * std::numeric_limits<float>::min())) {
    t = ndot / vdot;
  }
  return worldVert + direction * t;
}

void FindHull(const std::vector<Vector3>& verts, const std::vector<int>& tris, int resolution,
              const Plane& plane, std::vector<Vector3>& newVerts, std::vector<int>& newTris) {
  newVerts.clear();
  newTris.clear();
  // The point of the plane nearest the origin, used as the origin of the plane's coordinates:
  // distance -2 with an upward normal gives (0, 2, 0).
  const Vector3 c = -plane.normal * plane.distance;
  // Turning the normal onto z leaves points of the plane with z near 0, so x and y alone describe
  // them.
  const Quaternion r = Quaternion::FromToRotation(plane.normal, Vector3(0, 0, 1));
  const Quaternion back = Quaternion::Inverse(r);
  std::vector<Vector2> xy;
  xy.reserve(verts.size());
  for (Vector3 v : verts) {
    Vector3 p = r * (v - c);
    xy.push_back(Vector2(p.x, p.y));
  }
  // The grid is stretched over this rectangle, so its cells are square only when the footprint is.
  const Rect rect = Math2DUtils::GetVectorsRect(xy);
  Array2D<bool> grid = FlatMeshToCarvedGrid(resolution, xy, rect, tris);
  TexMeshData data = TexToMesh::CreateTexMeshData(grid);
  for (const auto& region : data.regions) {
    // Each region's triangulation counts its vertices from 0, hence the shift.
    const int base = int(newVerts.size());
    std::optional<Triangulation> raw = TexToMeshBuilder::BuildRaw(region);
    if (!raw) continue;
    for (const auto& v : raw->vertices) {
      Vector2 p = MathExtensions::InnerLerp(rect, float(v.x), float(v.y));
      newVerts.push_back(back * Vector3(p.x, p.y, 0) + c);
    }
    for (const auto& t : raw->triangles) {
      // The corner order is kept, unlike in TexToMeshBuilder: turning the plane back is a pure
      // rotation and does not mirror the triangles.
      newTris.insert(newTris.end(), {t[0] + base, t[1] + base, t[2] + base});
    }
  }
}

Array2D<bool> FlatMeshToCarvedGrid(int resolution, const std::vector<Vector2>& xyVerts, Rect rect,
                                   const std::vector<int>& tris) {
  const int n = std::max(resolution, 0);
  Array2D<bool> grid(n, n);
  for (int x = 0; x < n; x++) {
    for (int y = 0; y < n; y++) grid(x, y) = true;
  }
  const float sx = rect.width / float(n), sy = rect.height / float(n);
  // A footprint without width or height gives no step to walk the triangles with: it casts no
  // shadow. So does a step so small against the box that adding it changes nothing.
  if (n == 0 || !(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return grid;
  // An incomplete triple at the end of the list is ignored.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vector2 a = xyVerts[std::size_t(tris[i])], b = xyVerts[std::size_t(tris[i + 1])],
            c = xyVerts[std::size_t(tris[i + 2])];
    // Samples start at the triangle's own box corner and advance by one cell size, so they need
    // not fall on cell corners. Each position is computed from k or m instead of summed, which
    // keeps rounding errors from building up.
    Rect box = Math2DUtils::GetVectorsRect(a, b, c);
    for (int k = 0;; k++) {
      float px = box.x + float(k) * sx;
      if (px > box.xMax()) break;
      for (int m = 0;; m++) {
        float py = box.y + float(m) * sy;
        if (py > box.yMax()) break;
        if (!Math2DUtils::IsPointInTriangle(Vector2(px, py), a, b, c)) continue;
        Vector2 uv = MathExtensions::InnerInverseLerp(rect, px, py);
        // A sample on the rectangle's far edge has uv 1, which for n = 128 gives 128; the clamp
        // puts it in the last cell, 127.
        int cx = std::clamp(int(std::floor(uv.x * float(n))), 0, n - 1);
        int cy = std::clamp(int(std::floor(uv.y * float(n))), 0, n - 1);
        grid(cx, cy) = false;
      }
    }
  }
  return grid;
}

}  // namespace ShadowMeshMakerUtils

void DisableShadowCasting::DoDisable() {
  // Acts on the renderers present at the time of the call; those added to the tree later keep
  // their settings until DoDisable runs again.
  for (RendererComponent* r : Owner().GetComponentsInChildren<RendererComponent>(true)) {
    r->castShadows = false;
    if (disableShadowReceiving) r->receiveShadows = false;
  }
}

void DisableShadowCasting::Describe(TypeBuilder<DisableShadowCasting>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("disableShadowReceiving", &DisableShadowCasting::disableShadowReceiving)
      .Method("DoDisable", &DisableShadowCasting::DoDisable);
}

void ShadowMeshDrawAgent::Describe(TypeBuilder<ShadowMeshDrawAgent>& type) {
  type.Base<Component>().Constructor<>();
}

}  // namespace Lumora

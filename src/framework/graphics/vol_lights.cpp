/*
 * Answers how strongly a box, capsule, cone or mesh lights a world point. Each GetValue first
 * brings the point into the light's local space, so sizes and softness are in local units and
 * scale with the transform. The box, capsule and cone fade inwards from their surface, while the
 * mesh is full inside and fades outwards. GetWorldBounds wraps the local box of a shape for
 * callers that want to skip distant points before asking for a value.
 */
#include "framework/graphics/vol_lights.h"

#include <algorithm>
#include <cmath>

#include "engine/base/quaternion.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/util/box_extensions.h"
#include "framework/util/math_3d_utils.h"

using namespace Engine;

namespace Lumora {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Vector3 AVolLight::ToLocal(Vector3 pos) const {
  return Owner().GetTransform().InverseTransformPoint(pos);
}

// The result is a world box around the transformed local box, so for a rotated light it also holds
// points that GetValue answers with 0.
Bounds AVolLight::GetWorldBounds() {
  return MathExtensions::ToEnvelopedWorld(GetLocalBounds(), Owner().GetTransform());
}

void AVolLight::Describe(TypeBuilder<AVolLight>& type) {
  type.Base<Component>().Abstract().Field("softness", &AVolLight::softness);
}

float VolLightBox::GetValue(Vector3 pos) {
  Vector3 p = ToLocal(pos);
  if (!localBounds.Contains(p)) return 0;
  if (softness <= 0) return 1;
  float d = MathExtensions::InsideDistance(localBounds, p);
  // The fade is quadratic in the depth: with softness = 0.25, a depth of 0.125 gives 0.25, and
  // from 0.25 inwards the value is 1.
  return Clamp01(d * d / softness / softness);
}

void VolLightBox::Describe(TypeBuilder<VolLightBox>& type) {
  type.Base<AVolLight>().Constructor<>().Field("localBounds", &VolLightBox::localBounds);
}

float VolLightCapsule::GetValue(Vector3 pos) {
  Vector3 p = ToLocal(pos);
  const float half = length / 2;
  // q is the squared distance to the middle segment, which runs from -half to half along x; beyond
  // its ends the nearest end point counts, which makes the round caps. Without a positive length
  // the shape is a sphere.
  float q;
  if (length <= 0) {
    q = p.sqrMagnitude();
  } else if (p.x > half) {
    q = (p - Vector3(half, 0, 0)).sqrMagnitude();
  } else if (p.x < -half) {
    q = (p - Vector3(-half, 0, 0)).sqrMagnitude();
  } else {
    q = p.y * p.y + p.z * p.z;
  }
  if (q > radius * radius) return 0;
  if (softness <= 0) return 1;
  // The fade works on squares, not on the distance: with radius = 1 and softness = 0.25, q =
  // 0.96875 gives 0.03125 / 0.0625 = 0.5.
  return Clamp01((radius * radius - q) / softness / softness);
}

Bounds VolLightCapsule::GetLocalBounds() {
  Bounds b;
  // Extents are half sizes and the caps add a radius at each end: length 1 and radius 1 give 1.5
  // along x. A negative length counts as 0, as it does in GetValue.
  b.extents = Vector3((std::max(length, 0.0f) + 2 * radius) / 2, radius, radius);
  return b;
}

void VolLightCapsule::Describe(TypeBuilder<VolLightCapsule>& type) {
  type.Base<AVolLight>()
      .Constructor<>()
      .Field("radius", &VolLightCapsule::radius)
      .Field("length", &VolLightCapsule::length);
}

float VolLightCone::GetValue(Vector3 pos) {
  Vector3 p = ToLocal(pos);
  const Vector3 a = LConeStart, b = LConeForward * length;
  Vector3 projected;
  float t = 0;
  Math3DUtils::ProjectPointOnSegment(p, a, b, projected, t);
  // Written as a negated range so that a NaN t is turned away too.
  if (!(t >= 0 && t <= 1)) return 0;
  // The radius widens linearly along the axis: with the defaults, t = 0.5 gives 0.5 + 0.5 * 2 *
  // tan(35 degrees), about 1.2.
  const float r = radius + t * (length * std::tan(angle * 0.017453292f));
  float g = r * r - (projected - p).sqrMagnitude();
  if (softness <= 0) return g >= 0 ? 1.0f : 0.0f;
  // Farther than softness from the end, the squared end distance would reach the full value
  // anyway, so it is only compared close by. At softness = 0.25, a point 0.125 before the end gets
  // at most 0.25.
  if (softAtEnd && (1 - t) * length <= softness) g = std::min(g, (projected - b).sqrMagnitude());
  return Clamp01(g / softness / softness);
}

namespace {
// The parameters are taken by value because a coroutine keeps its own copies of them, so the
// points can be produced later without reading the light again.
Generator<Vector3> ConeCorners(float radius, float length, float angle) {
  const Vector3 a = VolLightCone::LConeStart, b = VolLightCone::LConeForward * length;
  const float far = radius + length * std::tan(angle * 0.017453292f);
  // Four directions a quarter turn apart touch each ring at its outermost points on x and z, so a
  // box around these eight points holds the whole round cone.
  for (int i = 0; i < 4; i++) {
    Vector3 d =
        Quaternion::AngleAxis(float(i) * 90, VolLightCone::LConeForward) * VolLightCone::LConeRight;
    co_yield a + d* radius;
    co_yield b + d* far;
  }
}
}  // namespace

LazySequence<Vector3> VolLightCone::GetLocalCornerPoints() const {
  return LazySequence<Vector3>::Of(&ConeCorners, radius, length, angle);
}

Bounds VolLightCone::GetLocalBounds() { return Math3DUtils::GetBounds(GetLocalCornerPoints()); }

void VolLightCone::Describe(TypeBuilder<VolLightCone>& type) {
  type.Base<AVolLight>()
      .Constructor<>()
      .Field("softAtEnd", &VolLightCone::softAtEnd)
      .Field("radius", &VolLightCone::radius)
      .Field("length", &VolLightCone::length)
      .Field("angle", &VolLightCone::angle);
}

// A mesh filter that has a mesh wins over the mesh field.
std::shared_ptr<Mesh> VolLightMesh::Mesh() const {
  if (mf && mf->sharedMesh) return mf->sharedMesh;
  return mesh;
}

const MeshDetail* VolLightMesh::Detail() {
  // Inside this class the plain name Mesh means the method, so the type needs its namespace.
  std::shared_ptr<Engine::Mesh> m = Mesh();
  if (!m) {
    _detail.reset();
    return nullptr;
  }
  // The id alone would miss a geometry change within the same mesh, and the version alone could
  // match on a different mesh. The returned pointer holds only until a later call rebuilds or
  // drops the detail.
  if (!_detail || m->ResourceId() != _detailMeshId || m->Version() != _detailVersion) {
    _detail = std::make_unique<MeshDetail>(*m);
    _detailMeshId = m->ResourceId();
    _detailVersion = m->Version();
  }
  return _detail.get();
}

Bounds VolLightMesh::LocalBounds() const {
  std::shared_ptr<Engine::Mesh> m = Mesh();
  if (!m) return Bounds();
  // The light reaches softness beyond the surface, so without this growth the box test in GetValue
  // would cut off the fade.
  return MathExtensions::Grown(m->GetBounds(), softness);
}

float VolLightMesh::GetValue(Vector3 pos) {
  const MeshDetail* detail = Detail();
  if (!detail) return 0;
  Vector3 p = ToLocal(pos);
  if (!LocalBounds().Contains(p)) return 0;
  float d2 = 0;
  bool outside = false;
  Vector3 proj;
  if (!detail->GetDistanceSqr(p, -1, d2, outside, proj)) return 0;
  // Shows in the editor which points lie beyond the soft edge, and on which side.
  if (d2 > softness * softness && ContentFlags::IsEditor()) {
    DebugDraw::DrawLine(pos, Owner().GetTransform().TransformPoint(proj),
                        outside ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1), 10);
  }
  if (!outside) return 1;
  // The fade is linear in the distance: softness = 0.5 and d2 = 0.0625 give 1 - 0.25 / 0.5 = 0.5.
  return softness > 0 ? Clamp01(1 - std::sqrt(d2) / softness) : 0.0f;
}

void VolLightMesh::OnReset() { mf = Ref<MeshFilter>(Owner().GetComponent<MeshFilter>()); }

void VolLightMesh::Describe(TypeBuilder<VolLightMesh>& type) {
  type.Base<AVolLight>()
      .Constructor<>()
      .Field("mesh", &VolLightMesh::mesh)
      .Field("mf", &VolLightMesh::mf);
}

}  // namespace Lumora

/*
 * Casts a fan of lines from an eye point and turns the area they reach into a mesh. Cast measures
 * without changing the caster, UpdateMesh builds geometry from such a result, and Render draws
 * whatever was built last, so a bake has to come before there is anything to draw. CastAndBake
 * joins the first two steps and keeps the result for later reading. A second component runs the
 * whole chain from its own object on each update while it is switched on.
 */
#include "framework/graphics/los_caster.h"

#include <cmath>

#include "engine/base/quaternion.h"
#include "engine/graphics/queued_draws.h"
#include "engine/physics/mesh_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace Lumora {

LOSCastData LOSCaster::Cast(Vector3 position, Vector3 direction, Vector3 up) const {
  LOSCastData data;
  data.position = position;
  data.direction = direction.normalized();
  data.up = up.normalized();
  data.coneData = cone;
  // With the default cone of 30 degrees and 8 units the arc is about 4.19 units; at 1 unit per ray
  // that rounds up to 5 gaps, hence 6 rays at -15, -9, -3, 3, 9 and 15 degrees.
  float rays = arcLengthPerRay > 0
                   ? std::ceil(cone.angle * cone.distance * 0.017453292f / arcLengthPerRay)
                   : 0;
  // An opening or length of 0 or less (or NaN) gives no rim to cover: the one ray down the
  // middle, never a negative count.
  const int c = rays >= 1 && std::isfinite(rays) ? int(rays) : 0;
  const float full = cone.distance > 0 ? cone.distance : 0.0f;  // NaN too
  // The reduction is a share of the cone's length: 0.25 on a length of 8 casts 6 units, while
  // coneData keeps the full 8.
  const float reach = std::clamp(1 - coneDistanceReduction, 0.0f, 1.0f) * full;
  for (int i = 0; i <= c; i++) {
    LOSLine line;
    line.sweepRatio = c > 0 ? float(i) / float(c) : 0.5f;
    line.angle = c > 0 ? (line.sweepRatio - 0.5f) * cone.angle : 0.0f;
    line.start = position;
    line.farEnd = position + (Quaternion::AngleAxis(line.angle, data.up) * data.direction) * reach;
    if (obstructionMask != 0) {
      line.isHitObstruct =
          Physics::Linecast(line.start, line.farEnd, line.hitObstruct, obstructionMask, castQuery);
    }
    line.nearEnd = line.isHitObstruct ? line.hitObstruct.point : line.farEnd;
    line.nearDistance = line.isHitObstruct ? line.hitObstruct.distance : reach;
    // This line ends where the first one was blocked, so a target behind an obstruction is not
    // reported. A mask of 0 skips the cast and leaves the flag false.
    if (targetMask != 0) {
      line.isHitTarget =
          Physics::Linecast(line.start, line.nearEnd, line.hitTarget, targetMask, castQuery);
    }
    data.lines.push_back(line);
  }
  return data;
}

void LOSCaster::CastAndBake(Vector3 position, Vector3 direction, Vector3 up) {
  lastCastData_ = Cast(position, direction, up);
  UpdateMesh(lastCastData_);
}

void LOSCaster::UpdateMesh(const LOSCastData& castData) {
  verts.clear();
  norms.clear();
  uvs.clear();
  uvs2.clear();
  tris.clear();
  const float distance = castData.coneData.distance;
  // Measured against the full cone length, not the reduced reach: a hit 4 units out in a cone of 8
  // gives 0.5.
  auto ratio = [&](float d) { return distance != 0 ? d / distance : 0.0f; };
  if (meshType == MeshType::Fan) {
    verts.push_back(castData.position);
    norms.push_back(castData.up);
    uvs.push_back({0.5f, 0});
    uvs2.push_back({0.5f, 0});
    for (std::size_t k = 0; k < castData.lines.size(); k++) {
      const LOSLine& l = castData.lines[k];
      // Spreads the rim over a half circle in texture space: the middle ray turns by 0 and lands
      // at (0.5, 1), the two outer rays at v = 0 on opposite sides.
      Vector3 rim =
          Quaternion::AngleAxis(l.sweepRatio * 180 - 90, Vector3(0, 0, 1)) * Vector3(0, 1, 0);
      verts.push_back(l.nearEnd);
      norms.push_back(castData.up);
      uvs.push_back(Vector2(rim.x * 0.5f + 0.5f, rim.y));
      uvs2.push_back(Vector2(l.sweepRatio, ratio(l.nearDistance)));
      // Vertex 0 is the eye and line k sits at vertex k + 1, so this joins the eye to lines k - 1
      // and k. A lone ray gives no triangle.
      if (k >= 1) tris.insert(tris.end(), {0, int(k), int(k) + 1});
    }
  } else {
    for (std::size_t k = 0; k < castData.lines.size(); k++) {
      const LOSLine& l = castData.lines[k];
      verts.insert(verts.end(), {castData.position, l.nearEnd});
      norms.insert(norms.end(), {castData.up, castData.up});
      Vector2 a(l.sweepRatio, 0), b(l.sweepRatio, ratio(l.nearDistance));
      uvs.insert(uvs.end(), {a, b});
      uvs2.insert(uvs2.end(), {a, b});
      if (k >= 1) {
        // Line k owns vertices 2k (eye) and 2k + 1 (near end). For k = 1 the triangles are 0, 1, 2
        // and 1, 3, 2.
        int p = 2 * (int(k) - 1);
        tris.insert(tris.end(), {p, p + 1, p + 2, p + 1, p + 3, p + 2});
      }
    }
  }
  // The cast is in world space, and Render applies the owner's matrix when localMesh is set. Both
  // must see the same flag, so changing it calls for a new bake before drawing.
  if (localMesh) {
    const Transform& t = Owner().GetTransform();
    for (Vector3& v : verts) v = t.InverseTransformPoint(v);
  }
  // One mesh object is refilled on later bakes, so holders of mesh() see the newest shape.
  // Clearing first keeps old triangles from pointing past a shorter vertex list.
  if (mesh_) {
    mesh_->Clear();
  } else {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "line-of-sight-generated-" + std::to_string(float(Time::TimeSinceStart()));
    mesh_->MarkDynamic();
  }
  mesh_->SetVertices(verts);
  mesh_->SetNormals(norms);
  mesh_->SetUv(uvs);
  mesh_->SetUv2(uvs2);
  mesh_->SetTriangles(tris);
}

void LOSCaster::Render() {
  if (!mesh_) return;
  Graphics::DrawMesh(mesh_,
                     localMesh ? Owner().GetTransform().localToWorldMatrix() : Matrix4x4::identity,
                     material, Owner().Layer());
}

void LOSCaster::OnUpdate() {
  // Draws the last bake again without casting; moving the eye needs another CastAndBake.
  if (autoRender) Render();
}

void ConeData::Describe(TypeBuilder<ConeData>& type) {
  type.Name("Lumora.ConeData")
      .Constructor<>()
      .Field("angle", &ConeData::angle)
      .Field("distance", &ConeData::distance);
}

void LOSCaster::Describe(TypeBuilder<LOSCaster>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("cone", &LOSCaster::cone)
      .Field("arcLengthPerRay", &LOSCaster::arcLengthPerRay)
      .Field("obstructionMask", &LOSCaster::obstructionMask)
      .Field("targetMask", &LOSCaster::targetMask)
      .Field("castQuery", &LOSCaster::castQuery)
      .Field("meshType", &LOSCaster::meshType)
      .Field("localMesh", &LOSCaster::localMesh)
      .Field("autoRender", &LOSCaster::autoRender)
      .Field("material", &LOSCaster::material)
      .Field("coneDistanceReduction", &LOSCaster::coneDistanceReduction)
      .Method("Render", &LOSCaster::Render);
}

LOSCaster* LOSEditorDebug::Caster() {
  // The lookup is repeated while the reference is empty, so a caster added later is still found.
  if (!caster_) caster_ = Ref<LOSCaster>(Owner().GetComponent<LOSCaster>());
  return caster_.Get();
}

bool LOSEditorDebug::IsWorking() {
  // Outside play mode isOn and a caster are enough; during play inGame must be set too.
  return isOn && Caster() && (inGame || !ContentFlags::IsPlaying());
}

void LOSEditorDebug::OnUpdate() {
  if (!IsWorking()) return;
  const Transform& t = Owner().GetTransform();
  LOSCaster* caster = Caster();
  caster->CastAndBake(t.position() + t.up() * eyeHeight, t.forward(), t.up());
  caster->Render();
}

void LOSEditorDebug::Describe(TypeBuilder<LOSEditorDebug>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("isOn", &LOSEditorDebug::isOn)
      .Field("inGame", &LOSEditorDebug::inGame)
      .Field("eyeHeight", &LOSEditorDebug::eyeHeight);
}

}  // namespace Lumora

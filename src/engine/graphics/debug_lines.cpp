/*
 * Draws debug lines and gizmos as flat coloured quads that face the camera and keep a constant
 * width in pixels. Install sets up the cycle: components are asked for gizmos after the late
 * update, Contribute turns the collected lines and spheres into one mesh and adds it to the frame,
 * and the lines are aged before the next update. The mesh and material live in a shared state and
 * are reused from frame to frame until Reset.
 */
#include "engine/graphics/debug_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/render_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object_search.h"
#include "engine/scene/time.h"

namespace Engine::DebugLines {

namespace {

constexpr float kWidthPixels = 2.0f;
constexpr int kCircleSegments = 32;
// Over everything else that is transparent.
constexpr int kSortingOrder = 32000;

// Frame items point at this mesh and material without owning them, so both must stay in place
// until the frame has been drawn.
struct State {
  FrameLoop::HookId gizmoHook = 0, ageHook = 0;
  std::uint64_t contributor = 0;
  bool installed = false;
  Mesh mesh;
  std::unique_ptr<Material> material;
};

State& S() {
  static State state;
  return state;
}

// Half a line's width in world units at that point; share is the width over the view's height.
float HalfWidthAt(const Camera& camera, Vector3 point, float share) {
  // The size is half the view's height, so this is half the line's width: size 5 and 2 pixels of
  // 1000 (share 0.002) give 0.01 units, which is one pixel.
  if (camera.orthographic) return camera.orthographicSize * share;
  // Clamped to the near plane, since a point beside or behind the camera would otherwise give a
  // zero or negative width.
  const float distance =
      std::max(Vector3::Dot(point - camera.Position(), camera.Forward()), camera.nearClipPlane);
  return distance * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f) * share;
}

bool GizmoVisit(Component& component, void*) {
  if (!component.Enabled()) return false;
  try {
    // Caught for each component, so that one that throws is logged and the rest still draw their
    // gizmos.
    component.OnDrawGizmos();
  } catch (const std::exception& e) {
    Log::Exception(e, &component);
  }
  return false;  // visit every component
}

void AskForGizmos() {
  if (!DebugDraw::GizmosEnabled()) return;
  for (SceneObject* root : AllRootObjects()) root->VisitInChildren(false, &GizmoVisit, nullptr);
}

void Contribute(Frame& frame) {
  // The switch hides plain debug lines as well as gizmos. The camera test also guards the front()
  // call below.
  if (!DebugDraw::GizmosEnabled() || frame.cameras.empty()) return;
  CameraComponent* main = CameraComponent::Main();
  // Facing and width are worked out for this one camera, even when the frame has several.
  const Camera camera = main ? main->ToRenderCamera() : frame.cameras.front();

  // A copy, because gizmo lines and circle segments are appended to it and must not end up in
  // DebugDraw's own list.
  std::vector<DebugDraw::Line> lines = DebugDraw::Lines();
  const auto& gizmos = DebugDraw::GizmoLines();
  lines.insert(lines.end(), gizmos.begin(), gizmos.end());
  for (const DebugDraw::WireSphere& sphere : DebugDraw::GizmoSpheres())
    AppendCircles(sphere, lines);
  Quads quads;
  AppendQuads(camera, lines, RenderSystem::ScreenSize().y, quads);
  // No item is added when there are no lines, or when AppendQuads skipped them all.
  if (quads.triangles.empty()) return;

  State& s = S();
  if (!s.material) {
    s.material = std::make_unique<Material>(Shader::Get(ShaderKind::UnlitColor));
    s.material->SetTransparent(true);
  }
  s.mesh.Clear();
  s.mesh.MarkDynamic();
  s.mesh.SetVertices(std::move(quads.vertices));
  s.mesh.SetColors(std::move(quads.colors));
  s.mesh.SetTriangles(std::move(quads.triangles));
  DrawItem item;
  item.mesh = &s.mesh;
  item.material = s.material.get();
  item.sortingOrder = kSortingOrder;
  frame.items.push_back(item);
}

}  // namespace

void AppendQuads(const Camera& camera, const std::vector<DebugDraw::Line>& lines, int pixelsHigh,
                 Quads& quads) {
  const Vector3 eye = camera.Position();
  const float share = kWidthPixels / static_cast<float>(std::max(pixelsHigh, 1));
  for (const DebugDraw::Line& line : lines) {
    const Vector3 along = line.to - line.from;
    const Vector3 middle = (line.from + line.to) * 0.5f;
    // Orthographic view lines are parallel, so one direction serves every line; in perspective it
    // depends on where the line is.
    const Vector3 toEye = camera.orthographic ? -camera.Forward() : eye - middle;
    Vector3 side = Vector3::Cross(along, toEye);
    // A line of no length, or one pointing straight at the eye, has no sideways direction, and
    // normalising it would divide by almost zero.
    if (side.sqrMagnitude() < 1e-12f) continue;
    side = side.normalized();
    // Taken before the vertices are added, so that the indices refer to this quad: 0 for the first
    // line in an empty list, 4 for the second.
    const int first = static_cast<int>(quads.vertices.size());
    // Each end gets its own width, so a line running into the distance widens in the world to look
    // even on screen.
    const Vector3 a = side * HalfWidthAt(camera, line.from, share);
    const Vector3 b = side * HalfWidthAt(camera, line.to, share);
    quads.vertices.insert(quads.vertices.end(),
                          {line.from - a, line.from + a, line.to + b, line.to - b});
    quads.colors.insert(quads.colors.end(), 4, line.color);
    // Both windings, so that the quad shows from either side.
    quads.triangles.insert(quads.triangles.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3, first,
                            first + 2, first + 1, first, first + 3, first + 2});
  }
}

void AppendCircles(const DebugDraw::WireSphere& sphere, std::vector<DebugDraw::Line>& lines) {
  const auto at = [&](int axis, int step) {
    const float angle = 2.0f * Mathf::PI * static_cast<float>(step) / kCircleSegments;
    const float c = std::cos(angle) * sphere.radius, s = std::sin(angle) * sphere.radius;
    const Vector3 offset = axis == 0   ? Vector3(0, c, s)
                           : axis == 1 ? Vector3(c, 0, s)
                                       : Vector3(c, s, 0);
    // The matrix is applied after the radius, so an uneven scale in it turns the circles into
    // ellipses.
    return sphere.matrix.MultiplyPoint3x4(sphere.center + offset);
  };
  for (int axis = 0; axis < 3; ++axis) {
    // Each segment joins a step to the next, and step 32 is a full turn, which closes the circle.
    // A sphere adds 3 x 32 = 96 lines.
    for (int step = 0; step < kCircleSegments; ++step)
      lines.push_back(
          DebugDraw::Line{at(axis, step), at(axis, step + 1), sphere.color, 0.0f, true});
  }
}

// Repeated calls do nothing until Reset, so the hooks and the contributor are not added twice.
void Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  s.gizmoHook = FrameLoop::AddHook(FramePoint::AfterLateUpdate, &AskForGizmos);
  // Ageing before Update, not straight after the gizmos are gathered, leaves a frame's lines in
  // place for Contribute.
  s.ageHook =
      FrameLoop::AddHook(FramePoint::BeforeUpdate, [] { DebugDraw::EndFrame(Time::DeltaTime()); });
  s.contributor = RenderSystem::AddContributor(&Contribute);
}

// Works without a prior Install too. The material is dropped, so the next Contribute makes a new
// one.
void Reset() {
  State& s = S();
  if (s.installed) {
    FrameLoop::RemoveHook(s.gizmoHook);
    FrameLoop::RemoveHook(s.ageHook);
    RenderSystem::RemoveContributor(s.contributor);
  }
  s.installed = false;
  s.material.reset();
  s.mesh.Clear();
}

}  // namespace Engine::DebugLines

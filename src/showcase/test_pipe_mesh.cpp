#include "showcase/test_pipe_mesh.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/tools/profiler_utils.h"
#include "framework/util/color_utils.h"

using namespace Engine;

namespace Lumora {

MeshFilter* TestPipeMesh::Filter() {
  return ObjectExtensions::AutoGetAndCache<MeshFilter>(this, filter_, true);
}

void TestPipeMesh::Setup() {
  CleanUp();
  mesh_ = std::make_shared<Engine::Mesh>();
  mesh_->name = "TestPipeMesh";
  mesh_->MarkDynamic();
  if (MeshFilter* filter = Filter()) filter->sharedMesh = mesh_;
  path_ = std::make_unique<PipePath>();
  path_->AppendPoints(rawPath.points);
  pipeMesh_ = std::make_unique<Lumora::PipeMesh>();
  pipeMesh_->TargetMesh = mesh_;
  pipeMesh_->Setup(config, path_.get());
}

void TestPipeMesh::CleanUp() {
  if (mesh_) {
    MeshFilter* filter = Filter();
    if (filter && filter->sharedMesh == mesh_) filter->sharedMesh.reset();
    mesh_.reset();
  }
  if (pipeMesh_) pipeMesh_->CleanUp();
  pipeMesh_.reset();
  path_.reset();
}

void TestPipeMesh::OnUpdate() {
  if (Time::FrameCount() % std::max(randomizeFrameInterval, 1) == 0) Randomize();
  if (!autoRefresh) return;
  ProfilerUtils::BeginSample("TESTPIPEMESH_REFRESH");
  Refresh();
  ProfilerUtils::EndSample();
  ProfilerUtils::BeginSample("TESTPIPEMESH_WRITEMESH");
  WriteMesh();
  ProfilerUtils::EndSample();
}

void TestPipeMesh::Randomize() {
  if (Random::value() <= addPointChance) return AddPoint();
  // Jitter picks among the raw points; with none there is nothing to move.
  if (!path_ || rawPath.points.empty()) return;
  int k = std::min(maxPointsChangePerFrame, Random::Range(0, path_->PointsCount()));
  std::vector<int> order(rawPath.points.size());
  for (std::size_t i = 0; i < order.size(); i++) order[i] = int(i);
  for (std::size_t i = order.size(); i > 1; i--) {
    std::swap(order[i - 1], order[std::size_t(Random::Range(0, int(i)))]);
  }
  for (int n = 0; n < k && n < int(order.size()); n++) {
    RawPipePoint& p = rawPath.points[std::size_t(order[std::size_t(n)])];
    p.position += Random::insideUnitSphere() * 0.015f;
    p.radius = std::max(0.05f, p.radius + (Random::value() - 0.5f) * 0.01f);
  }
}

void TestPipeMesh::AddPoint() {
  if (!path_) return;
  RawPipePoint point;
  point.radius = 0.2f;
  auto& raw = rawPath.points;
  if (!raw.empty()) {
    Vector3 d(1, 1, 1);
    if (raw.size() > 1) {
      Vector3 step = raw.back().position - raw[raw.size() - 2].position;
      if (step.magnitude() > 1e-5f) d = step.normalized();
    }
    point.position = raw.back().position + d * 1.5f;
  }
  raw.push_back(point);
  path_->AppendPoint(point);
}

void TestPipeMesh::Refresh() {
  if (!path_) return;
  const int n = std::min(int(rawPath.points.size()), path_->PointsCount());
  for (int i = 0; i < n; i++) {
    const RawPipePoint& raw = rawPath.points[std::size_t(i)];
    PipePoint& point = path_->GetPoint(i);
    point.IsMassModifying = true;
    bool moved = (raw.position - point.Pos()).sqrMagnitude() >= 1e-10f;
    bool resized = raw.radius != point.Radius();
    if (moved) point.SetPos(raw.position);
    if (resized) point.SetRadius(raw.radius);
    point.IsMassModifying = false;
    if (!moved && !resized) continue;
    point.RecalculateDists();
    point.RecalculateDirs();
    point.OnChanged.Invoke(point, PipePoint::All);
  }
}

void TestPipeMesh::WriteMesh() {
  if (pipeMesh_) pipeMesh_->WriteMesh();
}

void TestPipeMesh::OnDrawGizmos() {
  if (!path_) return;
  DebugDraw::SetGizmoMatrix(Owner().GetTransform().localToWorldMatrix());
  for (auto& owned : path_->points) {
    const PipePoint& p = *owned;
    DebugDraw::SetGizmoColor(ColorExtensions::SetAlpha(ColorUtils::lightGreen, 0.5f));
    DebugDraw::GizmoLine(p.Pos(), p.Pos() + p.Up() * p.Radius());
    DebugDraw::SetGizmoColor(ColorExtensions::SetAlpha(ColorUtils::lightRed, 0.5f));
    Vector3 lifted = p.Pos() + p.Up() * (p.Radius() * 0.1f);
    DebugDraw::GizmoLine(lifted, lifted + p.Dir() * p.Radius());
    if (p.Prev()) {
      DebugDraw::SetGizmoColor(ColorExtensions::SetAlpha(ColorUtils::niceBlue, 0.5f));
      DebugDraw::GizmoLine(p.Prev()->Pos(), p.Pos());
    }
  }
  DebugDraw::SetGizmoMatrix(Matrix4x4::identity);
}

void TestPipeMesh::Describe(TypeBuilder<TestPipeMesh>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("config", &TestPipeMesh::config)
      .Field("rawPath", &TestPipeMesh::rawPath)
      .Field("autoRefresh", &TestPipeMesh::autoRefresh)
      .Field("randomizeFrameInterval", &TestPipeMesh::randomizeFrameInterval)
      .Field("addPointChance", &TestPipeMesh::addPointChance)
      .Field("maxPointsChangePerFrame", &TestPipeMesh::maxPointsChangePerFrame)
      .Method("Setup", &TestPipeMesh::Setup)
      .Method("CleanUp", &TestPipeMesh::CleanUp)
      .Method("Randomize", &TestPipeMesh::Randomize)
      .Method("AddPoint", &TestPipeMesh::AddPoint)
      .Method("Refresh", &TestPipeMesh::Refresh)
      .Method("WriteMesh", &TestPipeMesh::WriteMesh);
}

}  // namespace Lumora
